/*
 * Turns the backend's text into checked tuning: it parses first, then applies the range rules, so
 * a tuning is returned only after CheckSettings accepts it.
 */
#include "app/games/game2048/game/Game2048Tuning.h"

#include "framework/json/JsonConverter.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Game2048 {

QUINTAR_JSON_RECORD(ScoreSettings, scoreForMerge, levelsOfBoost, boostModifiers, boostDecreaseDelayInSeconds,
                    boostDecreaseInSecond)
QUINTAR_JSON_RECORD(Game2048Tuning, gameDurationSeconds, scoreSettings)

Game2048Tuning ParseTuning(std::string_view text) {
  Game2048Tuning tuning;
  try {
    tuning = Framework::Serialization::JsonConverter::DeserializeFromJson<Game2048Tuning>(text);
  } catch (const Framework::Serialization::JsonSerializationException& e) {
    // Rethrown as Game2048ConfigError so callers meet one type for bad syntax and bad values.
    throw Game2048ConfigError(std::string("2048 tuning is not valid: ") + e.what());
  }
  // A length of 0 is accepted.
  if (tuning.gameDurationSeconds < 0) throw Game2048ConfigError("2048 tuning: gameDurationSeconds is below 0");
  CheckSettings(tuning.scoreSettings);
  return tuning;
}

}  // namespace Vornek::Quintar::Game2048
