/*
 * Turns the packaged settings text into a GameSettings, or fails with a TetrisSettingsError that
 * says what is wrong. The record macros tie JSON keys to members, Read parses through them,
 * dresses the pieces from the asset lists and then checks the remaining fields. The first failed
 * check ends the read, so a caller gets a complete result or none.
 */
#include "app/games/tetris/game/GameSettings.h"

#include "framework/json/JsonConverter.h"
#include "framework/json/JsonFields.h"

// The stored form: keys are the members' names (found by argument-dependent lookup, so in
// the types' own namespaces).
namespace Vornek::Quintar::TetrisEngine::TetriminosPiece {
QUINTAR_JSON_RECORD(TetriminoSpecs, name, block, trailStartColor, trailEndColor, serializedBlockPositions,
                    initialPosition)
}

namespace Vornek::Quintar::TetrisEngine {
QUINTAR_JSON_RECORD(Vector2Int, x, y)
QUINTAR_JSON_RECORD(TrailColor, r, g, b, a)
QUINTAR_JSON_RECORD(GameSettings, timeToStep, pointsByBreakingLine, controledRandomMode, debugMode, moveRightKey,
                    moveLeftKey, moveDownKey, rotateRightKey, rotateLeftKey, pieces)

namespace {
// Zero is the default of the key fields and counts as no key set.
void RequireKey(int key, const char* name) {
  if (key == 0) throw TetrisSettingsError(std::string(name) + " inside GameSettings.json must different than None");
}
}  // namespace

GameSettings GameSettings::Read(std::string_view json, const std::vector<std::string>& blocks,
                                const std::vector<TrailColor>& startColors, const std::vector<TrailColor>& endColors) {
  GameSettings settings;
  try {
    settings = Framework::Serialization::JsonConverter::DeserializeFromJson<GameSettings>(json);
  } catch (const Framework::Serialization::JsonSerializationException& e) {
    // Rethrown as the one type that TetrisEnterPoint catches around the game's creation.
    throw TetrisSettingsError(std::string("GameSettings.json could not be read: ") + e.what());
  }
  const size_t count = blocks.size();
  // Must come before the loop: a count of 0 would make i % count a division by zero, and a shorter
  // colour list would be read past its end. Extra colours are accepted and go unused.
  if (count == 0 || startColors.size() < count || endColors.size() < count)
    throw TetrisSettingsError("The game needs a block sprite and a start and end trail colour for each");
  for (size_t i = 0; i < settings.pieces.size(); ++i) {
    auto& piece = settings.pieces[i];
    // Whatever look the JSON gave is overwritten. With 5 sprites, piece 7 takes sprite 2 and the
    // colours at 2.
    piece.block = blocks[i % count];
    piece.trailStartColor = startColors[i % count];
    piece.trailEndColor = endColors[i % count];
  }
  if (settings.timeToStep < MIN_TIME_TO_STEP)
    throw TetrisSettingsError("timeToStep inside GameSettings.json must be higher than 0.01");
  if (settings.pointsByBreakingLine < 0)
    throw TetrisSettingsError("pointsByBreakingLine inside GameSettings.json must be higher or equal 0");
  RequireKey(settings.moveRightKey, "moveRightKey");
  RequireKey(settings.moveLeftKey, "moveLeftKey");
  RequireKey(settings.moveDownKey, "moveDownKey");
  RequireKey(settings.rotateRightKey, "rotateRightKey");
  RequireKey(settings.rotateLeftKey, "rotateLeftKey");
  if (settings.pieces.empty()) throw TetrisSettingsError("GameSettings.json has no pieces");
  return settings;
}

}  // namespace Vornek::Quintar::TetrisEngine
