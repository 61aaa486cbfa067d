/*
 * Rejects score settings the boost arithmetic cannot work with, stopping at the first problem.
 */
#include "app/games/game2048/core/Game2048Types.h"

namespace Vornek::Quintar::Game2048 {

void CheckSettings(const ScoreSettings& settings) {
  auto fail = [](const char* problem) { throw Game2048ConfigError(std::string("2048 score settings: ") + problem); };
  // Boost::TableIndex clamps to size() - 1, which would wrap around for an empty table.
  if (settings.scoreForMerge.empty()) fail("scoreForMerge is empty");
  if (settings.boostModifiers.empty()) fail("boostModifiers is empty");
  // Boost::Level divides by this count.
  if (settings.levelsOfBoost < 1) fail("levelsOfBoost must be 1 or more");
  if (settings.boostDecreaseInSecond < 0 || settings.boostDecreaseDelayInSeconds < 0) fail("the drain is negative");
}

}  // namespace Vornek::Quintar::Game2048
