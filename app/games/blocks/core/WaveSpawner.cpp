/*
 * Builds one wave at a time from configs prepared in the constructor. NextWave fills a Draft in a
 * fixed order: it bars the last wave's figures and colours, gives a bonus its slot, tries for a
 * figure that clears a line or at least fits, fills the remaining slots by weight and may add a
 * diamond. The helpers are const and share their progress through the Draft, so the spawner's own
 * memory changes only at the end of NextWave. The choices draw from one RandomSource, so
 * reordering steps changes the waves a seed gives.
 */
#include "app/games/blocks/core/WaveSpawner.h"

#include <algorithm>

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/SpawnWeights.h"

namespace Vornek::Quintar::Blocks {

// One wave in the making; the spawner's memory is updated from it only when it is done.
struct WaveSpawner::Draft {
  Draft(uint32_t w, const Field& f, RandomSource& r) : wave(w), field(f), random(r) {}
  uint32_t wave;
  const Field& field;
  RandomSource& random;
  Wave result;
  // Shrinks as slots are given out: a bonus takes one first, the guaranteed figure another, and
  // the rest go to simple figures.
  std::vector<int> freeSlots{0, 1, 2};
  std::vector<size_t> figureVariants;  // indices into _figures
  std::vector<size_t> colourVariants;  // indices into _colours
  std::vector<int32_t> figureIds;
  std::vector<int32_t> blockIds;
  size_t diamondsUsed = 0;
};

namespace {

// Keeps the order of the remaining items, on which the meaning of later drawn indices depends. The
// index must be below the size.
template <class T>
T TakeAt(std::vector<T>& items, size_t index) {
  T item = items[index];
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

WaveSpawner::WaveSpawner(const GameConfig& content, const BlocksRemoteConfigVariant& tuning)
    : _bonuses(content.bonusConfigs),
      _wavesBeforeBonusSpawns(tuning.wavesBeforeBonusSpawns),
      _wavesBeforeDiamondSpawns(tuning.wavesBeforeDiamondSpawns) {
  for (const auto& config : content.figureConfigs) {
    FigureEntry entry;
    const FigureData figure = FigureData::FromConfig(config);
    for (int turns = 0; turns < 4; ++turns) entry.turns[static_cast<size_t>(turns)] = figure.RotatedCounterClockwise(turns);
    // Without weights the entry stays unset; construction goes on, and WeightOf throws when the
    // figure is first weighed.
    if (auto it = tuning.figuresSpawnWeightData.find(config.figureName); it != tuning.figuresSpawnWeightData.end())
      entry.lowestWeight = LowestSpawnWeight(it->second);
    _figures.push_back(std::move(entry));
  }
  for (const auto& config : content.blockConfigs) {
    if (config.type == BlockType::Simple) _colours.push_back(config);
    if (config.type == BlockType::Diamond) _diamonds.push_back(config);
  }
}

uint32_t WaveSpawner::WeightOf(size_t figure, uint32_t wave) const {
  const FigureEntry& entry = _figures[figure];
  if (!entry.lowestWeight)
    throw BlocksConfigError("Figure '" + entry.turns[0].Name() + "' has no spawn weights in figuresSpawnWeightData");
  return SpawnWeightAtWave(*entry.lowestWeight, wave);
}

// Takes the colour out of the draft, so two figures of a wave get different entries, and notes its
// id to bar it from the next wave.
BlockData WaveSpawner::DrawColour(Draft& draft) const {
  if (draft.colourVariants.empty())
    throw BlocksConfigError("No Simple block colour left for a figure of wave " + std::to_string(draft.wave) +
                            ": a wave needs colours the wave before did not use");
  const size_t colour = TakeAt(draft.colourVariants, draft.random.Below(draft.colourVariants.size()));
  draft.blockIds.push_back(_colours[colour].id);
  return _colours[colour].GetData();
}

FigureData WaveSpawner::Build(size_t figure, int turns, const BlockData& colour) const {
  // A copy is painted; the stored turn stays as it was for later waves.
  FigureData result = _figures[figure].turns[static_cast<size_t>(turns)];
  result.Paint(colour);
  return result;
}

bool WaveSpawner::TrySpawnGuaranteedFigure(Draft& draft, const std::vector<Candidate>& candidates,
                                           bool mustClearLine) const {
  std::vector<Candidate> passing;
  for (const Candidate& c : candidates) {
    const FigureData& figure = _figures[c.figure].turns[static_cast<size_t>(c.turns)];
    if (mustClearLine ? draft.field.CanPlaceFigureWithDestroyLines(figure) : draft.field.CanPlaceFigure(figure))
      passing.push_back(c);
  }
  // Leaves before any draw, so a failed first attempt disturbs neither the random sequence nor the
  // draft.
  if (passing.empty()) return false;
  const size_t slotIndex = draft.random.Below(draft.freeSlots.size());
  std::vector<uint32_t> weights;
  weights.reserve(passing.size());
  // Candidates are pairs of figure and turn, so a figure of weight 10 that passes in all four
  // turns weighs 40 in total, against 10 for one that passes in a single turn.
  for (const Candidate& c : passing) weights.push_back(WeightOf(c.figure, draft.wave));
  const Candidate chosen = passing[PickByWeight(weights, draft.random)];
  draft.figureIds.push_back(_figures[chosen.figure].turns[0].Id());
  std::erase(draft.figureVariants, chosen.figure);
  const BlockData colour = DrawColour(draft);
  const int slot = TakeAt(draft.freeSlots, slotIndex);
  draft.result.figures[static_cast<size_t>(slot)] = Build(chosen.figure, chosen.turns, colour);
  return true;
}

void WaveSpawner::SpawnSimpleFigures(Draft& draft) const {
  // These figures are not tested against the field, so a wave can hold some that do not fit.
  for (int slot : draft.freeSlots) {
    if (draft.figureVariants.empty())
      throw BlocksConfigError("No figure left for wave " + std::to_string(draft.wave) +
                              ": a wave needs figures the wave before did not use");
    std::vector<uint32_t> weights;
    weights.reserve(draft.figureVariants.size());
    for (size_t f : draft.figureVariants) weights.push_back(WeightOf(f, draft.wave));
    const size_t figure = TakeAt(draft.figureVariants, PickByWeight(weights, draft.random));
    draft.figureIds.push_back(_figures[figure].turns[0].Id());
    const BlockData colour = DrawColour(draft);
    const int turns = static_cast<int>(draft.random.Below(3));  // 0, 1 or 2: never three turns
    draft.result.figures[static_cast<size_t>(slot)] = Build(figure, turns, colour);
  }
  draft.freeSlots.clear();
}

void WaveSpawner::SpawnDiamondBlock(Draft& draft) const {
  std::vector<size_t> slots;
  for (size_t slot = 0; slot < draft.result.figures.size(); ++slot)
    if (draft.result.figures[slot]) slots.push_back(slot);
  if (_diamonds.empty())
    throw BlocksConfigError("Wave " + std::to_string(draft.wave) + " is a diamond wave but no block config is a Diamond");
  if (slots.empty()) return;  // a wave always has figures; nothing to put a diamond in otherwise
  FigureData& figure = *draft.result.figures[slots[draft.random.Below(slots.size())]];
  // Diamonds take turns: with 2 configs and _nextDiamond 1 this wave uses entry 1, and NextWave
  // then moves on to (1 + 1) % 2 = 0.
  const BlockConfig& diamond = _diamonds[(_nextDiamond + draft.diamondsUsed++) % _diamonds.size()];
  const auto& cells = figure.Cells();
  if (cells.empty()) throw BlocksConfigError("Figure '" + figure.Name() + "' has no cells to put a diamond in");
  figure.SetBlock(cells[draft.random.Below(cells.size())], diamond.GetData());
}

Wave WaveSpawner::NextWave(const Field& field, uint32_t wave, RandomSource& random) {
  Draft draft(wave, field, random);
  for (size_t f = 0; f < _figures.size(); ++f)
    if (!Contains(_lastWaveFiguresIds, _figures[f].turns[0].Id())) draft.figureVariants.push_back(f);
  for (size_t c = 0; c < _colours.size(); ++c)
    if (!Contains(_lastWaveBlocksIds, _colours[c].id)) draft.colourVariants.push_back(c);

  if (IsEveryNthWave(wave, _wavesBeforeBonusSpawns)) {
    if (_bonuses.empty())
      throw BlocksConfigError("Wave " + std::to_string(wave) + " is a bonus wave but there are no bonus configs");
    const int slot = TakeAt(draft.freeSlots, random.Below(draft.freeSlots.size()));
    draft.result.bonus = SpawnedBonus{_bonuses[random.Below(_bonuses.size())].GetData(), slot};
  }

  std::vector<Candidate> candidates;
  candidates.reserve(draft.figureVariants.size() * 4);
  for (size_t f : draft.figureVariants)
    for (int turns = 0; turns < 4; ++turns) candidates.push_back({f, turns});
  // The second call runs only if no candidate clears a line; if none fits either, the simple
  // figures fill that slot as well.
  if (!TrySpawnGuaranteedFigure(draft, candidates, true)) TrySpawnGuaranteedFigure(draft, candidates, false);
  SpawnSimpleFigures(draft);
  if (IsEveryNthWave(wave, _wavesBeforeDiamondSpawns)) SpawnDiamondBlock(draft);

  // Reached only when nothing threw, so after a failed wave the lists still describe the last
  // finished one.
  _lastWaveFiguresIds = std::move(draft.figureIds);
  _lastWaveBlocksIds = std::move(draft.blockIds);
  if (!_diamonds.empty()) _nextDiamond = (_nextDiamond + draft.diamondsUsed) % _diamonds.size();
  // The result is a member of draft, not a local variable itself, so without std::move it would be
  // copied.
  return std::move(draft.result);
}

}  // namespace Vornek::Quintar::Blocks
