// The fuel (drain, warning, refill, end), the fuel cans and boost pick-ups on their spots,
// the weighted pick of a boost type, and the timed boosts with their two slots.
#include <gtest/gtest.h>

#include <map>

#include "BattleCityTestSupport.h"
#include "app/games/battle_city/core/RandomWithChance.h"

namespace {

using namespace BattleCityTest;
using Boosts::BoostType;

// Tests the fuel alone, then the weighted pick as a plain function, then both inside a running
// world. The probe ticks a Fuel object by hand and notes the tick at which its callbacks fire, so
// the expectations are tick numbers and not clock times. The world tests build a Game from small
// assets, let the tank hatch, step past the configured intervals and read back the map, the
// manager and the recorder. The callbacks capture the probe's address, so a probe must stay where
// it was built.
struct FuelProbe {
  explicit FuelProbe(float drainPerSecond, float stageDrain = 0) {
    // The members are built before this body runs, so fuel already exists when the drain is
    // written; the tests rely on it reading config afresh at each tick.
    config.DecreasedPercentPerSecond = drainPerSecond;
    states.states = {{"stage1", MakeStage(0, 0, {}, 1, stageDrain)}};
    fuel.OnFuelCritLevel = [this] { warnings.push_back(ticks); };
    fuel.OnFuelEnd = [this] { ends.push_back(ticks); };
  }
  void Tick(GameState state = GameState::PLAYING) {
    // The bool adds 1 for a playing tick only, and before the call, so a callback fired inside the
    // first playing tick records 1.
    ticks += state == GameState::PLAYING;
    fuel.Tick("stage1", state);
  }
  // config and states must stay declared above fuel, since members are built in that order and
  // fuel is built from both.
  FuelConfig config;
  StatesConfig states;
  Fuel fuel{config, states};
  int ticks = 0;
  std::vector<int> warnings, ends;
};

TEST(BattleCityFuelTest, DrainsOnlyWhilePlayingWarnsOnceAndEndsAtZero) {
  FuelProbe probe(0.01f, 0.01f);  // 2 of 100 a second
  probe.Tick(GameState::PREPARE);
  probe.Tick(GameState::PAUSE);
  EXPECT_FLOAT_EQ(probe.fuel.FuelLevel(), 100);
  for (int i = 0; i < 52; ++i) probe.Tick();
  // At 2 a tick the level is 30 after 35 ticks and 28 after 36, so the warning comes below 30, not
  // at it.
  EXPECT_EQ(probe.warnings, std::vector<int>{36});
  EXPECT_EQ(probe.ends, (std::vector<int>{50, 51, 52}));  // on every tick at 0
  EXPECT_FLOAT_EQ(probe.fuel.FuelLevel(), 0);
}

TEST(BattleCityFuelTest, ARefillReArmsTheWarningOnlyAboveTheCriticalLevel) {
  // From 20, a recovery of 0.1 lands on exactly 30 and 0.11 on 31. The slower drain then takes
  // them to 28 and 29, and just the second warns again.
  for (auto [recovery, rearmed] : {std::pair{0.1f, false}, std::pair{0.11f, true}}) {
    FuelProbe probe(0.8f);
    probe.config.RecoveryPercent = recovery;
    probe.Tick();  // 100 -> 20, warned
    probe.fuel.RecoveryFuel();
    probe.config.DecreasedPercentPerSecond = 0.02f;
    probe.Tick();
    EXPECT_EQ(probe.warnings.size(), rearmed ? 2u : 1u) << recovery;
  }
  FuelProbe full(0.1f);
  full.fuel.RecoveryFuel();
  EXPECT_FLOAT_EQ(full.fuel.FuelLevel(), 100);  // never above a full tank
}

TEST(BattleCityBoostPickTest, ChancesFollowTheWeightsOfTheTypesBelowTheirLimit) {
  // With LIFE filtered out the weights left add up to 4, which gives shares of 1/4, 1/4 and 2/4.
  const std::vector<std::pair<BoostType, int>> chances{
      {BoostType::STONE, 1}, {BoostType::SHIELD, 1}, {BoostType::LIFE, 5}, {BoostType::SPEED_SHOOT, 2}};
  SeededRandom random(3);
  std::map<BoostType, int> picks;
  // Enough draws that 0.01 is about four standard deviations of the 0.5 share, and the fixed seed
  // keeps the result repeatable.
  constexpr int draws = 40000;
  for (int i = 0; i < draws; ++i)
    ++picks[Utils::RandomWithChance::CalculateRandomWithChanceCount(
        chances, BoostType::SPEED_SHOOT, [](BoostType t) { return t != BoostType::LIFE; }, random)];
  EXPECT_EQ(picks[BoostType::LIFE], 0);
  EXPECT_NEAR(picks[BoostType::STONE] / double(draws), 0.25, 0.01);
  EXPECT_NEAR(picks[BoostType::SHIELD] / double(draws), 0.25, 0.01);
  EXPECT_NEAR(picks[BoostType::SPEED_SHOOT] / double(draws), 0.5, 0.01);
  // Nothing passes: the default, though the filter rejects it.
  EXPECT_EQ(Utils::RandomWithChance::CalculateRandomWithChanceCount(
                chances, BoostType::SPEED_SHOOT, [](BoostType) { return false; }, random),
            BoostType::SPEED_SHOOT);
}

// A map with a boost spot at (0, 0) and a fuel spot at (0, 2), the player's tank parked
// below them; driving up collects both.
void ParkBelowTheSpots(Game& game) {
  // Hatching comes first, because until then the field has no player tank to move.
  game.StartAndHatch();
  game.world.MutableField().Player()->position = {0, -2};
}

BattleCityAssets PickupAssets() {
  auto rows = OpenRows();
  // Column c is x = c - 6 and row r is y = 6 - r, so these two are (0, 0) and (0, 2).
  rows[6][6] = '5';
  rows[4][6] = '6';
  auto assets = SmallAssets(rows);
  assets.boosts.GenerationProbability = {{BoostType::LIFE, 1}};
  assets.boosts.MaxSpawnedBoosters = 1;
  assets.boosts.RespawnIntervalPerSec = 2;
  assets.fuel.CreateLimit = 1;
  assets.fuel.CreationInterval = 3;
  assets.fuel.DecreasedPercentPerSecond = 0.1f;
  assets.player->ShootLimit = 0;
  return assets;
}

TEST(BattleCityPickupTest, CansAndPickupsComeOnTheirSpotsAndAreCollectedByDriving) {
  Game game(PickupAssets());
  ParkBelowTheSpots(game);
  // With the 0.8 s of hatching this makes 3.3 s, past both the boost's interval of 2 s and the
  // can's of 3 s.
  game.Run(2.5);
  const Item* life = game.ItemAt(ItemKind::LifePickup, {0, 0});
  ASSERT_NE(life, nullptr);
  EXPECT_TRUE(game.world.Map().BoostersPositions().empty());
  EXPECT_EQ(game.world.Map().GetBoostGeneration()->GeneratedCount(BoostType::LIFE), 1);
  ASSERT_NE(game.ItemAt(ItemKind::Fuel, {0, 2}), nullptr);
  const float before = game.world.Manager().GetFuel().FuelLevel();
  game.world.SetPadDirection({0, 1});
  // At speed 3 the tank covers 4.5 units from y = -2, enough to cross both spots. The can gives
  // back half a tank, more than the 10 a second lost on the way.
  game.Run(1.5);
  EXPECT_EQ(game.world.Manager().lifeValue, 3u);
  EXPECT_EQ(game.recorder.Count(Sound::ItemHeart), 1u);
  EXPECT_EQ(game.recorder.Count(Sound::ItemFuel), 1u);
  EXPECT_GT(game.world.Manager().GetFuel().FuelLevel(), before);
  EXPECT_EQ(game.world.Map().BoostersPositions().size(), 1u);  // the spots are free again
  EXPECT_EQ(game.world.Map().FuelsPositions().size(), 1u);
  EXPECT_EQ(game.world.Map().GetBoostGeneration()->CurrentSpawnedBoosters(), 0u);
  EXPECT_EQ(game.world.Map().GetFuelCreation()->CreateCount(), 0);
  game.world.SetPadDirection({});
  game.Run(0.5);
  EXPECT_EQ(game.CountOf(ItemKind::LifePickup), 0u);  // faded out and gone
}

TEST(BattleCityPickupTest, NoFreeSpotPlacesNothingAndCountsNothing) {
  auto assets = SmallAssets();  // no spots at all
  assets.boosts.MaxSpawnedBoosters = 2;
  assets.boosts.RespawnIntervalPerSec = 1;
  assets.fuel.CreateLimit = 2;
  assets.fuel.CreationInterval = 1;
  Game game(assets);
  game.StartAndHatch();
  EXPECT_NO_THROW(game.Run(5));
  // A failed placement must leave the counters at 0, or they would report items that are not on
  // the field.
  for (auto type : Boosts::ALL_BOOSTS) EXPECT_EQ(game.world.Map().GetBoostGeneration()->GeneratedCount(type), 0);
  EXPECT_EQ(game.world.Map().GetBoostGeneration()->CurrentSpawnedBoosters(), 0u);
  EXPECT_EQ(game.world.Map().GetFuelCreation()->CreateCount(), 0);
}

TEST(BattleCityBoostTest, AThirdTypeEndsTheFirstActiveOneAndTakesItsSlot) {
  Game game(SmallAssets());
  game.StartAndHatch();
  auto& manager = game.world.MutableManager();
  manager.CollectBoost(BoostType::STONE);
  game.Run(1);
  manager.CollectBoost(BoostType::SHIELD);
  EXPECT_EQ(game.CountOf(ItemKind::Barrier), 5u);
  manager.CollectBoost(BoostType::SPEED_SHOOT);
  // The active list runs from oldest to newest, while the slots keep their places: the new boost
  // sits in slot 0, which the stone left, and the shield stays in slot 1.
  EXPECT_EQ(manager.ActiveBoosts(), (std::vector<BoostType>{BoostType::SHIELD, BoostType::SPEED_SHOOT}));
  EXPECT_EQ(game.CountOf(ItemKind::Barrier), 0u);  // the stone ended at once
  EXPECT_EQ(game.CountOf(ItemKind::Wall), 5u);
  EXPECT_FLOAT_EQ(manager.GetPlayerConfig().ShootInterval, 0.2f);
  // Held by reference, so the last check below sees the slots as they are after the run.
  const auto& slots = manager.GetBoostUI().Slots();
  EXPECT_TRUE(slots[0].shown && slots[1].shown);
  EXPECT_EQ(slots[0].Type, BoostType::SPEED_SHOOT);
  EXPECT_EQ(slots[1].Type, BoostType::SHIELD);
  // The shield and the fast fire were taken at the same moment, so their 5 s end together.
  game.Run(5.1);
  EXPECT_TRUE(manager.ActiveBoosts().empty());
  EXPECT_FLOAT_EQ(manager.GetPlayerConfig().ShootInterval, 0.5f);
  EXPECT_EQ(manager.GetPlayerConfig().ShieldCount, 0);
  EXPECT_FALSE(slots[0].shown || slots[1].shown);
}

TEST(BattleCityBoostTest, TakingAShieldAgainRestartsItsTimeInTheSameSlot) {
  Game game(SmallAssets());
  game.StartAndHatch();
  auto& manager = game.world.MutableManager();
  manager.CollectBoost(BoostType::SHIELD);
  game.Run(3);
  manager.CollectBoost(BoostType::SHIELD);
  EXPECT_EQ(manager.ActiveBoosts(), std::vector<BoostType>{BoostType::SHIELD});
  EXPECT_TRUE(manager.GetBoostUI().fistBoosterSlot().shown);
  EXPECT_FALSE(manager.GetBoostUI().secondBoosterSlot().shown);
  game.Run(4);
  // The count is 1 and not 2: taking the shield again renews the time without adding a second hit.
  EXPECT_EQ(manager.GetPlayerConfig().ShieldCount, 1);  // 7 s after the first, 4 after the second
  game.Run(1.1);
  EXPECT_EQ(manager.GetPlayerConfig().ShieldCount, 0);
  EXPECT_TRUE(manager.ActiveBoosts().empty());
}

TEST(BattleCityBoostTest, APauseHoldsTheBoostsTimeAndItsBar) {
  Game game(SmallAssets());
  game.StartAndHatch();
  auto& manager = game.world.MutableManager();
  manager.CollectBoost(BoostType::SPEED_SHOOT);
  game.Run(2);
  const float fill = manager.GetBoostUI().fistBoosterSlot().fill;
  // 2 of 5 s are used, so the bar shows the 3/5 still left.
  EXPECT_NEAR(fill, 0.6, 0.01);
  manager.UpdatePause(true);
  game.Run(10);
  EXPECT_FLOAT_EQ(manager.GetBoostUI().fistBoosterSlot().fill, fill);
  EXPECT_FLOAT_EQ(manager.GetPlayerConfig().ShootInterval, 0.2f);
  manager.UpdatePause(false);
  // The 10 s of pause do not count: 2 + 2.9 = 4.9 s is just short of the end, and the 0.2 s after
  // it goes past 5.
  game.Run(2.9);
  EXPECT_FLOAT_EQ(manager.GetPlayerConfig().ShootInterval, 0.2f);
  game.Run(0.2);
  EXPECT_FLOAT_EQ(manager.GetPlayerConfig().ShootInterval, 0.5f);
}

TEST(BattleCityBoostTest, TheEndOfTheGamePutsThePlayerAssetBack) {
  auto assets = SmallAssets();
  // The assets hold the player's values through a pointer, so copies of the assets share them and
  // a boost's change shows here too.
  auto player = assets.player;
  {
    // The inner scope matters: it is the destruction of the game, with both boosts still running,
    // that must restore the shared values.
    Game game(assets);
    game.StartAndHatch();
    game.world.MutableManager().CollectBoost(BoostType::SPEED_SHOOT);
    game.world.MutableManager().CollectBoost(BoostType::SHIELD);
    EXPECT_FLOAT_EQ(player->ShootInterval, 0.2f);
    EXPECT_EQ(player->ShieldCount, 1);
  }
  EXPECT_FLOAT_EQ(player->ShootInterval, 0.5f);
  EXPECT_EQ(player->ShieldCount, 0);
}

}  // namespace
