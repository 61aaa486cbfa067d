// Key presses are seen during exactly the next frame; components are found across the
// loaded scenes and the objects kept over scene loads.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace {

class InputTest : public EngineFixture {};

struct Marker : Engine::Component {};

TEST_F(InputTest, AKeyPressIsDownForTheWholeNextFrameOnly) {
  Engine::Input::PressKey(Engine::KeyCode::Space);
  // A press is only queued here; it becomes visible when the next frame takes in its input.
  EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Space));
  bool seenInFrame = false;
  auto object = Engine::GameObject::Create("probe");
  struct Probe : Engine::Component {
    // Update writes through this without a check, so it has to be set before the first Step.
    bool* seen = nullptr;
    void Update() override { *seen = Engine::Input::GetKeyDown(Engine::KeyCode::Space); }
  };
  object->AddComponent<Probe>()->seen = &seenInFrame;
  Step();
  EXPECT_TRUE(seenInFrame);
  // The key was never released, so the false written in this frame shows that "down" marks the
  // press itself and not the holding.
  Step();
  EXPECT_FALSE(seenInFrame);
  EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Space));
}

TEST_F(InputTest, AHeldKeyStaysUntilItsReleaseReachesAFrame) {
  using Engine::KeyCode;
  Engine::Input::PressKey(KeyCode::DownArrow);
  Step();
  // The second frame gets past the press, leaving the key held but no longer newly down.
  Step();
  EXPECT_TRUE(Engine::Input::GetKey(KeyCode::DownArrow));
  EXPECT_FALSE(Engine::Input::GetKeyDown(KeyCode::DownArrow));
  Engine::Input::ReleaseKey(KeyCode::DownArrow);
  EXPECT_TRUE(Engine::Input::GetKey(KeyCode::DownArrow));  // until the next frame's input
  Step();
  EXPECT_FALSE(Engine::Input::GetKey(KeyCode::DownArrow));
}

TEST_F(InputTest, FindObjectOfTypeSeesSurvivorsAndInactiveObjectsOnlyWhenAsked) {
  auto kept = Engine::GameObject::Create("kept");
  auto* child = Engine::GameObject::Create("hidden", kept.Get()).Get();
  auto* marker = child->AddComponent<Marker>();
  // Called on the parent, so the child is kept along with it. The searches below must therefore
  // look beyond the loaded scenes.
  kept->DontDestroyOnLoad();
  // Only the child is switched off, which is enough to hide its component from the default search.
  child->SetActive(false);
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<Marker>(true), marker);
  child->SetActive(true);
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<Marker>(), marker);
}

}  // namespace
