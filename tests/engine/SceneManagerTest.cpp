// Scene registry and asynchronous loads: single vs additive, survivors, unloads,
// lookups in a scene, failures reported on the operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/GameObject.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
namespace Scenes = Engine::SceneManager;

// Appends its object's name to a list owned by the test when the object is destroyed, so a test
// can compare which objects went. It keeps a plain pointer, so the list must outlive the object.
class Marker : public Engine::Component {
 public:
  explicit Marker(std::vector<std::string>* destroyed) : destroyed_(destroyed) {}

 protected:
  void OnDestroyed() override { destroyed_->push_back(gameObject().Name()); }

 private:
  std::vector<std::string>* destroyed_;
};

class MenuView : public Engine::Component {};

class SceneManagerTest : public EngineFixture {
 protected:
  // The builders registered here run later, when a test steps a frame with a load pending, and
  // they write to destroyed through this, so they are usable only while the fixture lives. Each
  // captures its own copy of name because the loop variable is gone by then.
  void SetUp() override {
    EngineFixture::SetUp();
    for (std::string name : {"Menu", "Game", "Overlay"})
      Scenes::RegisterScene(name, [this, name](Engine::Scene scene) {
        EXPECT_EQ(scene.Name(), name);
        auto root = GameObject::Create(name + ".root");
        // The Marker sits on the root alone, so unloading a scene adds one entry, such as
        // "Menu.root", and none for the child.
        root->AddComponent<Marker>(&destroyed);
        auto child = GameObject::Create(name + ".child", root.Get());
        // Placed on the child, so a component lookup that stopped at the scene's roots would miss
        // it.
        if (name == "Menu") child->AddComponent<MenuView>();
      });
  }
  std::vector<std::string> destroyed;
};

TEST_F(SceneManagerTest, LoadCompletesInALaterFrameOnTheMainThread) {
  auto op = Scenes::LoadSceneAsync("Menu", LoadSceneMode::Single);
  // The first Step is frame 1, so a 0 left here would mean that the listener never ran.
  uint64_t completedFrame = 0;
  op->AddCompletedListener([&](Engine::AsyncOperation& done) {
    completedFrame = Engine::Time::FrameCount();
    EXPECT_TRUE(done.IsDone());
    EXPECT_TRUE(Engine::MainThreadDispatcher::IsMainThread());
  });
  EXPECT_FALSE(op->IsDone());
  // The request alone builds nothing: until the next Step the scene cannot be found by name.
  EXPECT_FALSE(Scenes::GetSceneByName("Menu").IsValid());
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1);
  EXPECT_TRUE(op->Error().empty());
  EXPECT_EQ(completedFrame, 1u);
  EXPECT_EQ(Scenes::GetActiveScene().Name(), "Menu");
  ASSERT_NE(Scenes::FindComponentInScene<MenuView>("Menu"), nullptr);
  EXPECT_EQ(Scenes::FindComponentInScene<MenuView>("Menu")->gameObject().Name(), "Menu.child");

  bool late = false;  // a listener added after completion runs at once
  op->AddCompletedListener([&](Engine::AsyncOperation&) { late = true; });
  EXPECT_TRUE(late);
}

