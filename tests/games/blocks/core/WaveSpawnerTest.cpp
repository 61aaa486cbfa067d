/*
 * Runs WaveSpawner over many waves and seeds and checks the rules a wave must keep: different
 * figures and colours, none shared with the wave before, bonuses and diamonds at their intervals,
 * and a line-completing figure when one exists. NextWave gets the field, the wave number and the
 * random source from outside, but the spawner itself remembers the previous wave, so an
 * independent run needs a new spawner. With all weights 0 the choice of figures is fixed, which
 * lets some tests name them exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/WaveSpawner.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

// Every figure weighs `weight` from wave 0; no bonus or diamond waves unless asked.
BlocksRemoteConfigVariant Tuning(uint32_t weight = 1) {
  BlocksRemoteConfigVariant tuning;
  // 1000 is more than the longest run in these tests, 400 waves, so neither kind of wave comes up
  // by default.
  tuning.wavesBeforeBonusSpawns = 1000;
  tuning.wavesBeforeDiamondSpawns = 1000;
  for (const auto& f : TestContent().figureConfigs) tuning.figuresSpawnWeightData[f.figureName] = {{0, weight}};
  return tuning;
}

// Writes out the bonus, the slots, the names, the colours and the block id of each cell, so equal
// text means equal waves down to the cell that holds a diamond. Empty slots are left out.
std::string Describe(const Wave& wave) {
  std::ostringstream out;
  if (wave.bonus) out << "bonus " << int(wave.bonus->bonus.type) << "@" << wave.bonus->slot << ";";
  for (size_t slot = 0; slot < wave.figures.size(); ++slot) {
    if (!wave.figures[slot]) continue;
    const FigureData& f = *wave.figures[slot];
    out << slot << ":" << f.Name() << "/" << f.MainBlockId();
    for (CellPos c : f.Cells()) out << " " << c.x << c.y << "=" << f.Block(c.x, c.y)->id;
    out << ";";
  }
  return out.str();
}

// A set, so tests compare which figures came and not in which slot.
std::set<std::string> Names(const Wave& wave) {
  std::set<std::string> names;
  for (const auto& f : wave.figures)
    if (f) names.insert(f->Name());
  return names;
}

Field FullField() {
  Field field(TestContent().blockConfigs);
  for (int i = 0; i < 64; ++i) field.SetBlock(CellAt(i), SimpleBlock());
  return field;
}

TEST(WaveSpawnerTest, SameSeedSameWaves) {
  auto tuning = Tuning();
  tuning.wavesBeforeBonusSpawns = 2;
  tuning.wavesBeforeDiamondSpawns = 1;
  // Spawner, generator and field are new in each run, so only the seed can make a difference.
  const auto run = [&tuning](uint64_t seed) {
    WaveSpawner spawner(TestContent(), tuning);
    SeededRandom random(seed);
    Field field(TestContent().blockConfigs);
    std::string waves;
    for (uint32_t wave = 0; wave < 40; ++wave) waves += Describe(spawner.NextWave(field, wave, random)) + "\n";
    return waves;
  };
  EXPECT_EQ(run(1234), run(1234));
  EXPECT_NE(run(1234), run(99));
}

TEST(WaveSpawnerTest, ConsecutiveWavesShareNoFigureAndNoColour) {
  auto tuning = Tuning();
  tuning.wavesBeforeBonusSpawns = 2;
  WaveSpawner spawner(TestContent(), tuning);
  SeededRandom random(5);
  Field field(TestContent().blockConfigs);
  std::set<int32_t> lastFigures, lastColours;
  for (uint32_t wave = 0; wave < 300; ++wave) {
    const Wave w = spawner.NextWave(field, wave, random);
    std::set<int32_t> figures, colours;
    size_t count = 0;
    for (const auto& f : w.figures) {
      if (!f) continue;
      ++count;
      figures.insert(f->Id());
      colours.insert(f->MainBlockId());
      EXPECT_FALSE(lastFigures.count(f->Id())) << "wave " << wave;
      EXPECT_FALSE(lastColours.count(f->MainBlockId())) << "wave " << wave;
    }
    // A bonus takes one of the three slots, which leaves two figures.
    EXPECT_EQ(count, w.bonus ? 2u : 3u);
    EXPECT_EQ(figures.size(), count);  // different figures in different colours
    EXPECT_EQ(colours.size(), count);
    // Only the wave just before counts: a figure or colour may return after a pause of one wave.
    lastFigures = figures;
    lastColours = colours;
  }
}

TEST(WaveSpawnerTest, BonusWavesFollowTheTuningAndLeaveTheBonusSlotToIt) {
  for (uint32_t wavesBefore : {0u, 2u}) {
    auto tuning = Tuning();
    tuning.wavesBeforeBonusSpawns = wavesBefore;
    WaveSpawner spawner(TestContent(), tuning);
    SeededRandom random(11);
    Field field(TestContent().blockConfigs);
    std::set<int> slots;
    for (uint32_t wave = 0; wave < 60; ++wave) {
      const Wave w = spawner.NextWave(field, wave, random);
      // A bonus comes after `wavesBefore` waves without one: with 2, waves 0 and 1 are plain and
      // wave 2 has it.
      const bool bonusWave = wavesBefore == 0 || wave % 3 == 2;  // 2: waves 2, 5, 8, ...
      ASSERT_EQ(w.bonus.has_value(), bonusWave) << "wave " << wave;
      if (!bonusWave) continue;
      slots.insert(w.bonus->slot);
      for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(w.figures[static_cast<size_t>(slot)].has_value(), slot != w.bonus->slot);
    }
    EXPECT_EQ(slots.size(), 3u);  // any slot can hold it
  }
}

TEST(WaveSpawnerTest, DiamondWavesHoldOneDiamondAndTheDiamondsTakeTurns) {
  auto tuning = Tuning();
  tuning.wavesBeforeDiamondSpawns = 0;
  WaveSpawner spawner(TestContent(), tuning);
  SeededRandom random(3);
  Field field(TestContent().blockConfigs);
  for (uint32_t wave = 0; wave < 20; ++wave) {
    const Wave w = spawner.NextWave(field, wave, random);
    std::vector<int32_t> diamonds;
    // The figures are read without a check for an empty slot. That holds because Tuning keeps
    // bonus waves away, so all three slots are filled.
    for (const auto& f : w.figures)
      for (CellPos c : f->Cells())
        if (f->Block(c.x, c.y)->type == BlockType::Diamond) {
          diamonds.push_back(f->Block(c.x, c.y)->id);
          EXPECT_NE(f->MainBlockId(), f->Block(c.x, c.y)->id);  // the main block stays the colour
        }
    ASSERT_EQ(diamonds.size(), 1u) << "wave " << wave;
    // The two diamonds alternate from one diamond wave to the next. Here each wave is one, so even
    // waves get DIAMOND_ID and odd waves the other.
    EXPECT_EQ(diamonds[0], wave % 2 ? SECOND_DIAMOND_ID : DIAMOND_ID);
  }
}

TEST(WaveSpawnerTest, AFigureThatCompletesALineIsAlwaysOffered) {
  // Only a vertical four-line can complete a line here: column 7, rows 0 to 3.
  const Field field = FieldFromRows({
      "########",
      "########",
      "########",
      "########",
      ".######.",
      ".######.",
      ".######.",
      ".######.",
  });
  // Many seeds, because a chance draw could offer the figure once with no rule behind it. Any of
  // the three slots will do.
  for (uint64_t seed = 0; seed < 50; ++seed) {
    WaveSpawner spawner(TestContent(), Tuning());
    SeededRandom random(seed);
    const Wave w = spawner.NextWave(field, 0, random);
    bool offered = false;
    for (const auto& f : w.figures) offered = offered || (f && field.CanPlaceFigureWithDestroyLines(*f));
    EXPECT_TRUE(offered) << Describe(w);
  }
}

TEST(WaveSpawnerTest, OtherFiguresNeverComeWithThreeQuarterTurns) {
  // Nothing fits, so every figure is drawn without the fit search.
  const Field field = FullField();
  // The L serves here because its four turns all differ, so the cells alone tell how far it was
  // turned. A square would look the same each time.
  const FigureData l = FigureData::FromConfig(TestContent().figureConfigs[6]);
  ASSERT_EQ(l.Name(), "L");
  std::set<int> turnsSeen;
  WaveSpawner spawner(TestContent(), Tuning());
  SeededRandom random(8);
  for (uint32_t wave = 0; wave < 400; ++wave) {
    const Wave w = spawner.NextWave(field, wave, random);
    for (const auto& f : w.figures) {
      ASSERT_TRUE(f);
      if (f->Name() != "L") continue;
      for (int turns = 0; turns < 4; ++turns)
        if (l.RotatedCounterClockwise(turns).Cells() == f->Cells()) turnsSeen.insert(turns);
    }
  }
  // The exact set also fails when one of the allowed turns never comes up in 400 waves.
  EXPECT_EQ(turnsSeen, (std::set<int>{0, 1, 2}));
}

// With every weight 0 the pick falls on the first figures still allowed. Wave 1 must avoid the
// three of wave 0 and gets the next three; wave 2 avoids only those of wave 1 and is back at the
// start of the list.
TEST(WaveSpawnerTest, AllWeightsZeroTakeTheFirstFiguresInListOrder) {
  WaveSpawner spawner(TestContent(), Tuning(0));
  SeededRandom random(2);
  Field field(TestContent().blockConfigs);
  const std::set<std::string> first = {"Dot", "Line2", "Line3"}, second = {"Line4", "Corner", "Square2"};
  EXPECT_EQ(Names(spawner.NextWave(field, 0, random)), first);
  EXPECT_EQ(Names(spawner.NextWave(field, 1, random)), second);
  EXPECT_EQ(Names(spawner.NextWave(field, 2, random)), first);
}

TEST(WaveSpawnerTest, AFigureWeighsNothingUpToItsWaveNumber) {
  auto tuning = Tuning();
  tuning.figuresSpawnWeightData["Square3"] = {{4, 1000}};  // last in the list of figures
  int seenAtWave5 = 0;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    WaveSpawner spawner(TestContent(), tuning);
    SeededRandom random(seed);
    Field field(TestContent().blockConfigs);
    for (uint32_t wave = 0; wave <= 4; ++wave) EXPECT_FALSE(Names(spawner.NextWave(field, wave, random)).count("Square3"));
    // An entry {4, 1000} counts from wave 5, the first wave in which the figure can be expected. A
    // set's count is 0 or 1, so this adds up the seeds that brought it.
    seenAtWave5 += static_cast<int>(Names(spawner.NextWave(field, 5, random)).count("Square3"));
  }
  EXPECT_GE(seenAtWave5, 30);  // 1000 against 1 each, unless wave 4 used it (it cannot)
}

TEST(WaveSpawnerTest, BrokenSetupFailsTheWaveAndLeavesTheSpawnerAsItWas) {
  auto content = TestContent();
  std::erase_if(content.blockConfigs, [](const BlockConfig& b) { return b.type == BlockType::Diamond; });
  auto tuning = Tuning(0);
  tuning.wavesBeforeDiamondSpawns = 1;  // waves 1, 3, 5 need a diamond
  WaveSpawner spawner(content, tuning);
  SeededRandom random(4);
  Field field(content.blockConfigs);
  EXPECT_EQ(Names(spawner.NextWave(field, 0, random)), (std::set<std::string>{"Dot", "Line2", "Line3"}));
  // Had the failed wave been remembered with Line4, Corner and Square2, wave 2 would bring Dot,
  // Line2 and Line3 again. The zero weights make this difference visible.
  EXPECT_THROW(spawner.NextWave(field, 1, random), BlocksConfigError);
  // Still remembering wave 0, not the half-made wave 1.
  EXPECT_EQ(Names(spawner.NextWave(field, 2, random)), (std::set<std::string>{"Line4", "Corner", "Square2"}));
}

TEST(WaveSpawnerTest, MissingWeightsAndTooFewColoursAreClearErrors) {
  auto tuning = Tuning();
  tuning.figuresSpawnWeightData.erase("Corner");
  WaveSpawner noWeights(TestContent(), tuning);
  SeededRandom random(1);
  Field field(TestContent().blockConfigs);
  // Written out instead of EXPECT_THROW because the message is checked as well; FAIL catches a
  // call that returns without an error.
  try {
    noWeights.NextWave(field, 0, random);
    FAIL();
  } catch (const BlocksConfigError& e) {
    EXPECT_STREQ(e.what(), "Figure 'Corner' has no spawn weights in figuresSpawnWeightData");
  }

  auto content = TestContent();
  // Wave 0 uses three of the four colours. Wave 1 may not repeat them, so one colour is left for
  // three figures.
  content.blockConfigs.resize(5);  // Empty and four colours
  WaveSpawner fewColours(content, Tuning());
  EXPECT_NO_THROW(fewColours.NextWave(field, 0, random));
  EXPECT_THROW(fewColours.NextWave(field, 1, random), BlocksConfigError);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
