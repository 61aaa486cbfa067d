// The shipped content asset: with the tuning the backend stand-in serves it gives a game,
// figure 6 is the tutorial's 2 x 2 square, and a broken asset names its file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/games/blocks/config/BlocksRemoteConfigJson.h"
#include "app/games/blocks/core/GameSetupCheck.h"
#include "app/games/blocks/core/Tutorial.h"
#include "app/games/blocks/game/BlocksContentAsset.h"
#include "app/profile/settings/SettingsAssets.h"
#include "backend/Fixtures.h"

namespace Vornek::Quintar::Blocks {
namespace {

// CheckGameSetup returns its complaints as a list. Comparing it with an empty list makes a failure
// print them.
TEST(BlocksContentTest, TheShippedContentAndTheStandInsTuningGiveAGame) {
  const auto content = BlocksContentAsset::Load(QUINTAR_ASSETS_DIR);
  int blocksGames = 0;
  for (const auto& game : Backend::Fixtures::Load(Backend::Fixtures::DefaultDir()).games) {
    if (game["game_type"] != "Blocks") continue;
    ++blocksGames;
    EXPECT_EQ(CheckGameSetup(content.gameConfig, ParseRemoteConfig(game["gameplay"].dump())), std::vector<std::string>{})
        << game["id"];
  }
  // Without this the test would pass with no Blocks game among the fixtures, as the loop would
  // have checked nothing.
  EXPECT_GE(blocksGames, 1);
  for (const auto& block : content.gameConfig.blockConfigs)
    EXPECT_TRUE(content.sprites.contains(block.sprite)) << "no picture for " << block.sprite;

  const auto square = std::find_if(content.gameConfig.figureConfigs.begin(), content.gameConfig.figureConfigs.end(),
                                   [](const FigureConfig& f) { return f.id == Tutorial::FIGURE_ID; });
  // Stops the test here if the figure is missing, since the next lines read through the iterator.
  ASSERT_NE(square, content.gameConfig.figureConfigs.end());
  EXPECT_EQ(square->width, 2);
  EXPECT_EQ(square->height, 2);
  EXPECT_EQ(square->mask, (std::vector<int32_t>{1, 1, 1, 1}));
}

TEST(BlocksContentTest, ABrokenAssetNamesItsFileAndField) {
  struct Case {
    const char* change;  // replaces the shipped text's first match of `from`
    const char* from;
    const char* field;
  };
  // The new text comes first and the shipped text second: the first case turns the colour
  // "#2a3558" into "blue".
  const Case cases[] = {
      {R"("colour": "blue")", R"("colour": "#2a3558")", "colour"},
      {R"("style": "star")", R"("style": "cell")", "style"},
      {R"("placePoints": -1)", R"("placePoints": 0)", "placePoints"},
  };
  std::ifstream in(std::filesystem::path(QUINTAR_ASSETS_DIR) / BlocksContentAsset::CONTENT_FILE);
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto dir = std::filesystem::temp_directory_path() / "quintar-blocks-content-test";
  for (const Case& c : cases) {
    // Starts from the shipped text each time, so a case breaks one field and the error can be
    // traced to it.
    std::string text = shipped;
    // If the shipped file no longer holds the text, find gives npos and replace throws
    // std::out_of_range, so the case cannot pass unchanged.
    text.replace(text.find(c.from), std::string(c.from).size(), c.change);
    std::filesystem::create_directories(dir / "games/blocks");
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before Load opens it. It also overwrites the previous case's file.
    std::ofstream(dir / BlocksContentAsset::CONTENT_FILE) << text;
    try {
      BlocksContentAsset::Load(dir);
      ADD_FAILURE() << c.change << " was read";
    } catch (const SettingsAssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("content.json"), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
