// Decoding a backend answer of 1,000 ranking rows (snake_case names, as the web-API
// clients read it) beside its baselines: a plain nlohmann-json parse of the same bytes and
// hand-written get<> code over that parse. The decode should cost little more than the
// plain parse. Compare medians of interleaved runs:
//   framework_json_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/json/JsonConverter.h"
#include "bench/support/AllocationCounter.h"

namespace JsonBench {

using Vornek::Framework::Json::JsonValue;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSettings;

struct RewardRow {
  uint32_t tickets = 0;
  double tokens = 0;
  uint32_t medals = 0;
};
QUINTAR_JSON_RECORD(RewardRow, tickets, tokens, medals)

struct UserRow {
  std::string id;
  std::string name;
  std::string avatarImage;
  uint32_t place = 0;
  uint32_t score = 0;
  bool isOwn = false;
  bool isAdPayed = false;
  uint32_t medalsMultiplayer = 0;
  RewardRow reward;
};
QUINTAR_JSON_RECORD(UserRow, id, name, avatarImage, place, score, isOwn, isAdPayed, medalsMultiplayer, reward)

struct RankingResult {
  std::string leaderboardId;
  int64_t startUnixTime = 0;
  std::vector<UserRow> users;
};
QUINTAR_JSON_RECORD(RankingResult, leaderboardId, startUnixTime, users)

struct RankingAnswer {
  bool success = false;
  RankingResult result;
};
QUINTAR_JSON_RECORD(RankingAnswer, success, result)

const std::string& AnswerText() {
  static const std::string text = [] {
    std::string out = R"({"success":true,"result":{"leaderboard_id":"lb-2024-week-12","start_unix_time":1711843200,"users":[)";
    for (int i = 0; i < 1000; ++i) {
      if (i) out += ',';
      out += R"({"id":"user-)" + std::to_string(100000 + i) + R"(","name":"Player )" + std::to_string(i) +
             R"(","avatar_image":"avatar_)" + std::to_string(i % 48) + R"(","place":)" + std::to_string(i) +
             R"(,"score":)" + std::to_string(250000 - i * 37) + R"(,"is_own":)" + (i == 17 ? "true" : "false") +
             R"(,"is_ad_payed":)" + (i % 3 == 0 ? "true" : "false") + R"(,"medals_multiplayer":)" +
             std::to_string(i % 5) + R"(,"reward":{"tickets":)" + std::to_string(i < 10 ? 10 - i : 0) +
             R"(,"tokens":)" + std::to_string(i < 100 ? 12.5 : 0.0) + R"(,"medals":)" + std::to_string(i % 7) + "}}";
    }
    return out + "]}}";
  }();
  return text;
}

void ReportBytes(benchmark::State& state, long allocationsBefore) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AnswerText().size()));
  Bench::ReportAllocations(state, allocationsBefore);
}

// What a careful hand would write with get<> for this one answer.
RankingAnswer MapByHand(const nlohmann::json& tree) {
  RankingAnswer answer;
  answer.success = tree.at("success").get<bool>();
  const auto& result = tree.at("result");
  answer.result.leaderboardId = result.at("leaderboard_id").get<std::string>();
  answer.result.startUnixTime = result.at("start_unix_time").get<int64_t>();
  for (const auto& row : result.at("users")) {
    UserRow& user = answer.result.users.emplace_back();
    user.id = row.at("id").get<std::string>();
    user.name = row.at("name").get<std::string>();
    user.avatarImage = row.at("avatar_image").get<std::string>();
    user.place = row.at("place").get<uint32_t>();
    user.score = row.at("score").get<uint32_t>();
    user.isOwn = row.at("is_own").get<bool>();
    user.isAdPayed = row.at("is_ad_payed").get<bool>();
    user.medalsMultiplayer = row.at("medals_multiplayer").get<uint32_t>();
    const auto& reward = row.at("reward");
    user.reward.tickets = reward.at("tickets").get<uint32_t>();
    user.reward.tokens = reward.at("tokens").get<double>();
    user.reward.medals = reward.at("medals").get<uint32_t>();
  }
  return answer;
}

// Baseline: the library's own parse of the same bytes, into its default tree
// (nlohmann::json) and into the insertion-ordered one the JSON layer works on.
template <class Tree>
void PlainParse(benchmark::State& state) {
  const std::string& text = AnswerText();
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    auto tree = Tree::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  ReportBytes(state, before);
}
BENCHMARK_TEMPLATE(PlainParse, nlohmann::json);
BENCHMARK_TEMPLATE(PlainParse, nlohmann::ordered_json);

// Baseline: plain parse and hand-written get<> code into the same records.
void HandWrittenDecode(benchmark::State& state) {
  const std::string& text = AnswerText();
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    RankingAnswer answer = MapByHand(tree);
    benchmark::DoNotOptimize(answer);
  }
  ReportBytes(state, before);
}
BENCHMARK(HandWrittenDecode);

// The JSON layer's decode of the backend form: text to record, every rule applied.
void Decode(benchmark::State& state) {
  const std::string& text = AnswerText();
  const auto& settings = JsonSettings::SnakeCaseSerializerSettings();
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    auto answer = JsonConverter::DeserializeFromJson<RankingAnswer>(text, settings);
    if (answer.result.users.size() != 1000) state.SkipWithError("decode lost rows");
    benchmark::DoNotOptimize(answer);
  }
  ReportBytes(state, before);
}
BENCHMARK(Decode);

// The mapping step alone (tree to record), beside hand-written get<> code over the same tree.
void MapTree(benchmark::State& state) {
  const JsonValue tree = JsonValue::parse(AnswerText());
  const auto& settings = JsonSettings::SnakeCaseSerializerSettings();
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    RankingAnswer answer;
    Vornek::Framework::Json::PopulateFromJsonValue(tree, answer, settings);
    benchmark::DoNotOptimize(answer);
  }
  ReportBytes(state, before);
}
BENCHMARK(MapTree);

void MapTreeHandWritten(benchmark::State& state) {
  const nlohmann::json tree = nlohmann::json::parse(AnswerText());
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    RankingAnswer answer = MapByHand(tree);
    benchmark::DoNotOptimize(answer);
  }
  ReportBytes(state, before);
}
BENCHMARK(MapTreeHandWritten);

}  // namespace JsonBench
