// Decoding the multipass answers the repository reads at every refresh, through the same path
// as the HTTP layer (parse, then fill the envelope's records), against parsing the same text
// with nlohmann-json alone: a slice of 200 tournaments, and the participations of a player
// with 1,000 room result lines in all (100 rooms of 10).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/competition/multipass/MultipassTournamentsApiClient.h"
#include "framework/http/ApiResponseData.h"
#include "framework/json/JsonConverter.h"

using namespace Vornek::Quintar::Tournaments::Networking;
using Vornek::Framework::Networking::WebApi::ApiResponseData;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSettings;

namespace {

// Wraps a result in the success envelope that ApiResponseData is filled from, as compact text. The
// texts are built before the timed loops, so this cost is not measured.
std::string Envelope(const nlohmann::json& result) {
  return nlohmann::json{{"success", true}, {"result", result}}.dump();
}

std::string TournamentsText(int count) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json rewards = nlohmann::json::array();
    // Four reward ranges with differing values: low_place is 1, 3, 5, 7 and lb_medals_ad 30, 25,
    // 20, 15. Only the first has a ticket. Dividing 5.0 rather than 5 gives fractions such as 2.5
    // for the second range, so number decoding sees non-integers too.
    for (int range = 0; range < 4; ++range)
      rewards.push_back({{"ticket", range == 0 ? 1 : 0},
                         {"token", 5.0 / (range + 1)},
                         {"low_place", range * 2 + 1},
                         {"lb_medals_ad", 30 - range * 5},
                         {"options", {{{"token", 5}, {"medal_multiplier", 2}, {"lb_medals", 60}},
                                      {{"token", 5}, {"medal_multiplier", 3}, {"lb_medals", 90}}}}});
    list.push_back({{"id", "tournament-" + std::to_string(i)},
                    {"name", "Daily Blocks " + std::to_string(i)},
                    {"system_name", "daily_blocks_" + std::to_string(i)},
                    {"game_id", "blocks"},
                    {"enabled", true},
                    {"start_price",
                     {{"ticket", 0},
                      {"token", 1},
                      {"ad_allowed", true},
                      {"ad_count", 1},
                      {"options", {{{"token", 1}, {"medal_multiplier", 2}}, {{"token", 3}, {"medal_multiplier", 3}}}}}},
                    {"rewards", rewards},
                    {"room_size", 10},
                    {"max_participant_passes", 2}});
  }
  return Envelope(list);
}

// Produces rooms times linesPerRoom result lines, each participation holding its own room's lines.
// All values follow from the indices, so equal arguments give identical text.
std::string ParticipationsText(int rooms, int linesPerRoom) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < rooms; ++i) {
    nlohmann::json lines = nlohmann::json::array();
    for (int k = 0; k < linesPerRoom; ++k)
      lines.push_back({{"id", k == 0 ? "3f2a9c1e-7b44-4d1a-9e0b-5c6d7e8f9a0b" : "bot-" + std::to_string(i) + "-" + std::to_string(k)},
                       {"name", "Opponent " + std::to_string(k)},
                       {"avatar_image", "https://static.quintar.example/avatars/avatar_0" + std::to_string(1 + k % 8) + ".png"},
                       {"score", 300 + (i * 37 + k * 101) % 3700},
                       {"ad_payment", k % 2 == 0},
                       {"medal_multiplier", 1 + k % 3}});
    // A claimed reward is also a rewarded one, as multiples of 6 are multiples of 3: room 3 is
    // rewarded but unclaimed, room 6 is both. With 100 rooms, the 20 tournament ids are used five
    // times each. Rooms start 60 seconds apart and close 1800 seconds after they were created.
    list.push_back({{"id", "mpp-" + std::to_string(i)},
                    {"tournament_id", "tournament-" + std::to_string(i % 20)},
                    {"room_id", "mpr-" + std::to_string(i)},
                    {"pass_count", 1},
                    {"reward", {{"is_rewarded", i % 3 == 0}, {"is_claimed", i % 6 == 0}}},
                    {"room_results", lines},
                    {"create_unix_time", 1709251200 + i * 60},
                    {"room_create_unix_time", 1709251200 + i * 60},
                    {"room_close_unix_time", 1709253000 + i * 60}});
  }
  return Envelope(list);
}

// Times the full decode into records. T needs a data() member, which the loop uses to keep the
// result from being optimised away.
template <class T>
void Decode(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // The envelope is created and destroyed inside the loop, so freeing the records counts as
    // well. The snake case settings match keys such as start_price and room_results.
    auto envelope = JsonConverter::DeserializeFromJson<ApiResponseData<T>>(text, JsonSettings::SnakeCaseSerializerSettings());
    benchmark::DoNotOptimize(envelope.result.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The baseline for Decode: it stops at the generic tree, whose destruction is timed too.
void ParseOnly(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  // Bytes are counted as in Decode, so the throughputs of a pair compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_DecodeTournaments200(benchmark::State& state) {
  // Static because the library may call a benchmark function several times while it settles the
  // iteration count; the text is then built only once.
  static const std::string text = TournamentsText(200);
  Decode<MultipassTournamentsApiClient::TournamentList>(state, text);
}
void BM_ParseTournaments200NlohmannOnly(benchmark::State& state) {
  // A separate copy, but byte for byte the text that BM_DecodeTournaments200 reads, since the
  // generator is deterministic.
  static const std::string text = TournamentsText(200);
  ParseOnly(state, text);
}
void BM_DecodeRoomEntries1000(benchmark::State& state) {
  // 100 rooms of 10 lines make the 1000 entries in the name. The baseline below must use the same
  // arguments, or the pair would no longer measure the same text.
  static const std::string text = ParticipationsText(100, 10);
  Decode<MultipassTournamentsApiClient::ParticipationList>(state, text);
}
void BM_ParseRoomEntries1000NlohmannOnly(benchmark::State& state) {
  static const std::string text = ParticipationsText(100, 10);
  ParseOnly(state, text);
}

BENCHMARK(BM_DecodeTournaments200);
BENCHMARK(BM_ParseTournaments200NlohmannOnly);
BENCHMARK(BM_DecodeRoomEntries1000);
BENCHMARK(BM_ParseRoomEntries1000NlohmannOnly);

}  // namespace
