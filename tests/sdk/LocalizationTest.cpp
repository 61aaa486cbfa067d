// The localization package stand-in: tables from files, the current language, the localize
// notification, and what a missing term or an unreadable table gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "sdk/localization/Localization.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so tables, current language and listeners do not
// carry over.
class LocalizationTest : public EngineFixture {
 protected:
  Sdk::Installed<Sdk::Localization>::Scope package;
};

TEST_F(LocalizationTest, LoadsEveryReadableTableAndLogsEachBadOneByName) {
  const fs::path folder = dataPath() / "localization";
  fs::create_directories(folder);
  // One good table and three files that must not count: cut-off JSON, valid JSON whose term is a
  // number, and a file that is not .json.
  std::ofstream(folder / "English.json") << R"({"language": "English", "terms": {"Good": "Good"}})";
  std::ofstream(folder / "Broken.json") << R"({"language": "Broken", "terms": )";
  std::ofstream(folder / "Numbers.json") << R"({"language": "Numbers", "terms": {"Good": 1}})";
  std::ofstream(folder / "notes.txt") << "not a table";
  // The capture has to exist before LoadTables() runs, since the errors are logged during that
  // call.
  LogCapture log;

  EXPECT_EQ(package->LoadTables(folder), 1u);
  // A single bad term rejects its whole table: "Numbers" is not listed even without that term.
  EXPECT_EQ(package->Languages(), std::vector<std::string>{"English"});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Broken.json is skipped"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Numbers.json is skipped: term \"Good\" must be a string"));
  // An absent folder is reported through the log and a count of 0, not by an exception.
  EXPECT_EQ(package->LoadTables(dataPath() / "absent"), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot read the tables folder"));
}

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndFallsBackToTheTerm) {
  package->AddLanguage("English", {{"Good", "Good"}, {"Only.English", "only"}});
  package->AddLanguage("Test", {{"Good", "[Gööd]"}});
  EXPECT_EQ(package->GetTranslation("Good"), "Good");  // no language yet: the term
  package->SetCurrentLanguage("Test");
  EXPECT_EQ(package->GetTranslation("Good"), "[Gööd]");
  // The English table has this term, but the lookup stays within the current language and does not
  // try another one.
  EXPECT_EQ(package->GetTranslation("Only.English"), "Only.English");
  package->SetCurrentLanguage("French");
  // No table was added for French, so the term itself comes back.
  EXPECT_EQ(package->GetTranslation("Good"), "Good");
}

TEST_F(LocalizationTest, RaisesLocalizeOnlyWhenTheLanguageChanges) {
  int raised = 0;
  const auto id = package->AddLocalizeListener([&] { ++raised; });
  package->SetCurrentLanguage("English");
  package->SetCurrentLanguage("English");
  package->SetCurrentLanguage("Test");
  // Three calls, two changes: none to English, then English to Test. The repeated English raises
  // nothing.
  EXPECT_EQ(raised, 2);
  package->RemoveLocalizeListener(id);
  package->SetCurrentLanguage("English");
  // Going from Test to English is a real change, so an unchanged count shows that the listener is
  // gone.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(package->LocalizeListenerCount(), 0u);
}

}  // namespace
