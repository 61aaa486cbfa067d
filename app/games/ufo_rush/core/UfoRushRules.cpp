/*
 * Works out stage progress, the time bonus, the difficulty curves and the obstacle order from
 * plain numbers given by the caller. StageProgress and ObstacleSeasons keep state, so their
 * answers depend on earlier calls; the other functions depend only on their arguments and the
 * tuning fields. Randomness comes in as a function, so a fixed one makes the obstacle order
 * repeatable.
 */
#include "app/games/ufo_rush/core/UfoRushRules.h"

#include <algorithm>

namespace Vornek::Quintar::UfoRush {

const char* AnalyticsName(ObstacleType type) {
  switch (type) {
    case ObstacleType::NoObstacle: return "no_obstacle";
    case ObstacleType::SingleRock: return "single_rocks";
    case ObstacleType::SingleWithDynamicRock: return "single_with_dynamic_rocks";
    case ObstacleType::Rocks: return "rocks";
    case ObstacleType::DoubleRocks: return "double_rocks";
    case ObstacleType::TripleRocks: return "triple_rocks";
    case ObstacleType::MovingRock: return "moving_rocks";
    case ObstacleType::InclinedRocks: return "inclined_rocks";
    case ObstacleType::FlyingRock: return "flying_rock";
    case ObstacleType::DiamondRocks: return "diamond_rocks";
    case ObstacleType::Rockets: return "rockets";
    case ObstacleType::Floor: return "floor";
  }
  return "no_obstacle";
}

std::optional<StageProgress::Step> StageProgress::Update(uint32_t score) {
  if (_next >= _stages.size()) return std::nullopt;
  const StageData& next = _stages[_next];
  Step step;
  // Converted before subtracting, because unsigned values would wrap if a stage's score were below
  // the previous one. From 100 to 300, a score of 150 gives 50 / 200 = 0.25.
  const float span = static_cast<float>(next.score) - static_cast<float>(_previousStageScore);
  step.progress = span > 0 ? (static_cast<float>(score) - static_cast<float>(_previousStageScore)) / span : 0;
  if (score < next.score) return step;
  // The bar restarts at 0 even if the score already reaches into the next stage; the next call
  // deals with that one.
  step.progress = 0;
  step.passed = next;
  _previousStageScore = next.score;
  ++_next;
  return step;
}

std::optional<uint32_t> ScoreBonusAt(const std::vector<ScoreBonusLevel>& levels, double elapsedSeconds) {
  std::optional<uint32_t> found;
  for (const auto& level : levels) {
    // Stops at the first later level, so the list must be sorted by time: with levels at 10 and 20
    // seconds, 15 gives the first.
    if (level.timeSeconds > elapsedSeconds) break;
    found = level.score;
  }
  return found;
}

// With the defaults it falls from 6 by 0.05 a second and stays at 3 from t = 60.
float Difficulty::Spacing(float t) const {
  return std::max(obstaclesXMinDistance, obstaclesXDistance - obstaclesXDistanceChange * t);
}
// The default change is negative, so the gap shrinks from 4 to its floor of 2.5 at t = 150.
float Difficulty::ColumnGap(float t) const {
  return std::max(obstaclesYMinDistance, obstaclesYDistance + obstaclesYDistanceChange * t);
}
// By default 1 + 0.02 * t reaches the cap of 3 at t = 100.
float Difficulty::MovementSpeed(float t) const {
  return std::min(obstaclesMovementSpeed + obstaclesMovementSpeedChange * t, obstaclesMovementMaxSpeed);
}

std::optional<ObstacleSeasons::Pick> ObstacleSeasons::Next(int32_t currentStage, const RandomBelow& random) {
  List list;
  bool ordinary = true;
  // With a length of 5, calls 1 to 5 draw ordinary templates; call 6 opens the next season with a
  // money pattern, which does not count towards its length.
  if (_currentSeasonSpawnedObstaclesCount == _seasonLength) {
    ++_currentSeason;
    _currentSeasonSpawnedObstaclesCount = 0;
    list = List::MoneyPatterns;
    ordinary = false;
  } else {
    list = _currentSeason == 0 ? List::FirstSeason : List::Obstacles;
  }
  const auto& templates = _lists[static_cast<int>(list)];
  std::vector<size_t> candidates;
  for (size_t i = 0; i < templates.size(); ++i) {
    if (templates[i] > currentStage) continue;
    if (ordinary && _last && _last->list == list && _last->index == i) continue;
    candidates.push_back(i);
  }
  // Counted even when no template qualifies, so the money pattern still comes round.
  if (ordinary) ++_currentSeasonSpawnedObstaclesCount;
  if (candidates.empty()) return std::nullopt;
  Pick pick{list, candidates[random(candidates.size())]};
  // Money patterns are remembered too, so the ordinary template drawn before one may come again
  // right after it.
  _last = pick;
  return pick;
}

}  // namespace Vornek::Quintar::UfoRush
