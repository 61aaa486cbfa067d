/*
 * Builds the complete data set of the battle game in code: maps, stages, scoring, player, fuel and
 * boosts. The parts refer to each other by string or enum keys, so a renamed stage, enemy or boost
 * must be changed in each table that uses it.
 */
#include "app/ui/battle_city/BattleCityScene.h"

namespace Vornek::Quintar::UI::BattleCityScene {

using namespace Vornek::Quintar::BattleCity;
using Boosts::BoostType;

// Returns a fresh set on each call, so a caller may change its copy. Each map is 13 rows of 13
// characters. The spawn and base cells are '.' in all three maps, and each map holds four 5 cells
// and two 6 cells.
BattleCityAssets Assets() {
  BattleCityAssets assets;
  // 1 brick, 2 steel, 3 water, 4 grass, 5 a boost spot, 6 a fuel spot; the top corners and
  // middle are the enemies' spawn points, the bottom middle the base.
  assets.maps.maps = {MapData::FromRows({".............",  //
                                         ".1.1.1.1.1.1.",  //
                                         ".1.1.1.1.1.1.",  //
                                         ".1.1.1.2.1.1.",  //
                                         ".1.1.....1.1.",  //
                                         "...5.1.1.6...",  //
                                         "2.11.....11.2",  //
                                         "...6.1.1.5...",  //
                                         ".1.1.111.1.1.",  //
                                         ".1.1.1.1.1.1.",  //
                                         ".1.5.....5.1.",  //
                                         ".1.........1.",  //
                                         "............."}),
                      MapData::FromRows({".....3.3.....",  //
                                         ".11..3.3..11.",  //
                                         ".1...4.4...1.",  //
                                         "...2.....2...",  //
                                         "44.1.1.1.1.44",  //
                                         "...5.....6...",  //
                                         ".3.11.2.11.3.",  //
                                         "...6.....5...",  //
                                         "44.1.1.1.1.44",  //
                                         ".1.........1.",  //
                                         ".1..5...5..1.",  //
                                         ".............",  //
                                         "............."}),
                      MapData::FromRows({".............",  //
                                         "..2..1.1..2..",  //
                                         ".111.1.1.111.",  //
                                         ".....5.6.....",  //
                                         "1.1.11111.1.1",  //
                                         "..4.......4..",  //
                                         "..4.22.22.4..",  //
                                         "..4.......4..",  //
                                         "1.1.11111.1.1",  //
                                         ".....6.5.....",  //
                                         ".111.....111.",  //
                                         "..5.......5..",  //
                                         "............."})};
  // The stage names return as keys of CompleteStateBonus below, and there are as many stages as
  // maps.
  assets.states.states = {{"stage1", MakeStage(0, 3, {3, 0}, 1, 0, "bc_ground_1")},
                          {"stage2", MakeStage(300, 4, {3, 1}, 2, 0.003f, "bc_ground_2")},
                          {"stage3", MakeStage(900, 5, {3, 2}, 3, 0.006f, "bc_ground_3")}};
  assets.score.SaveLifeBonus = 100;
  assets.score.SaveBaseBonus = 200;
  // These keys match the names in enemyAssetList further down: "light" and "heavy".
  assets.score.KillEnemyBonus = {{"light", 50}, {"heavy", 100}};
  assets.score.CompleteStateBonus = {{"stage1", 0}, {"stage2", 300}, {"stage3", 600}};
  *assets.player = {.ShootInterval = 0.45f, .MoveSpeed = 3, .LifeCount = 2, .ShootLimit = 2, .ShieldCount = 0};
  // CreateLimit equals the number of 6 cells in each map, so a map edit that removes one leaves
  // fewer spots than the limit.
  assets.fuel = {.CreateLimit = 2,
                 .CreationInterval = 12,
                 .CreationCount = 1,
                 .FuelStartValue = 100,
                 .DecreasedPercentPerSecond = 0.01f,
                 .RecoveryPercent = 0.4f};
  // The values are not fractions of one: they add up to 9, with SHIELD and SPEED_SHOOT at three
  // times LIFE's 1. This table and the two after it list the same four boost types, so a new type
  // needs a row in each.
  assets.boosts.GenerationProbability = {
      {BoostType::STONE, 2}, {BoostType::SHIELD, 3}, {BoostType::LIFE, 1}, {BoostType::SPEED_SHOOT, 3}};
  assets.boosts.GenerationLimit = {
      {BoostType::STONE, 1}, {BoostType::SHIELD, 1}, {BoostType::LIFE, 1}, {BoostType::SPEED_SHOOT, 1}};
  // LIFE is the only entry with 0; the others have 8 or 10.
  assets.boosts.BoostsTime = {
      {BoostType::STONE, 10}, {BoostType::SHIELD, 8}, {BoostType::LIFE, 0}, {BoostType::SPEED_SHOOT, 8}};
  assets.boosts.RespawnIntervalPerSec = 10;
  // Less than half of the player's ShootInterval of 0.45 set above, so raising it to that value or
  // beyond would remove the gain.
  assets.boosts.SpeedShootInterval = 0.2f;
  // Lower than the four 5 cells each map offers, and also lower than the per-type limits added
  // together, which make 4.
  assets.boosts.MaxSpawnedBoosters = 2;
  // The span from -6 to 7 is 13, the same as the width of a map row, so a change to the row length
  // affects this range too.
  assets.map.HorizontalRange = {-6, 7};
  assets.map.enemyAssetList = {{"light", 2, 1}, {"heavy", 1.3f, 3}};
  assets.effectDuration = 0.4;
  return assets;
}

}  // namespace Vornek::Quintar::UI::BattleCityScene
