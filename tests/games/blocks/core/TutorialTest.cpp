/*
 * Plays the three scripted tutorial waves in order: ApplyWaveCells writes a wave's cells on the
 * field, WaveFigure makes its figure, and dropping that at SCRIPTED_ORIGIN must complete the lines
 * and empty the whole field. The waves share one field, so a block left behind by one would spoil
 * the next. Separate tests cover the points of scripted cells and the errors for missing content.
 */
#include <gtest/gtest.h>

#include "BlocksFixtures.h"
#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/Placement.h"
#include "app/games/blocks/core/Tutorial.h"

namespace Vornek::Quintar::Blocks {
namespace {

using namespace Testing;

BlocksRemoteConfigVariant TutorialTuning() {
  BlocksRemoteConfigVariant tuning;
  tuning.figuresSpawnWeightData["Square2"] = {{10, 0}};  // weighs nothing, taken all the same
  return tuning;
}

TEST(TutorialTest, EachScriptedWaveIsClearedByItsFigureInTheHole) {
  struct Case {
    int wave;
    int32_t colour;
    uint8_t rows, columns;
    LineMessage message;
  };
  // Bits 3 and 4 mark the two middle rows or columns. Wave 2 clears both pairs, 4 lines in all,
  // hence Great instead of Good.
  const Case cases[] = {
      {0, Tutorial::YELLOW_BLOCK_ID, 0, 0b00011000, LineMessage::Good},
      {1, Tutorial::GREEN_BLOCK_ID, 0b00011000, 0, LineMessage::Good},
      {2, Tutorial::BLUE_BLOCK_ID, 0b00011000, 0b00011000, LineMessage::Great},
  };
  const auto content = TestContent();
  Field field(content.blockConfigs);
  SeededRandom random(1);
  for (const auto& c : cases) {
    SCOPED_TRACE("wave " + std::to_string(c.wave));
    EXPECT_EQ(Tutorial::ApplyWaveCells(field, c.wave, content.blockConfigs).size(),
              Tutorial::WaveCells(c.wave).size());
    const FigureData figure = Tutorial::WaveFigure(content, TutorialTuning(), c.wave, random);
    EXPECT_EQ(figure.Id(), Tutorial::FIGURE_ID);
    EXPECT_EQ(figure.MainBlockId(), c.colour);
    // Only the hole is accepted in the first two waves, though the figure fits elsewhere.
    EXPECT_TRUE(field.CanPlaceFigureAtPosition(figure, 0, 0));
    EXPECT_EQ(Tutorial::AcceptsOrigin(c.wave, {0, 0}), c.wave >= 2);
    ASSERT_TRUE(Tutorial::AcceptsOrigin(c.wave, Tutorial::SCRIPTED_ORIGIN));
    ASSERT_TRUE(PlaceFigure(field, figure, Tutorial::SCRIPTED_ORIGIN));
    const LineClearResult cleared = ClearLines(field);
    EXPECT_EQ(cleared.rows, c.rows);
    EXPECT_EQ(cleared.columns, c.columns);
    EXPECT_EQ(LineMessageFor(cleared.lines), c.message);
    EXPECT_EQ(field.Occupied(), 0u);  // the next wave starts on an empty field again
  }
  // Past the last scripted wave there are no cells to write, and the figure has main block 0, like
  // an unpainted one.
  EXPECT_TRUE(Tutorial::WaveCells(3).empty());
  EXPECT_EQ(Tutorial::WaveFigure(content, TutorialTuning(), 3, random).MainBlockId(), 0);
}

TEST(TutorialTest, ScriptedCellsKeepTheirPoints) {
  const auto content = TestContent();
  Field field(content.blockConfigs);
  // Nonzero points on an empty cell show that the script changes only the id and the type: 4 and 9
  // must still be there.
  field.SetBlock({3, 0}, BlockData{0, BlockType::Empty, {}, 4, 9});
  Tutorial::ApplyWaveCells(field, 0, content.blockConfigs);
  EXPECT_EQ(field.Block(3, 0), (BlockData{Tutorial::YELLOW_BLOCK_ID, BlockType::Simple, {3, 0}, 4, 9}));
}

TEST(TutorialTest, MissingContentIsAClearErrorAndChangesNothing) {
  auto content = TestContent();
  // Wave 0 cannot be written without this block. The error has to come before the first cell is
  // set, which the empty field below confirms.
  std::erase_if(content.blockConfigs, [](const BlockConfig& b) { return b.id == Tutorial::VELVET_BLOCK_ID; });
  Field field(content.blockConfigs);
  EXPECT_THROW(Tutorial::ApplyWaveCells(field, 0, content.blockConfigs), BlocksConfigError);
  EXPECT_EQ(field.Occupied(), 0u);

  SeededRandom random(1);
  EXPECT_THROW(Tutorial::WaveFigure(content, BlocksRemoteConfigVariant{}, 0, random), BlocksConfigError);
  // The order matters: the call above has the figure but no weights, this one has the weights but
  // no figure.
  content.figureConfigs.clear();
  EXPECT_THROW(Tutorial::WaveFigure(content, TutorialTuning(), 0, random), BlocksConfigError);
}

}  // namespace
}  // namespace Vornek::Quintar::Blocks
