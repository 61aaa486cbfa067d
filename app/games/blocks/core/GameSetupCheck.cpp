/*
 * Walks the figure and block configs and gathers the conditions under which spawning a wave would
 * throw or have nothing to choose from. Problems are appended rather than thrown, so one run can
 * report several, and the inputs are only read. Both loops also collect distinct ids, which are
 * then compared with the number two successive waves can use up.
 */
#include "app/games/blocks/core/GameSetupCheck.h"

#include <set>

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/FigureData.h"
#include "app/games/blocks/core/WaveSpawner.h"

namespace Vornek::Quintar::Blocks {

namespace {

// Figures (and colours) two waves in a row can need: a wave holds 3, or 2 beside its
// bonus, and its successor may not reuse any of them.
size_t NeededForTwoWaves(uint32_t wavesBeforeBonusSpawns) {
  // The slots of both waves add up: 2 + 2, 3 + 2 or 3 + 3.
  switch (wavesBeforeBonusSpawns) {
    case 0: return 4;  // every wave has a bonus
    case 1: return 5;  // bonus waves alternate with full ones
    default: return 6;
  }
}

}  // namespace

std::vector<std::string> CheckGameSetup(const GameConfig& content, const BlocksRemoteConfigVariant& tuning) {
  std::vector<std::string> problems;
  if (!FirstOfType(content.blockConfigs, BlockType::Empty)) problems.emplace_back(NO_EMPTY_BLOCKS_MESSAGE);

  // A set, because spawning bars the last wave's figures by id: two configs sharing an id add no
  // variety.
  std::set<int32_t> figureIds;
  for (const auto& config : content.figureConfigs) {
    figureIds.insert(config.id);
    try {
      const FigureData figure = FigureData::FromConfig(config);
      if (figure.Cells().empty())
        problems.push_back("Figure '" + config.figureName + "' has no cells");
      else if (figure.Shape().FittingOrigins(0) == 0)
        problems.push_back("Figure '" + config.figureName + "' does not fit on an empty field");
    } catch (const BlocksConfigError& e) {
      // A config that FromConfig rejects becomes one line here, and the loop still goes on to its
      // weights.
      problems.emplace_back(e.what());
    }
    auto weights = tuning.figuresSpawnWeightData.find(config.figureName);
    // A missing name and an empty list count alike: both leave the spawner no weight to read, and
    // it throws once it weighs that figure.
    if (weights == tuning.figuresSpawnWeightData.end() || weights->second.empty())
      problems.push_back("Figure '" + config.figureName + "' has no spawn weights in figuresSpawnWeightData");
  }

  std::set<int32_t> colourIds;
  bool hasDiamond = false;
  for (const auto& config : content.blockConfigs) {
    if (config.type == BlockType::Simple) colourIds.insert(config.id);
    hasDiamond = hasDiamond || config.type == BlockType::Diamond;
  }
  const size_t needed = NeededForTwoWaves(tuning.wavesBeforeBonusSpawns);
  if (colourIds.size() < needed)
    problems.push_back("Two waves in a row need " + std::to_string(needed) + " Simple block colours, there are " +
                       std::to_string(colourIds.size()));
  if (figureIds.size() < needed)
    problems.push_back("Two waves in a row need " + std::to_string(needed) + " figures, there are " +
                       std::to_string(figureIds.size()));
  if (!hasDiamond) problems.emplace_back("No block config is a Diamond, but diamond waves come");
  if (content.bonusConfigs.empty()) problems.emplace_back("There are no bonus configs, but bonus waves come");
  return problems;
}

}  // namespace Vornek::Quintar::Blocks
