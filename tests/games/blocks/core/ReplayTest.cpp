// A whole game played by a simple player on the model alone: the same seed gives the
// same game, move for move.
#include <gtest/gtest.h>

#include <sstream>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/Bonuses.h"
#include "app/games/blocks/core/Combo.h"
#include "app/games/blocks/core/Panel.h"
#include "app/games/blocks/core/Placement.h"
#include "app/games/blocks/core/WaveSpawner.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

// Totals of one game. `waves` is also the number handed to the spawner, so it stays 0 during the
// first wave.
struct GameRun {
  uint32_t score = 0;
  uint32_t waves = 0;
  int moves = 0;
  int linesCleared = 0;
  std::string log;
};

// The player takes the first slot that can be played and a random fitting place.
GameRun PlayGame(uint64_t seed) {
  const GameConfig content = TestContent();
  BlocksRemoteConfigVariant tuning;
  tuning.wavesBeforeBonusSpawns = 3;
  tuning.wavesBeforeDiamondSpawns = 2;
  tuning.comboModeActivationSeries = 2;
  tuning.comboModeShutdownSeries = 2;
  tuning.comboMultiplier = 2;
  for (const auto& f : content.figureConfigs) tuning.figuresSpawnWeightData[f.figureName] = {{0, 10}};
  // Weighs nothing up to and including wave 5, then 3 from wave 6 on.
  tuning.figuresSpawnWeightData["Square3"] = {{5, 3}};

  Field field(content.blockConfigs);
  WaveSpawner spawner(content, tuning);
  SeededRandom random(seed);
  // The player has a generator of its own, so its choices never shift the draws that make the
  // waves, while both still follow from the one seed.
  SeededRandom player(seed ^ 0x5eed);
  ComboState combo(ComboRules::From(tuning));
  Panel panel;
  GameRun run;
  std::ostringstream log;
  panel.Receive(spawner.NextWave(field, run.waves, random));
  // AnyMoveLeft promises a playable slot, so each pass makes a move; the cap stops a game that
  // would otherwise go on too long.
  while (panel.AnyMoveLeft(field) && run.moves < 1000) {
    for (int slot = 0; slot < PANEL_SLOTS; ++slot) {
      uint32_t score = 0;
      bool scored = false;
      if (const auto& bonus = panel.Bonus(slot)) {
        const CellPos drop = CellAt(static_cast<int>(player.Below(FIELD_CELLS)));
        const auto used = UseBonus(field, *bonus, drop);
        score = used->score;
        scored = score > 0;
        log << "bonus" << int(bonus->type) << "@" << drop.x << drop.y << " ";
      } else if (const auto& figure = panel.Figure(slot); figure && !panel.IsUsed(slot)) {
        const Board origins = figure->Shape().FittingOrigins(field.Occupied());
        if (origins == 0) continue;
        Board pick = origins;
        // Dropping the lowest set bit `skip` times leaves the chosen origin as the lowest one:
        // 0b1011 with skip 2 becomes 0b1000, index 3. `skip` is below the number of set bits, so
        // `pick` never reaches 0.
        for (uint64_t skip = player.Below(static_cast<uint64_t>(std::popcount(origins))); skip > 0; --skip)
          pick &= pick - 1;
        const CellPos origin = CellAt(std::countr_zero(pick));
        run.score += PlaceFigure(field, *figure, origin)->placePoints;
        const LineClearResult lines = ClearLines(field);
        run.linesCleared += lines.lines;
        score = lines.score;
        scored = lines.lines > 0;
        log << figure->Name() << "@" << origin.x << origin.y << " ";
      } else {
        continue;
      }
      if (scored) {
        // The score is taken before Increase, so a move is multiplied by the combo that earlier
        // moves built up. Place points were added above without a factor.
        run.score += ComboScore(score, combo.Active(), combo.Modificator());
        combo.Increase();
      } else {
        combo.Fail();
      }
      panel.Use(slot);
      ++run.moves;
      // One move per pass: the search starts again at slot 0, after a refill if the panel is used
      // up.
      break;
    }
    if (panel.AllUsed()) panel.Receive(spawner.NextWave(field, ++run.waves, random));
  }
  log << "score " << run.score;
  run.log = log.str();
  return run;
}

TEST(ReplayTest, ASeedReplaysTheWholeGame) {
  const GameRun first = PlayGame(42);
  const GameRun again = PlayGame(42);
  EXPECT_EQ(again.log, first.log);
  EXPECT_EQ(again.score, first.score);
  // A real game: several waves and cleared lines.
  EXPECT_GT(first.waves, 3u);
  EXPECT_GT(first.linesCleared, 0);
  EXPECT_NE(PlayGame(43).log, first.log);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
