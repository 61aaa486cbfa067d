// The Blocks model's hot paths: a fit test at every position, "any move left" for a
// full panel (the check after every drop), and spawning a whole wave.

#include <benchmark/benchmark.h>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/Panel.h"
#include "app/games/blocks/core/RandomSource.h"
#include "app/games/blocks/core/WaveSpawner.h"

using namespace Vornek::Quintar::Blocks;

namespace {

// A content of the size a real game has: six colours, a diamond and sixteen shapes.
GameConfig Content() {
  // Block configs are pushed in id order, so an id is also its index: 0 is empty, 1 to 6 the
  // colours, 7 the diamond. The helpers below rely on this when they take entries 0 and 1.
  GameConfig content;
  content.blockConfigs.push_back({0, BlockType::Empty, "empty", 0, 0});
  for (int32_t id = 1; id <= 6; ++id) content.blockConfigs.push_back({id, BlockType::Simple, "colour", 1, 1});
  content.blockConfigs.push_back({7, BlockType::Diamond, "diamond", 1, 10});
  // After the id come the two dimensions, then a mask with as many entries as their product. The
  // second dimension runs fastest: L, 2 by 3, is the groups 1 1 1 and 1 0 0. The benchmarks pick
  // shapes by index, one less than the id, so a new shape belongs at the end.
  content.figureConfigs = {
      {"Dot", 1, 1, 1, {1}},
      {"Line2", 2, 2, 1, {1, 1}},
      {"Line3", 3, 3, 1, {1, 1, 1}},
      {"Line4", 4, 4, 1, {1, 1, 1, 1}},
      {"Line5", 5, 5, 1, {1, 1, 1, 1, 1}},
      {"Corner", 6, 2, 2, {1, 1, 1, 0}},
      {"Square2", 7, 2, 2, {1, 1, 1, 1}},
      {"Square3", 8, 3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"L", 9, 2, 3, {1, 1, 1, 1, 0, 0}},
      {"J", 10, 2, 3, {1, 0, 0, 1, 1, 1}},
      {"T", 11, 3, 2, {1, 0, 1, 1, 1, 0}},
      {"S", 12, 3, 2, {1, 0, 1, 1, 0, 1}},
      {"Z", 13, 3, 2, {0, 1, 1, 1, 1, 0}},
      {"BigCorner", 14, 3, 3, {1, 1, 1, 1, 0, 0, 1, 0, 0}},
      {"Rect", 15, 3, 2, {1, 1, 1, 1, 1, 1}},
      {"Plus", 16, 3, 3, {0, 1, 0, 1, 1, 1, 0, 1, 0}},
  };
  content.bonusConfigs = {{BonusType::Rocket, "Rocket", "", "", 1.5f},
                          {BonusType::Ufo, "Ufo", "", "", 1.5f},
                          {BonusType::Bomb, "Bomb", "", "", 1.0f}};
  return content;
}

BlocksRemoteConfigVariant Tuning(const GameConfig& content) {
  BlocksRemoteConfigVariant tuning;
  tuning.wavesBeforeBonusSpawns = 4;
  tuning.wavesBeforeDiamondSpawns = 2;
  // Each shape gets the same weight data, keyed by its name, so two shapes sharing a name would
  // share one entry.
  for (const auto& f : content.figureConfigs) tuning.figuresSpawnWeightData[f.figureName] = {{0, 10}, {5, 20}};
  return tuning;
}

// A mid-game field: about half the cells filled, no full line.
Field MidGameField(const GameConfig& content, uint64_t seed) {
  Field field(content.blockConfigs);
  // A fixed seed gives the same field in every run, which keeps timings comparable.
  SeededRandom random(seed);
  for (int i = 0; i < FIELD_CELLS; ++i)
    if (random.Below(2) == 0) field.SetBlock(CellAt(i), content.blockConfigs[1].GetData());
  // Empties one cell in each row, at the column equal to the row number, whatever the random fill
  // did. It has to come after the fill, which could otherwise close the gaps again.
  for (int y = 0; y < FIELD_HEIGHT; ++y) field.SetBlock({y, y}, content.blockConfigs[0].GetData());
  return field;
}

// Takes a position in figureConfigs, not a figure id: index 8 gives the L, whose id is 9.
FigureData Figure(const GameConfig& content, size_t index) {
  FigureData figure = FigureData::FromConfig(content.figureConfigs[index]);
  figure.Paint(content.blockConfigs[1].GetData());
  return figure;
}

void BM_FitAtEveryPosition(benchmark::State& state) {
  const GameConfig content = Content();
  const Field field = MidGameField(content, 1);
  const FigureData figure = Figure(content, 8);  // the L
  for (auto _ : state) {
    int fits = 0;
    for (int y = 0; y < FIELD_HEIGHT; ++y)
      for (int x = 0; x < FIELD_WIDTH; ++x) fits += field.CanPlaceFigureAtPosition(figure, x, y);
    benchmark::DoNotOptimize(fits);
  }
  // Divide the time of an iteration by this to get the cost of one fit test.
  state.counters["positions"] = FIELD_CELLS;
}
BENCHMARK(BM_FitAtEveryPosition);

// Every position at once, as CanPlaceFigure does.
void BM_FittingOriginsOfAFigure(benchmark::State& state) {
  const GameConfig content = Content();
  const Field field = MidGameField(content, 1);
  // The same seed and the same L as in BM_FitAtEveryPosition, so the two times can be set side by
  // side.
  const FigureData figure = Figure(content, 8);
  for (auto _ : state) benchmark::DoNotOptimize(figure.Shape().FittingOrigins(field.Occupied()));
}
BENCHMARK(BM_FittingOriginsOfAFigure);

// The worst case: none of the three fits, so each is tried everywhere.
void BM_AnyMoveLeftThreeFigures(benchmark::State& state) {
  const GameConfig content = Content();
  Field field(content.blockConfigs);
  // Fills the cells whose x + y is even, so no two free cells share an edge. The three shapes
  // chosen below all contain neighbouring cells and therefore fit nowhere.
  for (int i = 0; i < FIELD_CELLS; ++i)
    if ((CellAt(i).x + CellAt(i).y) % 2 == 0) field.SetBlock(CellAt(i), content.blockConfigs[1].GetData());
  Panel panel;
  panel.SetFigure(0, Figure(content, 7));   // Square3
  panel.SetFigure(1, Figure(content, 15));  // Plus
  panel.SetFigure(2, Figure(content, 4));   // Line5
  // Checked once before timing, because a shape that fitted would let the search end early and the
  // worst case would not be measured.
  if (panel.AnyMoveLeft(field)) state.SkipWithError("expected no move on the checkerboard");
  for (auto _ : state) benchmark::DoNotOptimize(panel.AnyMoveLeft(field));
}
BENCHMARK(BM_AnyMoveLeftThreeFigures);

void BM_SpawnWave(benchmark::State& state) {
  const GameConfig content = Content();
  const Field field = MidGameField(content, 2);
  // The spawner and the random source outlive the iterations, so each wave continues from the
  // state the previous one left.
  WaveSpawner spawner(content, Tuning(content));
  SeededRandom random(3);
  uint32_t wave = 0;
  // Wave numbers run from 0 to 99 and start over, so a long run keeps covering the same range
  // instead of drifting to ever higher waves.
  for (auto _ : state) benchmark::DoNotOptimize(spawner.NextWave(field, wave++ % 100, random));
}
BENCHMARK(BM_SpawnWave);

}  // namespace
