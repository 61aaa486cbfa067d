// The theme file: values are read, and a bad or missing one is one error naming the file and
// the field, that value keeping its default.
#include <gtest/gtest.h>

#include <fstream>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "app/ui/theme/Theme.h"

namespace {

using Vornek::Quintar::UI::Theme;

class ThemeTest : public EngineFixture {
 protected:
  // An ofstream does not create missing directories, so the folder has to come first. The stream
  // is a temporary that closes at the end of its statement, which puts the whole text on disk
  // before a test calls Load.
  void Write(const std::string& json) {
    std::filesystem::create_directories(dataPath() / "theme");
    std::ofstream(dataPath() / Theme::THEME_FILE) << json;
  }
};

TEST_F(ThemeTest, ABadFieldIsNamedAndKeepsItsDefault) {
  // Two good colour and size values sit beside three kinds of bad one: a word that is no hex
  // colour, a negative size and an empty group that lacks its fields.
  Write(R"({"colors": {"background": "#102030", "primary": "blue"}, "fontSizes": {"title": 80, "body": -3},
            "spacing": {}, "radii": {"card": 12}, "sizes": {"buttonHeight": 120}})");
  LogCapture log;
  const Theme theme = Theme::Load(dataPath());
  const Theme defaults;
  // Each hex pair becomes a fraction of 255, and alpha is 1 when the text gives none.
  EXPECT_EQ(theme.colors.background, (Engine::Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
  EXPECT_EQ(theme.colors.primary, defaults.colors.primary);
  EXPECT_EQ(theme.fontSizes.title, 80);
  EXPECT_EQ(theme.fontSizes.body, defaults.fontSizes.body);
  EXPECT_EQ(theme.radii.card, 12);
  EXPECT_EQ(theme.sizes.buttonHeight, 120);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field \"colors.primary\""));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field \"fontSizes.body\""));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field \"spacing.small\""));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "theme.json"));
}

TEST_F(ThemeTest, AMissingOrMalformedFileGivesTheDefaultLookWithOneError) {
  for (const char* content : {"", "{not json"}) {
    SCOPED_TRACE(content);
    // The pass that skips Write must come first, because a file once written stays for later
    // passes.
    if (*content) Write(content);
    LogCapture log;
    const Theme theme = Theme::Load(dataPath());
    EXPECT_EQ(theme.colors.primary, Theme{}.colors.primary);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  }
}

}  // namespace
