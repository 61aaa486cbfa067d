/*
 * Checks the side-scroller's rules as plain calculations: which obstacle template comes next, when
 * a stage is passed, and how the time bonus and difficulty follow from their inputs.
 * ObstacleSeasons and StageProgress keep state between calls, so their tests make calls in
 * sequence and compare the results; the other rules depend on their arguments alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/games/ufo_rush/core/UfoRushRules.h"

namespace {

using namespace Vornek::Quintar::UfoRush;
using List = ObstacleSeasons::List;

TEST(ObstacleSeasons, SeasonsOfOrdinaryTemplatesThenOneMoneyPattern) {
  // Each number is the stage a template needs, and the final 3 is how many ordinary templates make
  // up a season.
  ObstacleSeasons seasons({0, 0}, {0, 0, 5}, {0}, 3);
  size_t draw = 0;
  auto random = [&draw](size_t bound) { return draw++ % bound; };
  std::vector<List> lists;
  std::optional<ObstacleSeasons::Pick> previous;
  for (int i = 0; i < 8; ++i) {
    auto pick = seasons.Next(0, random);
    ASSERT_TRUE(pick);
    lists.push_back(pick->list);
    if (pick->list != List::MoneyPatterns && previous && previous->list == pick->list) {
      EXPECT_NE(previous->index, pick->index) << i;  // an ordinary template never follows itself
    }
    if (pick->list == List::Obstacles) {
      EXPECT_NE(pick->index, 2u);  // needs stage 5
    }
    previous = pick;
  }
  EXPECT_EQ(lists, (std::vector<List>{List::FirstSeason, List::FirstSeason, List::FirstSeason, List::MoneyPatterns,
                                      List::Obstacles, List::Obstacles, List::Obstacles, List::MoneyPatterns}));
  // Eight picks are two full rounds of three templates and one money pattern.
  EXPECT_EQ(seasons.CurrentSeason(), 2);
}

TEST(ObstacleSeasons, EveryCandidateCanBeDrawnAndNoneAllowedIsNoPick) {
  // A season length of 100 keeps the picks in the first list, the only one with templates.
  ObstacleSeasons seasons({0, 0, 0}, {}, {}, 100);
  std::vector<size_t> seen;
  for (size_t forced : {2u, 0u, 1u}) seen.push_back(seasons.Next(0, [forced](size_t bound) { return forced % bound; })->index);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[0], seen[1]);
  // The sole template needs stage 4, so stage 0 leaves no candidate and the result is empty.
  ObstacleSeasons locked({4}, {}, {}, 3);
  EXPECT_FALSE(locked.Next(0, [](size_t) { return size_t{0}; }));
}

TEST(StageProgress, OneStagePerUpdateWithProgressBetween) {
  StageProgress stages({{100, 1.2f}, {200, 1.5f}});
  // Halfway from 0 to the first stage's score of 100.
  EXPECT_FLOAT_EQ(stages.Update(50)->progress, 0.5f);
  auto first = stages.Update(250);  // past both: one now, the next on the next update
  ASSERT_TRUE(first->passed);
  EXPECT_FLOAT_EQ(first->passed->speedMultiplier, 1.2f);
  EXPECT_FLOAT_EQ(first->progress, 0);
  auto second = stages.Update(250);
  ASSERT_TRUE(second->passed);
  EXPECT_EQ(second->passed->score, 200u);
  EXPECT_FALSE(stages.Update(1000));  // no stage left
}

TEST(UfoRushRules, TimeBonusAndDifficultyLimits) {
  const std::vector<ScoreBonusLevel> levels{{5, 1}, {30, 2}, {60, 3}};
  EXPECT_EQ(ScoreBonusAt(levels, 4.9), std::nullopt);
  // A level begins at exactly its time; before the first there is no bonus, and after the last its
  // bonus stays.
  EXPECT_EQ(ScoreBonusAt(levels, 5), 1u);
  EXPECT_EQ(ScoreBonusAt(levels, 59), 2u);
  EXPECT_EQ(ScoreBonusAt(levels, 600), 3u);
  Difficulty d;
  EXPECT_FLOAT_EQ(d.Spacing(0), d.obstaclesXDistance);
  // Huge inputs show the limits: spacing and gap stop at their minimum, speed at its maximum.
  EXPECT_FLOAT_EQ(d.Spacing(1e6f), d.obstaclesXMinDistance);
  EXPECT_FLOAT_EQ(d.MovementSpeed(1e6f), d.obstaclesMovementMaxSpeed);
  EXPECT_FLOAT_EQ(d.ColumnGap(1e6f), d.obstaclesYMinDistance);
  EXPECT_STREQ(AnalyticsName(ObstacleType::SingleWithDynamicRock), "single_with_dynamic_rocks");
  EXPECT_STREQ(AnalyticsName(ObstacleType::Floor), "floor");
}

}  // namespace
