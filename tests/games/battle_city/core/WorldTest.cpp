// The battlefield: the map as the assets lay it out, tanks blocked by what stands in their
// way, bullets and what they hit, and the enemies' spawning under the stage's quotas.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleCityTestSupport.h"

namespace {

using namespace BattleCityTest;

// Builds worlds from small ASCII maps and checks what stands on the field, then puts tanks and
// bullets into it by hand and steps until they meet something. Placed enemies neither move nor
// shoot, so the outcome depends on the one contact under test. The spawn tests leave the enemies
// to the map instead and compare the living count with the stage's limit and quotas. Run times are
// chosen long enough for the event and short enough that nothing else interferes.
TEST(BattleCityMapTest, BuildsTheEdgeTheBaseAndTheTilesColumnByColumn) {
  auto rows = OpenRows();
  rows[0] = "1...........2";   // top row: brick at the top left, steel at the top right
  rows[12] = "3...........4";  // bottom row: water, grass
  // Placing this tile too would put two bricks on one cell, so the wall count below stays at 5 +
  // 1.
  rows[11][6] = '1';           // (0, -5): the base has it already
  Game game(SmallAssets(rows));

  // The edge is a ring one tile wide around the 13 by 13 field: 15 * 15 - 13 * 13 = 56.
  EXPECT_EQ(game.CountOf(ItemKind::Edge), 56u);
  EXPECT_EQ(game.CountOf(ItemKind::Wall), 5u + 1u);  // the base's five and the map's one
  EXPECT_EQ(game.CountOf(ItemKind::Barrier), 1u);    // the base's five wait, inactive
  EXPECT_EQ(game.CountOf(ItemKind::Barrier, false), 6u);
  EXPECT_NE(game.ItemAt(ItemKind::Wall, {-6, 6}), nullptr);
  EXPECT_NE(game.ItemAt(ItemKind::Barrier, {6, 6}), nullptr);
  EXPECT_NE(game.ItemAt(ItemKind::Water, {-6, -6}), nullptr);
  EXPECT_NE(game.ItemAt(ItemKind::Grass, {6, -6}), nullptr);
  ASSERT_NE(game.ItemAt(ItemKind::Heart, {0, -6}), nullptr);
  EXPECT_FALSE(game.ItemAt(ItemKind::Heart, {0, -6})->underMap);
  const Item* born = game.ItemAt(ItemKind::Born, {-2, -6});
  // No frame has run yet, so the player's spawn effect is already there when the world is built.
  ASSERT_NE(born, nullptr);
  EXPECT_TRUE(born->isPlayer);
  EXPECT_TRUE(game.world.Map().IsPositionIgnored({0, -5}));
  EXPECT_FALSE(game.world.Map().IsPositionIgnored({0, -4}));
}

TEST(BattleCityMapTest, SpotCodesPlaceNothingAndAreOfferedToThePickups) {
  auto rows = OpenRows();
  rows[2] = "5.5.5.5......";
  rows[4] = "6...6...6....";
  Game game(SmallAssets(rows));
  EXPECT_EQ(game.world.Map().BoostersPositions().size(), 4u);
  EXPECT_EQ(game.world.Map().FuelsPositions().size(), 3u);
  // x runs -6, -4, -2, 0 along this row, so index 1 is -4; row 2 is y = 4.
  EXPECT_EQ(game.world.Map().BoostersPositions()[1], (Vec2{-4, 4}));
  EXPECT_EQ(game.world.Map().FuelsPositions()[2], (Vec2{2, 2}));
  // The count includes inactive items, so the base gives 10: five bricks and the five barriers
  // waiting behind them.
  EXPECT_EQ(game.world.Field().items.size(), 56u + 10u + 2u);  // edge, base, born and heart only
}

TEST(BattleCityMapTest, AssetsThatCannotGiveAMapAreRefused) {
  auto badCode = SmallAssets();
  // A number with no tile behind it passes as data and is refused only when the world is built,
  // while a bad letter already fails in FromRows.
  badCode.maps.maps[0].blocksData[0] = 13;
  SeededRandom random(1);
  Recorder recorder;
  EXPECT_THROW(BattleCityWorld(badCode, random, recorder), std::out_of_range);
  auto noMaps = SmallAssets();
  noMaps.maps.maps.clear();
  EXPECT_THROW(BattleCityWorld(noMaps, random, recorder), std::out_of_range);
  auto noSpawn = SmallAssets();
  noSpawn.map._enemySpawnArea.clear();
  EXPECT_THROW(BattleCityWorld(noSpawn, random, recorder), BattleCityConfigError);
  auto rows = OpenRows();
  rows[3][3] = 'x';
  EXPECT_THROW(MapData::FromRows(rows), BattleCityConfigError);
}

TEST(BattleCityStatesTest, NextStagesAndTheLastOne) {
  auto assets = SmallAssets();
  auto& states = assets.states;
  // No world is built here, so the test has to prepare the states itself before asking for a next
  // stage.
  states.Init();
  EXPECT_EQ(states.FindNextState("stage1").first, "stage2");
  EXPECT_EQ(states.FindNextScoreNeeded("stage1"), 100);
  // The last stage is its own successor and gives its own threshold, so a caller needs no special
  // case for the end.
  EXPECT_EQ(states.FindNextState("stage3").first, "stage3");
  EXPECT_EQ(states.FindNextScoreNeeded("stage3"), 200);
  EXPECT_TRUE(states.IsLast("stage3"));
  EXPECT_FALSE(states.IsLast("stage2"));
  EXPECT_THROW(states.At("stage9"), BattleCityConfigError);
}

TEST(BattleCityTankTest, StopsFlushAgainstAWallAndKeepsToTheHorizontalRange) {
  auto rows = OpenRows();
  rows[4][1] = '2';  // steel at (-5, 2)
  auto assets = SmallAssets(rows);
  // The right end is exclusive: with {-4, 5} the tank's centre may go from -4 to 4, just as the
  // usual {-6, 7} covers the 13 columns.
  assets.map.HorizontalRange = {-4, 5};
  Game game(assets);
  game.StartAndHatch();
  game.world.MutableField().Player()->position = {0, 0};
  game.world.SetPadDirection({-1, 0});
  game.Run(2);
  // One step is 3 * 0.02 = 0.06, the furthest the tank can overshoot before it is stopped; the
  // tolerance is just above that.
  EXPECT_NEAR(game.Player()->position.x, -4, 0.061);  // it stops once past the range's left limit
  EXPECT_LE(game.Player()->position.x, -4);
  EXPECT_EQ(game.Player()->facing, Facing::Left);
  game.world.SetPadDirection({1, 0});
  game.Run(4);
  EXPECT_NEAR(game.Player()->position.x, 4, 0.061);
  EXPECT_GE(game.Player()->position.x, 4);
  EXPECT_EQ(game.Player()->facing, Facing::Right);
  // This column lies outside the range, but the limit concerns sideways driving only: the tank
  // still moves up and is not pulled back in.
  game.world.MutableField().Player()->position = {-5, -3};
  game.world.SetPadDirection({0, 1});
  game.Run(3);
  // The steel's lower face is at 2 - 0.5 = 1.5, and the centre stops half a tank below it.
  EXPECT_NEAR(game.Player()->position.y, 2 - 0.5 - Battlefield::TANK_SIZE / 2, 1e-4);
  EXPECT_FLOAT_EQ(game.Player()->position.x, -5);
}

// One row of the contact table: who fired, what is in the way, and what should be left of the
// target, the bullet and the explosion afterwards.
struct ContactCase {
  const char* name;
  bool isPlayerBullet;
  ItemKind target;
  bool targetStays;
  bool bulletStays;
  bool explodes;
};

class BattleCityBulletTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(BattleCityBulletTest, ActsOnWhatItHitsByItsTag) {
  const auto& c = GetParam();
  auto rows = OpenRows();
  // Turns the enum value into a map code, '1' for 0 and so on, so the first four item kinds must
  // keep the order of the codes 1 to 4.
  rows[3][6] = static_cast<char>('1' + static_cast<int>(c.target));  // (0, 3)
  Game game(SmallAssets(rows));
  game.StartAndHatch();
  game.PlaceBullet({0, 1}, Facing::Up, c.isPlayerBullet);
  // Long enough to reach the tile, yet short enough that a bullet passing over water or grass is
  // still in flight and has not met the edge.
  game.Run(0.4);
  const Item* target = game.ItemAt(c.target, {0, 3});
  EXPECT_EQ(target != nullptr, c.targetStays);
  EXPECT_EQ(game.world.Field().bullets.size(), c.bulletStays ? 1u : 0u);
  bool exploded = false;
  // Looks for the kind instead of counting, as other effects may be on the field too.
  for (const auto& [id, effect] : game.world.Field().effects) exploded |= effect.kind == EffectKind::Explode;
  EXPECT_EQ(exploded, c.explodes);
}

// The last argument turns each case's name into the test's suffix. GoogleTest wants these unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, BattleCityBulletTest,
                         ::testing::Values(ContactCase{"PlayerBreaksBrick", true, ItemKind::Wall, false, false, true},
                                           ContactCase{"EnemyBreaksBrick", false, ItemKind::Wall, false, false, true},
                                           ContactCase{"SteelStays", true, ItemKind::Barrier, true, false, true},
                                           ContactCase{"WaterLetsItPass", true, ItemKind::Water, true, true, false},
                                           ContactCase{"GrassLetsItPass", false, ItemKind::Grass, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BattleCityBulletTest, HeartStopsOnlyEnemyBullets) {
  Game game(SmallAssets());
  game.StartAndHatch();
  game.PlaceBullet({0, -4}, Facing::Down, true);
  game.Run(0.1);
  EXPECT_FALSE(game.ItemAt(ItemKind::Heart, {0, -6})->dead);
  game.world.MutableField().bullets.clear();
  game.world.MutableMap().StopDefenceBase();
  // The brick in front of the heart would take the bullet, so it is removed first.
  game.world.MutableField().items.erase(game.world.Map().WallsInBase()[4]);  // (0, -5): open the way
  game.PlaceBullet({0, -4}, Facing::Down, false);
  game.Run(0.3);
  EXPECT_TRUE(game.ItemAt(ItemKind::Heart, {0, -6})->dead);
  // The loss of the heart ends the game at once, though the player still has both lives.
  EXPECT_EQ(game.world.Manager().CurrentGameState(), GameState::GAME_OVER);
  EXPECT_EQ(game.recorder.popups, std::vector<std::string>{"YOUR BASE IS DESTROYED"});
}

TEST(BattleCityBulletTest, TheEdgeStopsEveryBullet) {
  Game game(SmallAssets());
  game.StartAndHatch();
  game.PlaceBullet({3, 5}, Facing::Up, true);
  game.PlaceBullet({5, 3}, Facing::Right, false);
  game.Run(0.5);
  EXPECT_TRUE(game.world.Field().bullets.empty());
  // One explosion for each bullet, and the ring itself stays whole.
  EXPECT_EQ(game.world.Field().effects.size(), 2u);
  EXPECT_EQ(game.CountOf(ItemKind::Edge), 56u);
}

TEST(BattleCityBulletTest, BulletsThatMeetBothGoWithoutExplosion) {
  Game game(SmallAssets());
  game.StartAndHatch();
  game.PlaceBullet({0, 0}, Facing::Up, true);
  // They fly towards each other in the same column over empty ground, so there is nothing else for
  // them to hit.
  game.PlaceBullet({0, 3}, Facing::Down, false);
  game.Run(0.3);
  EXPECT_TRUE(game.world.Field().bullets.empty());
  EXPECT_TRUE(game.world.Field().effects.empty());
}

TEST(BattleCityBulletTest, TanksAreHitOnlyByTheOtherSide) {
  Game game(SmallAssets());
  game.StartAndHatch();
  const uint32_t enemy = game.PlaceEnemy({3, 3});
  game.PlaceBullet({3, 1}, Facing::Up, false);  // an enemy's bullet: gone, the enemy stays
  game.Run(0.3);
  EXPECT_TRUE(game.world.Field().tanks.contains(enemy));
  EXPECT_TRUE(game.world.Field().bullets.empty());
  game.PlaceBullet({3, 1}, Facing::Up, true);
  game.Run(0.3);
  EXPECT_FALSE(game.world.Field().tanks.contains(enemy));
  // Exactly one entry, so the enemy's own bullet earned the player nothing.
  EXPECT_EQ(game.recorder.points, std::vector<uint32_t>{10});
  EXPECT_EQ(game.recorder.Count(Sound::EnemyTankDeath), 1u);
}

TEST(BattleCityBulletTest, AToughEnemyTakesSeveralHits) {
  Game game(SmallAssets());
  game.StartAndHatch();
  const uint32_t enemy = game.PlaceEnemy({3, 3}, 2);
  game.PlaceBullet({3, 1}, Facing::Up, true);
  game.Run(0.3);
  EXPECT_TRUE(game.world.Field().tanks.contains(enemy));
  // The first hit takes one point and leaves the tank in place; the second removes it.
  EXPECT_EQ(game.world.Field().tanks.at(enemy)._hp, 1);
  EXPECT_EQ(game.recorder.haptics.back(), Haptic::RIGID_IMPACT);
  game.PlaceBullet({3, 1}, Facing::Up, true);
  game.Run(0.3);
  EXPECT_FALSE(game.world.Field().tanks.contains(enemy));
}

TEST(BattleCitySpawnTest, EnemiesComeUnderTheLimitAndAnotherAfterOneDies) {
  auto assets = SmallAssets();
  // At most three enemies at a time, with a quota of three for the first kind.
  assets.states.states[0].second = MakeStage(0, 3, {3}, 1);
  assets.player->ShootLimit = 0;  // the player's tank holds its fire
  Game game(assets);
  game.StartAndHatch();
  game.Run(6);
  EXPECT_EQ(game.Enemies(), 3u);
  EXPECT_EQ(game.CountOf(ItemKind::Born), 0u);
  EXPECT_EQ(game.world.Map().EnemyCount(), std::vector<uint32_t>{3});
  // Ten more seconds of spawning time show that the limit holds and was not just slow to be
  // passed.
  game.Run(10);
  EXPECT_EQ(game.Enemies(), 3u);
  for (const auto& [id, tank] : game.world.Field().tanks)
    EXPECT_TRUE(std::fabs(tank.position.x) < 6.1f && std::fabs(tank.position.y) < 6.1f);
  uint32_t victim = 0;
  // Ends with the last enemy in the field's order; which one it is does not matter.
  for (const auto& [id, tank] : game.world.Field().tanks)
    if (!tank.isPlayer) victim = id;
  game.world.MutableCombat().Die(victim);
  // The living count falls with the death itself, and that makes room for the replacement checked
  // below.
  EXPECT_EQ(game.world.Map().EnemyCount(), std::vector<uint32_t>{2});
  game.Run(2);
  EXPECT_EQ(game.Enemies(), 3u);
}

TEST(BattleCitySpawnTest, KindsFollowTheirQuotasAndNoTankComesPastThem) {
  auto assets = SmallAssets();
  // Quotas match the enemy list by position, one light and one heavy, so only two come although
  // five would be allowed.
  assets.states.states[0].second = MakeStage(0, 5, {1, 1}, 1);  // quotas add up to less than the limit
  assets.score.KillEnemyBonus["heavy"] = 30;
  Game game(assets);
  game.StartAndHatch();
  game.Run(10);
  EXPECT_EQ(game.Enemies(), 2u);
  std::vector<std::string> types;
  for (const auto& [id, tank] : game.world.Field().tanks)
    if (!tank.isPlayer) types.push_back(tank._type);
  EXPECT_EQ(types, (std::vector<std::string>{"light", "heavy"}));
  EXPECT_EQ(game.world.Map().EnemyCount(), (std::vector<uint32_t>{1, 1}));
}

TEST(BattleCitySpawnTest, TheStoneDefenceDestroysEnemiesStandingOnTheBaseOnce) {
  Game game(SmallAssets());
  game.StartAndHatch();
  // The brick has to go first, so that the enemy can stand on a free cell of the base.
  game.world.MutableField().items.erase(game.world.Map().WallsInBase()[2]);  // (-1, -5) shot away
  const uint32_t onBase = game.PlaceEnemy({-1, -5});
  const uint32_t away = game.PlaceEnemy({3, 0});
  game.world.MutableManager().CollectBoost(Boosts::BoostType::STONE);
  EXPECT_FALSE(game.world.Field().tanks.contains(onBase));
  EXPECT_TRUE(game.world.Field().tanks.contains(away));
  // The five barriers appear together, yet the enemy under them must be scored a single time.
  EXPECT_EQ(game.recorder.points, std::vector<uint32_t>{10});
  // The stone covers all five cells, including the one whose brick was gone.
  EXPECT_EQ(game.CountOf(ItemKind::Barrier), 5u);
  EXPECT_EQ(game.CountOf(ItemKind::Wall), 0u);
  game.Run(5.1);
  EXPECT_EQ(game.CountOf(ItemKind::Barrier), 0u);
  EXPECT_EQ(game.CountOf(ItemKind::Wall), 4u);  // the one shot away does not come back
}

}  // namespace