TEST_F(SceneManagerTest, SingleUnloadsOtherScenesButKeepsSurvivorsAdditiveKeepsAll) {
  auto survivor = GameObject::Create("survivor");
  survivor->AddComponent<Marker>(&destroyed);
  survivor->DontDestroyOnLoad();
  // It carries no Marker, so its destruction leaves the list empty for the check after the
  // additive load.
  auto stray = GameObject::Create("stray");  // in the start-up scene
  Scenes::LoadSceneAsync("Menu", LoadSceneMode::Single);
  Step();
  EXPECT_FALSE(stray.IsAlive()) << "the start-up scene was unloaded";
  Scenes::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(Scenes::GetLoadedScenes().size(), 2u);
  EXPECT_EQ(Scenes::GetActiveScene().Name(), "Menu") << "additive leaves the active scene";
  EXPECT_TRUE(destroyed.empty());

  Scenes::LoadSceneAsync("Game", LoadSceneMode::Single);
  Step();
  // Two scenes go in this one load. Sorting keeps the order of their unloading out of the
  // comparison.
  std::sort(destroyed.begin(), destroyed.end());
  // The survivor has a Marker too, so its absence from this list shows that it was not destroyed
  // and recreated.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Menu.root", "Overlay.root"}));
  ASSERT_EQ(Scenes::GetLoadedScenes().size(), 1u);
  EXPECT_EQ(Scenes::GetActiveScene().Name(), "Game");
  EXPECT_TRUE(survivor.IsAlive());
  // The survivor lives in a scene of its own that GetLoadedScenes leaves out: the size was 1 just
  // above although this scene exists.
  EXPECT_EQ(survivor->GetScene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(GameObject::Find("survivor"), survivor.Get());
  EXPECT_FALSE(Scenes::GetSceneByName("Menu").IsValid());
}

TEST_F(SceneManagerTest, ObjectsCreatedAfterALoadGoToTheActiveScene) {
  Scenes::LoadSceneAsync("Menu");
  Step();
  Scenes::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  Step();
  auto later = GameObject::Create("later");
  // Overlay was loaded last, but new objects follow the active scene, not the newest one.
  EXPECT_EQ(later->GetScene().Name(), "Menu");
  ASSERT_TRUE(Scenes::SetActiveScene(Scenes::GetSceneByName("Overlay")));
  EXPECT_EQ(GameObject::Create("later2")->GetScene().Name(), "Overlay");
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsInALaterFrame) {
  Scenes::LoadSceneAsync("Menu");
  // Both loads finish in the single Step below, in the order requested. Were the additive one
  // carried out first, the load of Menu would unload Overlay again and the unload under test would
  // fail.
  Scenes::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  Step();
  auto op = Scenes::UnloadSceneAsync("Overlay");
  EXPECT_TRUE(destroyed.empty());
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Error().empty());
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Overlay.root"}));
  EXPECT_FALSE(Scenes::GetSceneByName("Overlay").IsValid());
}

TEST_F(SceneManagerTest, FailuresCompleteWithAnErrorAndChangeNothing) {
  LogCapture log;
  Engine::Log::SetStderrEnabled(false);
  Scenes::RegisterScene("Broken", [](Engine::Scene) {
    GameObject::Create("half");
    throw std::runtime_error("missing asset");
  });
  auto unknown = Scenes::LoadSceneAsync("Nowhere");
  auto notLoaded = Scenes::UnloadSceneAsync("Game");
  // Requested ahead of the additive load, while the start-up scene is still the only one, which is
  // why it is refused.
  auto last = Scenes::UnloadSceneAsync("Untitled");
  auto broken = Scenes::LoadSceneAsync("Broken", LoadSceneMode::Additive);
  Step();
  Engine::Log::SetStderrEnabled(true);
  for (auto& op : {unknown, notLoaded, last, broken}) {
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Error().empty());
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Nowhere\" is not registered"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "missing asset"));
  EXPECT_TRUE(Scenes::GetSceneByName("Untitled").IsValid()) << "the only scene stays";
  // A builder that throws is not rolled back: the scene stays registered as loaded, with the
  // objects made before the exception.
  EXPECT_NE(Scenes::GetSceneByName("Broken").FindGameObject("half"), nullptr) << "what was built stays";
}

TEST_F(SceneManagerTest, ShutdownAbandonsPendingLoads) {
  auto op = Scenes::LoadSceneAsync("Menu", LoadSceneMode::Single);
  bool completed = false;
  op->AddCompletedListener([&completed](Engine::AsyncOperation&) { completed = true; });
  // No Step comes between the request and the shutdown, so the load is still pending. The test's
  // own handle keeps the operation readable afterwards.
  ShutDown();
  EXPECT_FALSE(completed);
  EXPECT_FALSE(op->IsDone());
  EXPECT_TRUE(destroyed.empty()) << "the builder never ran";
}

}  // namespace
