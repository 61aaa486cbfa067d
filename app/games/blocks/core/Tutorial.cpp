/*
 * Holds the script of the tutorial waves as constant tables and applies it to the caller's field
 * and configs. No state is kept between calls, so the wave number alone selects cells, colour and
 * required origin. ApplyWaveCells overwrites the scripted cells only, WaveFigure builds the
 * painted figure, and AcceptsOrigin restricts the drop. Configs the script depends on are looked
 * up by id, and a missing one stops the call with BlocksConfigError.
 */
#include "app/games/blocks/core/Tutorial.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/SpawnWeights.h"

namespace Vornek::Quintar::Blocks::Tutorial {

namespace {

// Columns 3 and 4 get 6 of their 8 cells each; the open ones are in rows 3 and 4, so filling the
// hole completes two columns.
constexpr std::array<TutorialBlockData, 12> WAVE_0 = {{{3, 0, YELLOW_BLOCK_ID}, {4, 0, YELLOW_BLOCK_ID},
                                                       {3, 1, RED_BLOCK_ID},    {4, 1, RED_BLOCK_ID},
                                                       {3, 2, GREEN_BLOCK_ID},  {4, 2, GREEN_BLOCK_ID},
                                                       {3, 5, BLUE_BLOCK_ID},   {4, 5, BLUE_BLOCK_ID},
                                                       {3, 6, ORANGE_BLOCK_ID}, {4, 6, ORANGE_BLOCK_ID},
                                                       {3, 7, VELVET_BLOCK_ID}, {4, 7, VELVET_BLOCK_ID}}};
constexpr std::array<TutorialBlockData, 12> WAVE_1 = {{{0, 3, YELLOW_BLOCK_ID}, {0, 4, YELLOW_BLOCK_ID},
                                                       {1, 3, RED_BLOCK_ID},    {1, 4, RED_BLOCK_ID},
                                                       {2, 3, GREEN_BLOCK_ID},  {2, 4, GREEN_BLOCK_ID},
                                                       {5, 3, BLUE_BLOCK_ID},   {5, 4, BLUE_BLOCK_ID},
                                                       {6, 3, ORANGE_BLOCK_ID}, {6, 4, ORANGE_BLOCK_ID},
                                                       {7, 3, VELVET_BLOCK_ID}, {7, 4, VELVET_BLOCK_ID}}};
// Both bars together leave the same four cells open, so filling them completes two rows and two
// columns at once.
constexpr std::array<TutorialBlockData, 24> WAVE_2 = {{
    {3, 0, YELLOW_BLOCK_ID}, {4, 0, YELLOW_BLOCK_ID}, {3, 1, YELLOW_BLOCK_ID}, {4, 1, YELLOW_BLOCK_ID},
    {3, 2, YELLOW_BLOCK_ID}, {4, 2, YELLOW_BLOCK_ID}, {3, 5, YELLOW_BLOCK_ID}, {4, 5, YELLOW_BLOCK_ID},
    {3, 6, YELLOW_BLOCK_ID}, {4, 6, YELLOW_BLOCK_ID}, {3, 7, YELLOW_BLOCK_ID}, {4, 7, YELLOW_BLOCK_ID},
    {0, 3, VELVET_BLOCK_ID}, {0, 4, VELVET_BLOCK_ID}, {1, 3, VELVET_BLOCK_ID}, {1, 4, VELVET_BLOCK_ID},
    {2, 3, VELVET_BLOCK_ID}, {2, 4, VELVET_BLOCK_ID}, {5, 3, VELVET_BLOCK_ID}, {5, 4, VELVET_BLOCK_ID},
    {6, 3, VELVET_BLOCK_ID}, {6, 4, VELVET_BLOCK_ID}, {7, 3, VELVET_BLOCK_ID}, {7, 4, VELVET_BLOCK_ID},
}};

int32_t ColourOfWave(int wave) {
  switch (wave) {
    case 0: return YELLOW_BLOCK_ID;
    case 1: return GREEN_BLOCK_ID;
    case 2: return BLUE_BLOCK_ID;
    // A wave outside 0 to 2 asks for block 0, and WaveFigure throws if no config has that id.
    default: return 0;
  }
}

}  // namespace

std::span<const TutorialBlockData> WaveCells(int wave) {
  switch (wave) {
    case 0: return WAVE_0;
    case 1: return WAVE_1;
    case 2: return WAVE_2;
    default: return {};
  }
}

std::vector<CellPos> ApplyWaveCells(Field& field, int wave, const std::vector<BlockConfig>& blockConfigs) {
  const auto cells = WaveCells(wave);
  // A pass of its own, so that a missing id found late in the list cannot leave the field half
  // written.
  for (const auto& cell : cells)
    if (!FindBlockConfig(blockConfigs, cell.id))
      throw BlocksConfigError("The tutorial needs a block config with id " + std::to_string(cell.id));
  std::vector<CellPos> changed;
  for (const auto& cell : cells) {
    const CellPos at{cell.x, cell.y};
    // Starting from the cell's present block keeps its points; the config found above serves only
    // as proof that the id exists.
    BlockData block = field.Block(at);
    block.id = cell.id;
    block.type = BlockType::Simple;
    field.SetBlock(at, block);
    changed.push_back(at);
  }
  return changed;
}

FigureData WaveFigure(const GameConfig& content, const BlocksRemoteConfigVariant& tuning, int wave,
                      RandomSource& random) {
  const FigureConfig* config = nullptr;
  for (const auto& f : content.figureConfigs)
    if (f.id == FIGURE_ID) {
      config = &f;
      break;
    }
  if (!config) throw BlocksConfigError("The tutorial needs a figure config with id " + std::to_string(FIGURE_ID));
  const int32_t colourId = ColourOfWave(wave);
  const BlockConfig* colour = FindBlockConfig(content.blockConfigs, colourId);
  if (!colour) throw BlocksConfigError("The tutorial needs a block config with id " + std::to_string(colourId));

  // The weighted choice of the normal game over this one figure: its weight must exist,
  // but whatever it is the figure is taken.
  auto weights = tuning.figuresSpawnWeightData.find(config->figureName);
  // A negative wave is raised to 0 first, since the cast would turn it into a huge unsigned wave.
  const auto weight = weights == tuning.figuresSpawnWeightData.end()
                          ? std::nullopt
                          : GetSpawnWeightByWave(weights->second, static_cast<uint32_t>(std::max(wave, 0)),
                                                 WaveZeroRule::StrictlyBelow);
  if (!weight)
    throw BlocksConfigError("Figure '" + config->figureName + "' has no spawn weights in figuresSpawnWeightData");
  // The picked index is dropped, but a weight above 0 uses up one draw and so affects the turns
  // drawn next. With waveNumber 0 and weight 10, wave 0 weighs 0 and draws nothing, while wave 1
  // draws once.
  const uint32_t only[] = {*weight};
  (void)PickByWeight(only, random);

  FigureData figure = FigureData::FromConfig(*config).RotatedCounterClockwise(static_cast<int>(random.Below(3)));
  figure.Paint(colour->GetData());
  return figure;
}

std::optional<CellPos> RequiredOrigin(int wave) {
  return wave < SCRIPTED_WAVES ? std::optional<CellPos>(SCRIPTED_ORIGIN) : std::nullopt;
}

bool AcceptsOrigin(int wave, CellPos origin) {
  const auto required = RequiredOrigin(wave);
  // Only the origin is compared; whether the figure fits is left to the caller.
  return !required || origin == *required;
}

}  // namespace Vornek::Quintar::Blocks::Tutorial
