// The side-scroller's arithmetic, apart from the engine: obstacle types and their
// statistics names, stage progress, the time bonus, the difficulty that grows with play
// time, and the order in which obstacle templates are drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vornek::Quintar::UfoRush {

enum class ObstacleType : int32_t {
  NoObstacle = 0,
  SingleRock = 1,
  SingleWithDynamicRock = 2,
  Rocks = 3,
  DoubleRocks = 4,
  TripleRocks = 5,
  MovingRock = 6,
  InclinedRocks = 7,
  FlyingRock = 8,
  DiamondRocks = 9,
  Rockets = 10,
  Floor = 11,
};

// "single_rocks", "floor", ...
const char* AnalyticsName(ObstacleType type);

struct StageData {
  uint32_t score = 0;  // completes the stage
  float speedMultiplier = 1;
};

// Walks the stages in order: at most one passed per call.
class StageProgress {
 public:
  explicit StageProgress(std::vector<StageData> stages) : _stages(std::move(stages)) {}
  // The progress towards the next stage, and the stage passed by this score, if any.
  struct Step {
    float progress = 0;
    std::optional<StageData> passed;
  };
  std::optional<Step> Update(uint32_t score);

 private:
  std::vector<StageData> _stages;
  size_t _next = 0;
  uint32_t _previousStageScore = 0;
};

struct ScoreBonusLevel {
  float timeSeconds = 0;
  uint32_t score = 0;
};
// The points of the last level reached after `elapsedSeconds` of play, none before the first.
std::optional<uint32_t> ScoreBonusAt(const std::vector<ScoreBonusLevel>& levels, double elapsedSeconds);

struct Difficulty {
  float obstaclesXDistance = 6, obstaclesXMinDistance = 3, obstaclesXDistanceChange = 0.05f;
  float obstaclesYDistance = 4, obstaclesYMinDistance = 2.5f, obstaclesYDistanceChange = -0.01f;
  float obstaclesMovementSpeed = 1, obstaclesMovementMaxSpeed = 3, obstaclesMovementSpeedChange = 0.02f;

  float Spacing(float t) const;
  float ColumnGap(float t) const;
  float MovementSpeed(float t) const;
};

// Which template comes next: `seasonLength` ordinary ones, then one money pattern, and so
// on; the first season draws from its own list; an ordinary template never follows itself.
// Lists hold the templates' required stages; the result names a list and an index in it.
class ObstacleSeasons {
 public:
  enum class List { FirstSeason, Obstacles, MoneyPatterns };
  struct Pick {
    List list;
    size_t index;
  };
  using RandomBelow = std::function<size_t(size_t bound)>;

  ObstacleSeasons(std::vector<int32_t> firstSeason, std::vector<int32_t> obstacles, std::vector<int32_t> moneyPatterns,
                  int32_t seasonLength)
      : _lists{std::move(firstSeason), std::move(obstacles), std::move(moneyPatterns)}, _seasonLength(seasonLength) {}

  // None when no template is allowed (the data must avoid it).
  std::optional<Pick> Next(int32_t currentStage, const RandomBelow& random);
  int32_t CurrentSeason() const { return _currentSeason; }

 private:
  std::vector<int32_t> _lists[3];
  int32_t _seasonLength;
  int32_t _currentSeason = 0;
  int32_t _currentSeasonSpawnedObstaclesCount = 0;
  std::optional<Pick> _last;
};

}  // namespace Vornek::Quintar::UfoRush
