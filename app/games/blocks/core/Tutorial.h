// The scripted first game: three waves of one figure each (figure 6, in slot 1) on a
// pre-filled field that leaves a 2 x 2 hole at (3, 3). Wave 0 fills columns 3 and 4 but
// for the hole, wave 1 rows 3 and 4, wave 2 both, so the figure always completes lines.
// Waves 0 and 1 accept the figure only with its origin on (3, 3).
//
//   Tutorial::ApplyWaveCells(field, wave, content.blockConfigs);
//   FigureData figure = Tutorial::WaveFigure(content, tuning, wave, random);  // for slot 1
//   bool ok = Tutorial::AcceptsOrigin(wave, origin) && field.CanPlaceFigureAtPosition(figure, origin.x, origin.y);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"
#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/FigureData.h"
#include "app/games/blocks/core/GameConfig.h"
#include "app/games/blocks/core/RandomSource.h"

namespace Vornek::Quintar::Blocks::Tutorial {

constexpr int TUTORIAL_WAVES = 3;
constexpr int TUTORIAL_WAVES_WITH_HAND = 2;
constexpr int FIGURE_SLOT = 1;
constexpr int32_t FIGURE_ID = 6;
constexpr int32_t BLUE_BLOCK_ID = 1;
constexpr int32_t GREEN_BLOCK_ID = 2;
constexpr int32_t ORANGE_BLOCK_ID = 3;
constexpr int32_t RED_BLOCK_ID = 4;
constexpr int32_t VELVET_BLOCK_ID = 5;
constexpr int32_t YELLOW_BLOCK_ID = 6;
constexpr CellPos SCRIPTED_ORIGIN{3, 3};
constexpr int SCRIPTED_WAVES = 2;  // the first waves, which require SCRIPTED_ORIGIN

struct TutorialBlockData {
  int32_t x = 0;
  int32_t y = 0;
  int32_t id = 0;
};

// The cells the script sets before a wave, in order; none from wave 3 on.
std::span<const TutorialBlockData> WaveCells(int wave);

// Sets the wave's cells to their block id and type Simple (their points stay), and
// returns them. A scripted id without a block config: BlocksConfigError, before any
// cell is changed.
std::vector<CellPos> ApplyWaveCells(Field& field, int wave, const std::vector<BlockConfig>& blockConfigs);

// The wave's figure: the first figure config with id 6, turned 0, 1 or 2 quarter turns,
// painted with block 6, 2 or 1 for waves 0, 1, 2 and block 0 after. Its weight is read
// as in the normal game but without the wave-0 exception, and as the only candidate it
// is taken whatever its weight. A missing figure, colour or weight list: BlocksConfigError.
FigureData WaveFigure(const GameConfig& content, const BlocksRemoteConfigVariant& tuning, int wave,
                      RandomSource& random);

// Waves 0 and 1 take the figure only with its origin on (3, 3); later waves anywhere.
bool AcceptsOrigin(int wave, CellPos origin);
// The origin the wave requires, if any.
std::optional<CellPos> RequiredOrigin(int wave);

}  // namespace Vornek::Quintar::Blocks::Tutorial
