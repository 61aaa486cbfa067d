// Feeds arbitrary text to the decoders of the shared records, as a backend answer
// (snake_case) or as a cache file (names as declared). The first byte picks the
// record and the settings. Anything may be rejected with JsonSerializationException;
// nothing may crash, and whatever is accepted must write back byte-stably.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/data/GameData.h"
#include "app/profile/data/InputData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/data/StorageData.h"
#include "app/profile/data/TutorialTournamentData.h"
#include "framework/json/JsonConverter.h"

using namespace Vornek::Quintar::Data;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSerializationException;
using Vornek::Framework::Serialization::JsonSettings;
using Vornek::Framework::Serialization::SerializerSettings;

namespace {

template <class T>
void Decode(std::string_view text, const SerializerSettings& settings) {
  T value{};
  try {
    value = JsonConverter::DeserializeFromJson<T>(text, settings);
  } catch (const JsonSerializationException&) {
    return;
  }
  const std::string once = JsonConverter::SerializeToJson(value, settings);
  const T again = JsonConverter::DeserializeFromJson<T>(once, settings);
  if (JsonConverter::SerializeToJson(again, settings) != once) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t selector = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const SerializerSettings& settings =
      (selector & 0x80) ? JsonSettings::DefaultSettings() : JsonSettings::SnakeCaseSerializerSettings();
  switch (selector & 0x7f) {
    case 0: Decode<std::shared_ptr<CommonConfiguration>>(text, settings); break;
    case 1: Decode<std::vector<std::shared_ptr<TournamentStorageData>>>(text, settings); break;
    case 2: Decode<std::vector<std::shared_ptr<TournamentParticipationStorageData>>>(text, settings); break;
    case 3: Decode<std::vector<LeaderboardParticipationStorageElement>>(text, settings); break;
    case 4: Decode<std::vector<std::shared_ptr<LeaderboardData>>>(text, settings); break;
    case 5: Decode<TutorialTournamentParticipationData>(text, settings); break;
    case 6: Decode<std::shared_ptr<GameData>>(text, settings); break;
    case 7: Decode<RewardData>(text, settings); break;
    case 8: Decode<WithdrawData>(text, settings); break;
    default: break;
  }
  return 0;
}
