// The play: lives and the respawn, the shield, automatic fire while standing still, stages
// reached by score, the three ways to lose with their bonuses, pause and the host's end.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleCityTestSupport.h"

namespace {

using namespace BattleCityTest;

// Drives a whole world through play and its endings, mostly by calling combat and the manager
// directly instead of waiting for real hits. After each action the test steps the clock and reads
// the state, the lives and what the recorder logged. A lost game goes from the defeat to a pop-up,
// and only when that pop-up reports back are the bonuses added and the finish sent; the host's end
// skips the pop-up. Lives are spent by the respawn, not by the death.
TEST(BattleCityPlayTest, ThirdDeathEndsTheGameAndEachRespawnTakesTheDelayAndTheSpawn) {
  Game game(SmallAssets());
  game.StartAndHatch();
  auto& combat = game.world.MutableCombat();
  for (int death = 1; death <= 2; ++death) {
    combat.Die(game.Player()->id);
    EXPECT_EQ(game.Player(), nullptr);
    // The two checks bracket the respawn between 1.38 and 1.44 s after the death, so a change to
    // the delay or to the hatching time fails here.
    game.Run(1.38);
    EXPECT_EQ(game.Player(), nullptr) << death;
    game.Run(0.06);
    ASSERT_NE(game.Player(), nullptr) << death;
    EXPECT_EQ(game.Player()->position, (Vec2{-2, -6}));
    EXPECT_EQ(game.world.Manager().lifeValue, static_cast<unsigned>(2 - death));
  }
  combat.Die(game.Player()->id);
  // The recorder answers the pop-up at once, so the bonuses and the finish have already happened
  // when this returns.
  game.Run(1);
  EXPECT_EQ(game.recorder.popups, std::vector<std::string>{"YOU ARE DESTROYED"});
  EXPECT_EQ(game.world.Manager().CurrentGameState(), GameState::GAME_OVER);
  EXPECT_EQ(game.recorder.finishes, 1);
  // Stage bonus and the standing heart, no lives left to count.
  EXPECT_EQ(game.recorder.points, (std::vector<uint32_t>{5, 70}));
  EXPECT_EQ(game.recorder.Count(Sound::PlayerTankSpawn), 3u);  // the first tank and two respawns
}

TEST(BattleCityPlayTest, AShieldTakesOneHitAndItsSlotStops) {
  Game game(SmallAssets());
  game.StartAndHatch();
  auto& manager = game.world.MutableManager();
  manager.CollectBoost(Boosts::BoostType::SHIELD);
  EXPECT_EQ(manager.GetPlayerConfig().ShieldCount, 1);
  EXPECT_TRUE(manager.GetBoostUI().fistBoosterSlot().shown);
  game.world.MutableCombat().Die(game.Player()->id);
  // Must be an ASSERT, as the second Die below reads the tank's id through this pointer.
  ASSERT_NE(game.Player(), nullptr);
  EXPECT_EQ(manager.GetPlayerConfig().ShieldCount, 0);
  EXPECT_EQ(manager.lifeValue, 2u);
  EXPECT_FALSE(manager.GetBoostUI().fistBoosterSlot().shown);
  game.world.MutableCombat().Die(game.Player()->id);
  EXPECT_EQ(game.Player(), nullptr);
}

TEST(BattleCityPlayTest, AMovingTankNeverFiresAndFiresAtOnceWhenItStops) {
  Game game(SmallAssets());
  game.StartAndHatch();
  game.world.MutableField().Player()->position = {0, 0};
  game.world.MutableField().bullets.clear();
  game.world.SetPadDirection({0, 1});
  game.Run(1);
  EXPECT_TRUE(game.world.Field().bullets.empty());
  // This counts from the start of the game, so it also shows that no shot was fired before the
  // drive.
  EXPECT_EQ(game.recorder.Count(Sound::PlayerTankShot), 0u);
  game.world.SetPadDirection({});
  // A single physics step without a frame update: the shot is fired and moved within that one
  // step, hence 0.55 in front of the tank plus 9 * 0.02 = 0.18 of flight.
  game.world.FixedStep(STEP);
  ASSERT_EQ(game.world.Field().bullets.size(), 1u);
  // A reference into the field, good only until the bullet is removed, so it is read before the
  // next run.
  const Bullet& bullet = game.world.Field().bullets.begin()->second;
  EXPECT_EQ(bullet.direction, Facing::Up);
  EXPECT_NEAR(bullet.position.y, game.Player()->position.y + 0.55f + 9 * STEP, 1e-4);  // and flew one step
  // One bullet at a time (ShootLimit 1): the next waits until this one is gone.
  game.Run(0.6);
  // The first bullet leaves from about y = 3.5 and is at the edge within the half second between
  // shots, so by now a second one is in the air.
  EXPECT_EQ(game.world.Field().bullets.size(), 1u);
  EXPECT_EQ(game.recorder.Count(Sound::PlayerTankShot), 2u);
  EXPECT_EQ(game.recorder.haptics.back(), Haptic::RIGID_IMPACT);
}

TEST(BattleCityPlayTest, PlayStartsAtTheLastStageBelowZeroElseStageOne) {
  auto assets = SmallAssets();
  Game plain(assets);
  EXPECT_EQ(plain.world.Manager().Stage(), "stage1");
  // Inserted in front so that the thresholds stay in rising order: -5, -1, 0, 100, 200.
  assets.states.states.insert(assets.states.states.begin(), {"warmup", MakeStage(-5, 0, {}, 1)});
  assets.states.states.insert(assets.states.states.begin() + 1, {"drill", MakeStage(-1, 0, {}, 1)});
  assets.score.CompleteStateBonus["drill"] = 1;
  Game early(assets);
  EXPECT_EQ(early.world.Manager().Stage(), "drill");
  EXPECT_EQ(early.world.Manager().NextScore(), 0);
  // The game has only been constructed here, so the starting stage is announced before StartGame.
  EXPECT_EQ(early.recorder.events[1], "stage drill");
}

TEST(BattleCityPlayTest, AKillPastTwoThresholdsAdvancesOneStage) {
  auto assets = SmallAssets();
  assets.score.KillEnemyBonus["light"] = 250;
  Game game(assets);
  game.StartAndHatch();
  const uint32_t enemy = game.PlaceEnemy({3, 3});
  game.world.MutableCombat().Die(enemy);
  EXPECT_EQ(game.world.Manager().PlayerScore(), 250);
  EXPECT_EQ(game.world.Manager().Stage(), "stage2");
  // 250 is already past stage3's 200, yet one kill moves on one stage, so the threshold left to
  // reach is lower than the score.
  EXPECT_EQ(game.world.Manager().NextScore(), 200);
  // The next kill scores with stage2's multiplier and moves on to the last stage.
  game.world.MutableCombat().Die(game.PlaceEnemy({3, 3}));
  // 250 + 250 * 2, with stage2's multiplier of 2.
  EXPECT_EQ(game.world.Manager().PlayerScore(), 750);
  EXPECT_EQ(game.world.Manager().Stage(), "stage3");
}

TEST(BattleCityPlayTest, OutOfFuelWithALifeAndTheHeartAddsEveryBonusSeparately) {
  auto assets = SmallAssets();
  // 50 of 100 a second, so the tank is empty after two ticks, within the 2.8 s run in all.
  assets.fuel.DecreasedPercentPerSecond = 0.5f;
  assets.player->ShootLimit = 0;
  Game game(assets);
  // Keeps the pop-up's callback back, so the test can look at the state between the defeat and the
  // finish.
  game.recorder.holdPopups = true;
  game.StartAndHatch();
  game.world.MutableManager().lifeValue = 1;
  game.Run(2);
  EXPECT_EQ(game.recorder.popups, std::vector<std::string>{"YOU\u2019RE OUT OF FUEL!"});
  EXPECT_EQ(game.recorder.finishes, 0);  // until the pop-up's animation ends
  EXPECT_TRUE(game.recorder.points.empty());
  // Plays the end of the animation: the stage's 5, one life at 50 and the base's 70 come as three
  // separate scores.
  game.recorder.pendingPopups.front()();
  EXPECT_EQ(game.recorder.points, (std::vector<uint32_t>{5, 50, 70}));
  EXPECT_EQ(game.recorder.finishes, 1);
  EXPECT_EQ(game.recorder.haptics.back(), Haptic::SUCCESS);
}

TEST(BattleCityPlayTest, TheHostsEndFinishesAtOnceWithTheBonusesAndEndsOnce) {
  Game game(SmallAssets());
  game.StartAndHatch();
  game.world.OnGameOverExternal();
  EXPECT_TRUE(game.recorder.popups.empty());
  EXPECT_EQ(game.recorder.finishes, 1);
  // Two lives are left, so the middle bonus is 2 * 50.
  EXPECT_EQ(game.recorder.points, (std::vector<uint32_t>{5, 100, 70}));
  game.world.OnGameOverExternal();
  game.world.MutableManager().DefeatGame(DeadReason::PLAYER_DEAD);
  EXPECT_EQ(game.recorder.finishes, 1);
}

TEST(BattleCityPlayTest, PauseOnlyWhilePlayingAndALateStartRevivesNothing) {
  Game game(SmallAssets());
  auto& manager = game.world.MutableManager();
  manager.UpdatePause(true);
  EXPECT_EQ(manager.CurrentGameState(), GameState::PREPARE);
  game.world.StartGame();
  manager.UpdatePause(true);
  EXPECT_EQ(manager.CurrentGameState(), GameState::PAUSE);
  // A second start during a pause must not act as a resume.
  game.world.StartGame();
  EXPECT_EQ(manager.CurrentGameState(), GameState::PAUSE);
  manager.UpdatePause(false);
  EXPECT_EQ(manager.CurrentGameState(), GameState::PLAYING);
  game.world.OnGameOverExternal();
  game.world.StartGame();
  manager.UpdatePause(false);
  EXPECT_EQ(manager.CurrentGameState(), GameState::GAME_OVER);
}

TEST(BattleCityPlayTest, NothingMovesBeforeTheStartButTheFirstTankHatches) {
  Game game(SmallAssets());
  game.Run(1);
  ASSERT_NE(game.Player(), nullptr);
  game.world.SetPadDirection({1, 0});
  game.Run(1);
  // The pad was held for a full second, which would be 3 units in play.
  EXPECT_EQ(game.Player()->position, (Vec2{-2, -6}));
  EXPECT_TRUE(game.world.Field().bullets.empty());
  EXPECT_EQ(game.recorder.Count(Sound::PlayerTankSpawn), 0u);  // it hatched before play
}

TEST(BattleCityPlayTest, ARespawnAfterTheEndDoesNotComeOrCostALife) {
  Game game(SmallAssets());
  game.StartAndHatch();
  game.world.MutableCombat().Die(game.Player()->id);
  game.Run(0.1);
  game.world.OnGameOverExternal();
  // Longer than the respawn of about 1.4 s, so it would have come by now if the end had not
  // stopped it.
  game.Run(2);
  EXPECT_EQ(game.Player(), nullptr);
  EXPECT_EQ(game.world.Manager().lifeValue, 2u);
}

TEST(BattleCityPadTest, KeepsTheLargerComponentOfTheUnitOffset) {
  struct Case {
    Vec2 current;
    Vec2 direction;
  };
  const float diagonal = 1 / std::sqrt(2.0f);
  // With 20 as the inner radius an offset of 10 gives no direction. (-30, 10) has length 31.6, so
  // x is -0.949 and y is dropped without stretching x back to 1. On an exact diagonal the vertical
  // part wins.
  for (const auto& c : {Case{{10, 0}, {0, 0}}, Case{{30, 0}, {1, 0}}, Case{{-30, 10}, {-30 / std::sqrt(1000.0f), 0}},
                        Case{{30, 30}, {0, diagonal}}, Case{{-30, -30}, {0, -diagonal}}, Case{{0, -200}, {0, -1}}}) {
    const auto pad = PadDirection::Evaluate({0, 0}, c.current, 20, 120);
    EXPECT_NEAR(pad.direction.x, c.direction.x, 1e-5) << c.current.x << "," << c.current.y;
    EXPECT_NEAR(pad.direction.y, c.direction.y, 1e-5) << c.current.x << "," << c.current.y;
  }
  // Past the outer radius the down point follows the finger.
  EXPECT_NEAR(PadDirection::Evaluate({0, 0}, {0, -200}, 20, 120).down.y, -80, 1e-4);
}

}  // namespace
