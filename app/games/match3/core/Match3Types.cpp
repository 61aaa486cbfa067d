/*
 * Checks the three config tables against each other and throws at the first problem, so the order
 * of the tests decides which message is seen. The second half works through one set of taken
 * values: the empty and special values go in first, then the ordinary kinds are held against it.
 */
#include "app/games/match3/core/Match3Types.h"

#include <set>

namespace Vornek::Quintar::Match3 {

void CheckConfigs(const TilesConfig& tiles, const MapsConfig& maps, const ScoresConfig& scores) {
  auto fail = [](const std::string& problem) { throw Match3ConfigError("Match3 config: " + problem); };
  if (maps.fieldSize.x <= 0 || maps.fieldSize.y <= 0) fail("the field size must be above 0");
  if (maps.maps.empty()) fail("there is no map");
  // Fewer codes than cells pass: an 8 x 8 field takes up to 64 codes and 65 throw. Both sides are
  // widened before the product, so a large field does not overflow int32_t.
  for (const auto& map : maps.maps)
    if (map.blocksData.size() > static_cast<size_t>(maps.fieldSize.x) * static_cast<size_t>(maps.fieldSize.y))
      fail("a map has more codes than the field has cells");
  if (tiles.tilesData.empty()) fail("there is no tile kind");
  if (tiles.emptyTileData.value != 0) fail("the empty tile's value must be 0");
  if (scores.matchScores.empty()) fail("matchScores is empty");
  if (scores.matchMultipliers.empty()) fail("matchMultipliers is empty");
  std::set<int32_t> values{tiles.emptyTileData.value};
  for (const TileData* special :
       {&tiles.lockedTileData, &tiles.bombData, &tiles.horizontalRocketTileData, &tiles.verticalRocketTileData})
    if (!values.insert(special->value).second)
      fail("two special tiles share the value " + std::to_string(special->value));
  // N kinds take the values 1 to N, so a bomb value of 3 throws as soon as there are three kinds.
  for (size_t i = 0; i < tiles.tilesData.size(); ++i) {
    const int32_t value = tiles.tilesData[i].value;
    if (value != static_cast<int32_t>(i) + 1) fail("ordinary tile values must be 1 to N in list order");
    if (values.count(value)) fail("the tile value " + std::to_string(value) + " is also a special tile's");
    if (tiles.tilesData[i].dropChance < 0) fail("a drop chance is below 0");
  }
}

}  // namespace Vornek::Quintar::Match3
