#include "app/games/blocks/view/ClearFieldAnimationView.h"

#include "engine/Random.h"
#include "engine/ui/Screen.h"
#include "framework/localization/LocalizationChange.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Blocks {

void ClearFieldAnimationView::UpdateFieldBlock(Field& field, FieldView* fieldView, CellPos cell,
                                               const BlockConfig& config) {
  field.SetBlock(cell, BlockData{config.id, config.type, cell, 0, 0});
  if (auto* view = fieldView ? fieldView->BlockAt(cell) : nullptr) view->SetSprite(config.sprite);
}

void ClearFieldAnimationView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  _popUpAnimationPosition = {Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f + 64};
  _scaleInDuration = DEFAULT_POP_UP_SCALE_IN_DURATION;
  _popUpShowTime = _ctx.duration * 0.5f - 0.4f;
  Run(_ctx.duration);
}

PopUpAnimationSettings ClearFieldAnimationView::PopUp(const char* term, float scaleIn, float showTime) const {
  return {_popUpAnimationPosition, Framework::Localization::TranslateForDisplay(term), scaleIn, showTime};
}

void ClearFieldAnimationView::Run(float duration) {
  if (!_ctx.field) return;
  if (duration == 0) {
    ClearFieldFast();
    return;
  }
  const double rowDelay = duration / FIELD_HEIGHT * 0.5;
  _step = 0;
  Step();
  // Own subscription, ended with this object.
  _rows = ::Rx::AddTo(::Rx::Observable::Interval(Engine::TimeKind::Game, rowDelay)->Subscribe([this](const uint64_t&) {
    Step();
  }),
                      gameObject());
}

void ClearFieldAnimationView::Step() {
  const int step = _step++;
  if (step == 0 && _ctx.onClearFieldFillStartCommand)
    _ctx.onClearFieldFillStartCommand->Execute(PopUp(NO_SPACE_MESSAGE_TERM, _scaleInDuration, _popUpShowTime));
  if (step == FIELD_HEIGHT && _ctx.onClearFieldEmptyStartCommand)
    _ctx.onClearFieldEmptyStartCommand->Execute(PopUp(CLEAR_FIELD_MESSAGE_TERM, _scaleInDuration, _popUpShowTime));
  if (step < FIELD_HEIGHT) {
    if (_ctx.simpleBlockConfigs.empty()) return;
    auto& random = Engine::Random::Current();
    for (int x = 0; x < FIELD_WIDTH; ++x) {
      const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(_ctx.simpleBlockConfigs.size())));
      UpdateFieldBlock(*_ctx.field, _ctx.fieldView.Get(), {x, step}, _ctx.simpleBlockConfigs[pick]);
    }
  } else if (step < 2 * FIELD_HEIGHT) {
    const int y = 2 * FIELD_HEIGHT - 1 - step;
    for (int x = FIELD_WIDTH - 1; x >= 0; --x) UpdateFieldBlock(*_ctx.field, _ctx.fieldView.Get(), {x, y}, _ctx.emptyBlockConfig);
  } else {
    if (auto rows = std::exchange(_rows, nullptr)) rows->Dispose();
    if (_ctx.onClearFieldDoneTrigger) _ctx.onClearFieldDoneTrigger->Notify();
  }
}

void ClearFieldAnimationView::ClearFieldFast() {
  if (_ctx.onClearFieldEmptyStartCommand) _ctx.onClearFieldEmptyStartCommand->Execute(PopUp(CLEAR_FIELD_MESSAGE_TERM, 0.1f, 0.2f));
  for (int y = FIELD_HEIGHT - 1; y >= 0; --y)
    for (int x = FIELD_WIDTH - 1; x >= 0; --x) UpdateFieldBlock(*_ctx.field, _ctx.fieldView.Get(), {x, y}, _ctx.emptyBlockConfig);
  if (_ctx.onClearFieldDoneTrigger) _ctx.onClearFieldDoneTrigger->Notify();
}

}  // namespace Vornek::Quintar::Blocks
