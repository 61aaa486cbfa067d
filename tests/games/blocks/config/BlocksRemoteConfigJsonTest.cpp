/*
 * Passes JSON text to ParseRemoteConfig and checks either the tuning it returns or the
 * BlocksTuningError it throws. A complete configuration comes first, then one with odd casing and
 * gaps, then a table of inputs that must be refused. Together they mark the line between what the
 * reader tolerates, such as unknown keys and numbers in quotes, and what it rejects.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/games/blocks/config/BlocksRemoteConfigJson.h"

namespace Vornek::Quintar::Blocks {
namespace {

TEST(BlocksRemoteConfigJsonTest, ReadsEveryKey) {
  const auto tuning = ParseRemoteConfig(R"({
    "gameDurationSeconds": 120.5, "wavesBeforeDiamondSpawns": 4, "wavesBeforeBonusSpawns": 2,
    "destroyLineBonusTime": 3, "useBonusBonusTime": 5, "comboModeActivationSeries": 3,
    "comboModeShutdownSeries": 2, "comboMultiplier": 2, "fieldClearEnabled": true, "fieldClearDuration": 4,
    "figuresSpawnWeightData": {"L": [{"waveNumber": 0, "weight": 10}, {"waveNumber": 5, "weight": 20}], "Dot": []}
  })");
  // 120.5 has an exact float value, so plain equality works here.
  EXPECT_EQ(tuning.gameDurationSeconds, 120.5f);
  EXPECT_EQ(tuning.wavesBeforeDiamondSpawns, 4u);
  EXPECT_EQ(tuning.wavesBeforeBonusSpawns, 2u);
  EXPECT_EQ(tuning.destroyLineBonusTime, 3u);
  EXPECT_EQ(tuning.useBonusBonusTime, 5u);
  EXPECT_EQ(tuning.comboModeActivationSeries, 3u);
  EXPECT_EQ(tuning.comboModeShutdownSeries, 2u);
  EXPECT_EQ(tuning.comboMultiplier, 2u);
  EXPECT_TRUE(tuning.fieldClearEnabled);
  EXPECT_EQ(tuning.fieldClearDuration, 4.0f);
  ASSERT_EQ(tuning.figuresSpawnWeightData.size(), 2u);
  EXPECT_EQ(tuning.figuresSpawnWeightData.at("L"),
            (std::vector<FigureSpawnWeightData>{{0, 10}, {5, 20}}));
  // A figure with an empty list keeps its entry in the map, which is why the size above is 2.
  EXPECT_TRUE(tuning.figuresSpawnWeightData.at("Dot").empty());
}

TEST(BlocksRemoteConfigJsonTest, KeysMatchWithoutCaseAndMissingOnesStayZero) {
  const auto tuning = ParseRemoteConfig(
      R"({"GAMEDURATIONSECONDS": 60, "combomultiplier": "3", "unknown": {"x": 1},
          "figuresSpawnWeightData": {"L": [{"WaveNumber": 1, "WEIGHT": 2}]}})");
  EXPECT_EQ(tuning.gameDurationSeconds, 60.0f);
  // A number in quotes is accepted when its text is numeric; "many" in the error table below is
  // not.
  EXPECT_EQ(tuning.comboMultiplier, 3u);
  EXPECT_EQ(tuning.wavesBeforeBonusSpawns, 0u);
  EXPECT_FALSE(tuning.fieldClearEnabled);
  EXPECT_EQ(tuning.figuresSpawnWeightData.at("L"), (std::vector<FigureSpawnWeightData>{{1, 2}}));
  // Figure names are looked up as written.
  EXPECT_FALSE(tuning.figuresSpawnWeightData.count("l"));
  EXPECT_EQ(ParseRemoteConfig("{}").figuresSpawnWeightData.size(), 0u);
}

TEST(BlocksRemoteConfigJsonTest, MalformedOrOutOfRangeTuningIsAClearError) {
  struct Case {
    std::string json;
    // Text the message must contain, usually the key at fault, so that a bad configuration can be
    // traced to its entry.
    std::string mentions;
  };
  // The range cases sit just past a type's limit or well beyond it: 4294967296 is 2^32, one more
  // than 32 unsigned bits can hold, and 1e40 exceeds the largest float, about 3.4e38. The last
  // case nests 300 arrays.
  const Case cases[] = {
      {"", "Blocks tuning is not valid"},
      {"{\"gameDurationSeconds\": 60", "Blocks tuning is not valid"},
      {"5", "object"},
      {"null", "object"},
      {R"({"comboMultiplier": -1})", "comboMultiplier"},
      {R"({"comboMultiplier": 1.5})", "comboMultiplier"},
      {R"({"wavesBeforeBonusSpawns": 4294967296})", "wavesBeforeBonusSpawns"},
      {R"({"destroyLineBonusTime": "many"})", "destroyLineBonusTime"},
      {R"({"gameDurationSeconds": 1e40})", "gameDurationSeconds"},
      {R"({"gameDurationSeconds": -5})", "gameDurationSeconds is -5"},
      {R"({"fieldClearDuration": -0.5})", "fieldClearDuration is -0.5"},
      {R"({"figuresSpawnWeightData": [1, 2]})", "figuresSpawnWeightData"},
      {R"({"figuresSpawnWeightData": {"L": {"waveNumber": 1}}})", "figuresSpawnWeightData.L"},
      {R"({"figuresSpawnWeightData": {"L": [{"weight": -3}]}})", "weight"},
      {std::string(300, '[') + std::string(300, ']'), "Blocks tuning is not valid"},
  };
  for (const auto& c : cases) {
    try {
      ParseRemoteConfig(c.json);
      // Reached only when nothing was thrown. The text is cut to 60 characters so that the nested
      // case does not flood the log.
      ADD_FAILURE() << "accepted " << c.json.substr(0, 60);
    } catch (const BlocksTuningError& e) {
      const std::string message = e.what();
      // Both checks apply to every case: the common prefix and the part particular to the input.
      EXPECT_NE(message.find("Blocks tuning is not valid: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
