/*
 * Turns the backend's JSON text into the tuning record in two steps: the converter fills the
 * members, then the two durations are checked for sign, and either failure leaves as a
 * BlocksTuningError with the same message start.
 */
#include "app/games/blocks/config/BlocksRemoteConfigJson.h"

#include "framework/json/JsonConverter.h"
#include "framework/json/JsonText.h"

namespace Vornek::Quintar::Blocks::RemoteConfig {

namespace {

constexpr const char* PREFIX = "Blocks tuning is not valid: ";

void RequireNotNegative(float value, const char* name) {
  if (value < 0)
    throw BlocksTuningError(std::string(PREFIX) + name + " is " + Framework::Json::ShortestDouble(Framework::Json::WidenFloat(value)) +
                            ", it must be 0 or more seconds");
}

}  // namespace

BlocksRemoteConfigVariant ParseRemoteConfig(std::string_view text) {
  BlocksRemoteConfigVariant tuning;
  try {
    // Stored-form settings: the keys are the members' names as declared.
    tuning = Framework::Serialization::JsonConverter::DeserializeFromJson<BlocksRemoteConfigVariant>(text);
  } catch (const Framework::Serialization::JsonSerializationException& e) {
    throw BlocksTuningError(std::string(PREFIX) + e.what());
  }
  // A float can hold a negative value, unlike the uint32_t counts, so its sign is checked here: 0
  // passes, -0.5 throws.
  RequireNotNegative(tuning.gameDurationSeconds, "gameDurationSeconds");
  RequireNotNegative(tuning.fieldClearDuration, "fieldClearDuration");
  return tuning;
}

}  // namespace Vornek::Quintar::Blocks::RemoteConfig
