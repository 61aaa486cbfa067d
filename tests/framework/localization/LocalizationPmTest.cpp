// The language choice: English at start, the "Language" console command, the Space key.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Input.h"
#include "framework/localization/LocalizationPm.h"
#include "sdk/localization/Localization.h"

namespace {

using Vornek::Framework::Rx::ReactiveEvent;

class LocalizationPmTest : public EngineFixture {
 protected:
  // Some tests never create pm, and others have already disposed it, so the null check is needed
  // and a second Dispose must be harmless. pm goes before the engine fixture it runs on.
  void TearDown() override {
    if (pm) pm->Dispose();
    pm.reset();
    EngineFixture::TearDown();
  }
  void Create() { pm = LocalizationPm::Create({language, commands}); }

  // Declared first and therefore destroyed last, after pm and the objects it shares.
  Sdk::Installed<Sdk::Localization>::Scope package;
  // Starts at a value other than English, so the switch made at creation is visible.
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> language =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("Test");
  std::shared_ptr<ReactiveEvent<std::string>> commands = std::make_shared<ReactiveEvent<std::string>>();
  std::shared_ptr<LocalizationPm> pm;
};

TEST_F(LocalizationPmTest, StartsInEnglishWhateverWasSetBefore) {
  package->SetCurrentLanguage("Test");
  Create();
  EXPECT_EQ(language->Value(), "English");
  EXPECT_EQ(package->CurrentLanguage(), "English");
}

// The first word must be exactly "Language" and the second a known language name, both
// case-sensitive; further words are ignored. A refused command leaves the English set at creation.
TEST_F(LocalizationPmTest, OnlyAWellFormedLanguageCommandSwitches) {
  struct Case {
    std::vector<std::string> commands;
    const char* expected;
  } cases[] = {
      {{"Language Test"}, "Test"},
      {{"Language Test", "Language English"}, "English"},
      {{"Language Test and more"}, "Test"},
      {{"Language French"}, "English"},
      {{"language Test"}, "English"},
      {{"Language test"}, "English"},
      {{"Language"}, "English"},
      {{"Language  Test"}, "English"},  // a doubled blank makes the second word empty
      {{"fps true"}, "English"},
  };
  for (const auto& c : cases) {
    // Each new pm resets the language to English, so a switch made in one case does not leak into
    // the next.
    Create();
    for (const auto& command : c.commands) commands->Notify(command);
    EXPECT_EQ(language->Value(), c.expected) << c.commands.back();
    EXPECT_EQ(package->CurrentLanguage(), c.expected) << c.commands.back();
    // All cases share one command event; without this the earlier pm would still answer the next
    // commands.
    pm->Dispose();
  }
}

TEST_F(LocalizationPmTest, SpaceSwitchesBetweenEnglishAndTest) {
  Create();
  Engine::Input::PressKey(Engine::KeyCode::Space);
  Step();
  EXPECT_EQ(package->CurrentLanguage(), "Test");
  Step();
  EXPECT_EQ(package->CurrentLanguage(), "Test");  // one press, one switch
  Engine::Input::PressKey(Engine::KeyCode::Space);
  Step();
  EXPECT_EQ(package->CurrentLanguage(), "English");

  // Space does not simply swap two values: English goes to Test, and any other language, even an
  // unknown one, goes to English.
  language->SetValue("Other");
  Engine::Input::PressKey(Engine::KeyCode::Space);
  Step();
  EXPECT_EQ(language->Value(), "English");
}

TEST_F(LocalizationPmTest, ADisposedPmNoLongerListens) {
  Create();
  pm->Dispose();
  commands->Notify("Language Test");
  Engine::Input::PressKey(Engine::KeyCode::Space);
  Step();
  EXPECT_EQ(package->CurrentLanguage(), "English");
  // Disposing also cuts the link from the language property to the package, so the new value is
  // not passed on.
  language->SetValue("Test");
  EXPECT_EQ(package->CurrentLanguage(), "English");
}

}  // namespace
