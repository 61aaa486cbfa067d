/*
 * Reacts to accepted figure drops by clearing full lines in the model, then brings the field's
 * views, the combo, the timer, haptics and sound into line with the result. The model is changed
 * first, and the views are repainted from the list of cleared cells, which keeps what each cell
 * held before. Points are not added here: they go to ScoreAwards, which delivers them later.
 */
#include "app/games/blocks/game/FigureLineDestructionPm.h"

#include <algorithm>

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/Placement.h"
#include "app/games/blocks/view/FigureView.h"
#include "framework/localization/LocalizationChange.h"

namespace Vornek::Quintar::Blocks {

using Framework::Localization::TranslateForDisplay;

// The messages are translated once, here, and then picked by line count: 0 or 1 line has no text,
// 2 is good, 3 and 4 great, 5 and 6 excellent.
FigureLineDestructionPm::FigureLineDestructionPm(Ctx ctx) : _ctx(std::move(ctx)) {
  const std::string good = TranslateForDisplay(COMBO_GOOD_MESSAGE_TERM);
  const std::string great = TranslateForDisplay(COMBO_GREAT_MESSAGE_TERM);
  const std::string excellent = TranslateForDisplay(COMBO_EXCELLENT_MESSAGE_TERM);
  _lineMessages = {"", "", good, great, great, excellent, excellent};
}

std::shared_ptr<FigureLineDestructionPm> FigureLineDestructionPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<FigureLineDestructionPm>(new FigureLineDestructionPm(std::move(ctx)));
  pm->_awards = pm->AddUnsafe(ScoreAwards::Create(
      {pm->_ctx.addScoreEvent, pm->_ctx.showAddScoreEvent, pm->_ctx.onIncreaseCombo, pm->_ctx.comboSeries}));
  auto* raw = pm.get();  // the Pm's own subscription
  if (auto& e = pm->_ctx.onPlaceFigureSuccess)
    pm->AddUnsafe(e->Subscribe([raw](const FigureViewHandle& view, const bool& accepted) {
      // The first drop finds the game still in Start until GamePm moves it to Action, so GamePm
      // has to handle this event earlier, or that drop gets no line check and no combo failure.
      if (accepted && raw->_ctx.gameState && raw->_ctx.gameState->Value() == GameState::Action) raw->TryDestroyLines(view);
    }));
  return pm;
}

void FigureLineDestructionPm::TryDestroyLines(const FigureViewHandle& lastFigureView) {
  auto* figureView = lastFigureView.Get();
  auto* fieldView = _ctx.fieldView.Get();
  if (!figureView || !figureView->Figure() || !_ctx.field) return;
  const auto& configs = _ctx.blockConfigs;
  const BlockConfig* empty = FirstOfType(configs, BlockType::Empty);
  if (!empty) throw BlocksConfigError(NO_EMPTY_BLOCKS_MESSAGE);
  // Looked up before ClearLines, so leaving here keeps the field untouched.
  const BlockConfig* main = FindBlockConfig(configs, figureView->Figure()->MainBlockId());
  if (!main) return;

  const LineClearResult cleared = ClearLines(*_ctx.field);
  // The field view is optional: without it the lines are still cleared and scored, only nothing is
  // drawn.
  if (fieldView) {
    for (const ClearedCell& cell : cleared.cells) {
      auto* view = fieldView->BlockAt(cell.position);
      if (!view) continue;
      const std::string& debrisSprite =
          cell.before.type == BlockType::Diamond ? SpriteOfBlock(configs, cell.before.id) : main->sprite;
      ThrowDebris(_ctx.debris, view->WorldPosition(), debrisSprite);
      view->SetSprite(empty->sprite);
    }
  }
  if (cleared.lines == 0) {
    if (_ctx.onSkipCombo) _ctx.onSkipCombo->Notify();
    if (_ctx.playSound) _ctx.playSound->Notify(OneShot(_ctx.soundsContent.figureDrop));
    return;
  }
  // The factor is read before AddScore schedules the combo step, so the increase this clear earns
  // does not raise its own points.
  const uint32_t score = ComboScore(cleared.score, _ctx.comboActive && _ctx.comboActive->Value(),
                                    _ctx.comboModificator ? _ctx.comboModificator->Value() : 0);
  if (_ctx.addTime)
    _ctx.addTime->Notify(static_cast<float>(_ctx.remoteConfig->destroyLineBonusTime) * static_cast<float>(cleared.lines));
  if (_ctx.callHaptic)
    for (int i = 0; i < cleared.lines; ++i) _ctx.callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
  AddScore(score, cleared.lines, figureView->WorldPosition());
  if (_ctx.playSound) _ctx.playSound->Notify(OneShot(_ctx.soundsContent.lineDestruction));
}

void FigureLineDestructionPm::AddScore(uint32_t score, int destroyedLines, Engine::Vector3 position) {
  // The clamp keeps the index inside the seven messages: 8 lines become 6 and show the excellent
  // text.
  _awards->Schedule(score, _lineMessages[static_cast<size_t>(std::clamp(destroyedLines, 0, 6))], position);
}

}  // namespace Vornek::Quintar::Blocks
