/*
 * Turns the backend's JSON text into a tuning that has passed its checks. The record lines tie
 * members to JSON keys, and ParseTuning deserializes through them, then checks the duration and
 * the tables before it returns.
 */
#include "app/games/match3/game/Match3Tuning.h"

#include "framework/json/JsonConverter.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Match3 {

QUINTAR_JSON_RECORD(Position, x, y)
QUINTAR_JSON_RECORD(TileSize, x, y)
QUINTAR_JSON_RECORD(TileData, value, sprite, dropChance)
QUINTAR_JSON_RECORD(TilesConfig, lockedTileData, emptyTileData, bombData, horizontalRocketTileData,
                    verticalRocketTileData, tilesData)
QUINTAR_JSON_RECORD(MapData, blocksData)
QUINTAR_JSON_RECORD(MapsConfig, fieldSize, tileSize, maps)
QUINTAR_JSON_RECORD(ScoresConfig, matchScores, matchMultipliers, manyMatchMessages, destroyBySpecialScores)
QUINTAR_JSON_RECORD(Match3Tuning, gameDurationSeconds, tilesConfig, mapsConfig, scoresConfig)

Match3Tuning ParseTuning(std::string_view text) {
  Match3Tuning tuning;
  try {
    tuning = Framework::Serialization::JsonConverter::DeserializeFromJson<Match3Tuning>(text);
  } catch (const Framework::Serialization::JsonSerializationException& e) {
    // Rethrown as the config error, so that a caller handles malformed text and unusable tables
    // alike.
    throw Match3ConfigError(std::string("Match3 tuning is not valid: ") + e.what());
  }
  // Zero is accepted here; -1 is refused.
  if (tuning.gameDurationSeconds < 0) throw Match3ConfigError("Match3 tuning: gameDurationSeconds is below 0");
  // Runs outside the try block, so its own errors reach the caller unchanged.
  CheckConfigs(tuning.tilesConfig, tuning.mapsConfig, tuning.scoresConfig);
  return tuning;
}

}  // namespace Vornek::Quintar::Match3
