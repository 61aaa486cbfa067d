/*
 * Runs CheckGameSetup on a pair of content and tuning and compares its whole list of problems,
 * which is empty for a setup that can run. Each broken case starts from fresh, working content,
 * damages it in one way and expects exactly one message, so damage that sets off a second message
 * fails too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/GameSetupCheck.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

// Each figure weighs 1, counted from wave 0. Weights are keyed by figure name, so they must be
// made from the same content that goes into the check.
BlocksRemoteConfigVariant WeightsForAll(const GameConfig& content) {
  BlocksRemoteConfigVariant tuning;
  tuning.wavesBeforeBonusSpawns = 3;
  for (const auto& f : content.figureConfigs) tuning.figuresSpawnWeightData[f.figureName] = {{0, 1}};
  return tuning;
}

TEST(GameSetupCheckTest, TheTestContentCanRun) {
  const auto content = TestContent();
  EXPECT_EQ(CheckGameSetup(content, WeightsForAll(content)), std::vector<std::string>{});
}

TEST(GameSetupCheckTest, EachBrokenSetupIsNamed) {
  struct Case {
    std::function<void(GameConfig&, BlocksRemoteConfigVariant&)> breakIt;
    std::string problem;
  };
  const Case cases[] = {
      {[](GameConfig& c, BlocksRemoteConfigVariant&) { c.blockConfigs.erase(c.blockConfigs.begin()); },
       "There are no empty blocks in the config"},
      {[](GameConfig&, BlocksRemoteConfigVariant& t) { t.figuresSpawnWeightData.erase("L"); },
       "Figure 'L' has no spawn weights in figuresSpawnWeightData"},
      {[](GameConfig&, BlocksRemoteConfigVariant& t) { t.figuresSpawnWeightData["L"].clear(); },
       "Figure 'L' has no spawn weights in figuresSpawnWeightData"},
      {[](GameConfig& c, BlocksRemoteConfigVariant&) { c.figureConfigs[0].mask = {1, 1}; },
       "Figure 'Dot': a mask of 2 cells for 1 x 1"},
      {[](GameConfig& c, BlocksRemoteConfigVariant&) { c.figureConfigs[0].mask = {0}; },
       "Figure 'Dot' has no cells"},
      {[](GameConfig& c, BlocksRemoteConfigVariant&) {
         // The mask grows together with the width, otherwise the message would be about the mask
         // size. Nine cells in a row are one more than the field's 8 columns.
         c.figureConfigs[0].width = 9;
         c.figureConfigs[0].mask.assign(9, 1);
       },
       "Figure 'Dot' does not fit on an empty field"},
      {[](GameConfig& c, BlocksRemoteConfigVariant&) { std::erase_if(c.blockConfigs, [](const BlockConfig& b) { return b.id == 6; }); },
       "Two waves in a row need 6 Simple block colours, there are 5"},
      {[](GameConfig& c, BlocksRemoteConfigVariant& t) {
         // With one wave between bonuses, a normal wave of 3 figures stands next to a bonus wave
         // of 2, so 3 + 2 = 5 are needed. The usual tuning of 3 puts two normal waves together: 3
         // + 3 = 6.
         c.figureConfigs.resize(4);
         t.wavesBeforeBonusSpawns = 1;
       },
       "Two waves in a row need 5 figures, there are 4"},
      {[](GameConfig& c, BlocksRemoteConfigVariant&) {
         std::erase_if(c.blockConfigs, [](const BlockConfig& b) { return b.type == BlockType::Diamond; });
       },
       "No block config is a Diamond, but diamond waves come"},
      {[](GameConfig& c, BlocksRemoteConfigVariant&) { c.bonusConfigs.clear(); },
       "There are no bonus configs, but bonus waves come"},
  };
  for (const auto& c : cases) {
    auto content = TestContent();
    auto tuning = WeightsForAll(content);
    c.breakIt(content, tuning);
    EXPECT_EQ(CheckGameSetup(content, tuning), std::vector<std::string>{c.problem});
  }
  // With a bonus in every wave four of each suffice.
  auto content = TestContent();
  content.figureConfigs.resize(4);
  // Two bonus waves in a row take 2 + 2 colours, so dropping two of the six leaves just enough.
  std::erase_if(content.blockConfigs, [](const BlockConfig& b) { return b.id == 5 || b.id == 6; });
  auto tuning = WeightsForAll(content);
  tuning.wavesBeforeBonusSpawns = 0;
  EXPECT_EQ(CheckGameSetup(content, tuning), std::vector<std::string>{});
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
