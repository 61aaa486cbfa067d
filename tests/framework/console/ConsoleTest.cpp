// The developer console's side: the "command" variable and the editor's input reach the
// app-wide command event; the fps command parser; the stats overlay hidden at start; the
// frame-rate counter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/console/ConsoleCommandsExtensions.h"
#include "framework/console/ConsoleControllerVew.h"
#include "framework/console/ConsoleEntity.h"
#include "framework/console/ConsoleVariablesData.h"
#include "framework/console/FpsMeter.h"
#include "framework/console/StatsOverlayPm.h"
#include "sdk/devconsole/DevConsole.h"
#include "sdk/statsoverlay/StatsOverlay.h"

namespace {

using namespace Vornek::Framework;
using ::testing::ElementsAre;
using CommandEvent = Vornek::Framework::Rx::ReactiveEvent<std::string>;

class ConsoleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    commands->Subscribe([this](const std::string& command) { received.push_back(command); });
  }
  // A test may leave `entity` null or already disposed, so the pointer is checked first and a
  // second Dispose() has to be harmless. Disposal comes before the base TearDown, while the engine
  // the entity works with is still up.
  void TearDown() override {
    if (entity) entity->Dispose();
    entity.reset();
    EngineFixture::TearDown();
  }

  // As a member, the console is installed before SetUp runs and removed after TearDown, so the
  // entity can drop its listener from a console that still exists.
  Sdk::Installed<Sdk::DevConsole>::Scope console;
  std::shared_ptr<CommandEvent> commands = std::make_shared<CommandEvent>();
  std::vector<std::string> received;
  // Left null by SetUp: the tests create it themselves, because the editor test needs the
  // console's object to exist before Create looks for it.
  std::shared_ptr<Console::ConsoleEntity> entity;
};

TEST_F(ConsoleTest, TheCommandVariableReachesTheCommandEventUnchangedAndEmptyIsIgnored) {
  entity = Console::ConsoleEntity::Create({commands, nullptr});
  EXPECT_EQ(console->GetVariable("command"), "");  // registered, empty by default
  console->SetVariable("command", "Language Test");
  console->SetVariable("command", "");
  // The empty value set in between makes this a change again, so the same text is delivered a
  // second time; the empty value itself adds nothing to `received`.
  console->SetVariable("command", "Language Test");
  EXPECT_THAT(received, ElementsAre("Language Test", "Language Test"));

  // After disposal the size stays 2 and the listener count drops to 0, so the entity has removed
  // its own listener and not merely stopped forwarding.
  entity->Dispose();
  console->SetVariable("command", "fps true");
  EXPECT_EQ(received.size(), 2u);
  EXPECT_EQ(console->ChangeListenerCount("command"), 0u);
}

TEST_F(ConsoleTest, TheEditorInputComponentIsAddedToTheConsolesObjectAndSendsItsInput) {
  auto object = Engine::GameObject::Create("DevConsole");
  object->AddComponent<Sdk::DevConsoleView>();
  entity = Console::ConsoleEntity::Create({commands, nullptr});
  // The test adds only the DevConsoleView; finding the controller on the same object shows that
  // Create attached it there.
  auto* controller = object->GetComponent<Console::ConsoleControllerVew>();
  ASSERT_NE(controller, nullptr);
  controller->SendInput();  // empty: nothing
  controller->input = "Language English";
  controller->SendInput();
  EXPECT_THAT(received, ElementsAre("Language English"));

  // Without the console's object nothing is added, and the variable still works.
  entity->Dispose();
  // Destruction is completed by the frame that follows, so without the Step the second Create
  // could still find the old object.
  Engine::Destroy(object.Get());
  Step();
  entity = Console::ConsoleEntity::Create({commands, nullptr});
  Console::ConsoleVariablesData::Command().SetValue("fps false");
  EXPECT_THAT(received, ElementsAre("Language English", "fps false"));
}

// The word "fps" is case-sensitive while the value is not, exactly one space separates them, and
// nothing may follow the value.
TEST(ConsoleCommands, IsShowFpsCommand) {
  struct Case {
    const char* command;
    bool result;
    bool state;
  } cases[] = {
      {"fps true", true, true},   {"fps TRUE", true, true},   {"fps False", true, false},
      {"fps yes", false, false},  {"FPS true", false, false}, {"fps", false, false},
      {"fps true now", false, false}, {"fps  true", false, false}, {"", false, false},
  };
  for (const auto& c : cases) {
    // The variable starts as the opposite of the expected state, so a parser that leaves it
    // untouched fails. For "fps yes" it starts true and must come back false: a rejected command
    // writes false too.
    bool state = !c.state;
    EXPECT_EQ(Vornek::Extensions::ConsoleCommandsExtensions::IsShowFpsCommand(c.command, state), c.result) << c.command;
    EXPECT_EQ(state, c.state) << c.command;
  }
}

// The overlay's object is active when created, and creating the Pm is what turns it off. A later
// "fps true" on the command event does not turn it on again.
TEST_F(ConsoleTest, TheStatsOverlayIsHiddenAtStartEvenWhenActive) {
  auto overlay = Engine::GameObject::Create("StatsOverlay");
  overlay->AddComponent<Sdk::StatsOverlayManager>();
  auto pm = StatsOverlay::StatsOverlayPm::Create({commands});
  EXPECT_FALSE(overlay->ActiveSelf());
  commands->Notify("fps true");  // listened to, changes nothing
  EXPECT_FALSE(overlay->ActiveSelf());
  pm->Dispose();
  auto alone = StatsOverlay::StatsOverlayPm::Create({nullptr});  // no overlay in a scene: fine
  alone->Dispose();
}

// The meter sits on the same object as its label, so deactivating the label's object also stops
// the meter's updates.
class FpsMeterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto object = Engine::GameObject::Create("FpsText");
    label = object->AddComponent<Engine::UI::Text>();
    object->AddComponent<Utilities::FpsMeter>()->fpsText = label;
  }
  Engine::UI::Text* label = nullptr;
};

TEST_F(FpsMeterTest, ShowsTheMeanRateOfTheLastSecond) {
  // 62 steps of 1/60 make about 1.03 seconds, just past one full second. The 65 steps of 1/30 that
  // follow make about 2.17 seconds, so even if the first second still mixes both rates, the last
  // full one holds only slow frames.
  Step(62, 1.0 / 60);
  EXPECT_EQ(label->GetText(), "60.0");
  Step(65, 1.0 / 30);  // the last full second ran at 30 frames per second
  EXPECT_EQ(label->GetText(), "30.0");
}

TEST_F(FpsMeterTest, ASecondWithoutCountedFramesKeepsTheLastRate) {
  Step(62, 1.0 / 60);
  label->gameObject().SetActive(false);  // no updates: the ticks see no frames
  // 150 steps are 2.5 seconds, long enough for ticks with no counted frame; the label must keep
  // "60.0" and not fall to zero. The 70 steps of 1/50 afterwards last 1.4 seconds, time for a tick
  // that sees new frames.
  Step(150, 1.0 / 60);
  EXPECT_EQ(label->GetText(), "60.0");
  label->gameObject().SetActive(true);
  Step(70, 1.0 / 50);
  EXPECT_EQ(label->GetText(), "50.0");
}

}  // namespace
