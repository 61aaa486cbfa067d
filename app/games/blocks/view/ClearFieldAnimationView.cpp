/*
 * Runs the field clear as routines: functions that do one step and return the seconds to wait, or
 * nothing when finished. SetCtx starts it, the queue hands each routine to StartRoutine, and a
 * game timer brings every further step back there. Each step writes the field model and the cell
 * views together, and the last clearing step raises the done trigger.
 */
#include "app/games/blocks/view/ClearFieldAnimationView.h"

#include "engine/Random.h"
#include "engine/Timers.h"
#include "engine/ui/Screen.h"
#include "framework/localization/LocalizationChange.h"

namespace Vornek::Quintar::Blocks {

void ClearFieldAnimationView::UpdateFieldBlock(Field& field, FieldView* fieldView, CellPos cell,
                                               const BlockConfig& config) {
  // The model is written even when there is no field view or cell view, so the game state doesn't
  // depend on what is drawn.
  field.SetBlock(cell, BlockData{config.id, config.type, cell, 0, 0});
  if (auto* view = fieldView ? fieldView->BlockAt(cell) : nullptr) view->SetSprite(config.sprite);
}

void ClearFieldAnimationView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  _popUpAnimationPosition = {Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f + 64};
  _scaleInDuration = DEFAULT_POP_UP_SCALE_IN_DURATION;
  // Half the duration belongs to each pop-up, less 0.4 s: a duration of 1.6 gives 0.4 s. With a
  // duration of 0 this is negative, but ClearFieldFast passes its own times.
  _popUpShowTime = _ctx.duration * 0.5f - 0.4f;
  Run(_ctx.duration);
}

PopUpAnimationSettings ClearFieldAnimationView::PopUp(const char* term, float scaleIn, float showTime) const {
  return {_popUpAnimationPosition, Framework::Localization::TranslateForDisplay(term), scaleIn, showTime};
}

void ClearFieldAnimationView::Run(float duration) {
  if (!_ctx.field) return;
  _queue = std::make_unique<RoutineQueue>(1, [this](Routine routine) { StartRoutine(std::move(routine)); });
  // Holds a handle, not this, so a completion arriving after the view's destruction does nothing.
  auto complete = [self = Engine::ComponentHandle<ClearFieldAnimationView>(this)] {
    if (auto* view = self.Get()) view->Complete();
  };
  if (duration == 0) {
    _queue->Run(ClearFieldFast(complete));
    return;
  }
  // Each half gets half the duration, spread over the rows: with 8 rows, 1.6 s gives 0.1 s a row.
  const double rowDelay = duration / FIELD_HEIGHT * 0.5;
  // The order of these two calls matters: the clear must find the field filled.
  _queue->Run(FillNoSpaceLeftWithAnimationAnimation(rowDelay));
  _queue->Run(ClearFieldWithAnimation(rowDelay, complete));
}

void ClearFieldAnimationView::StartRoutine(Routine routine) {
  if (IsDestroyed()) return;
  const auto wait = routine();
  if (!wait) return;
  // The routines capture a raw this, so a timer may only step them after the handle shows that the
  // view still lives.
  Engine::ComponentHandle<ClearFieldAnimationView> self(this);
  Engine::Timers::Start(Engine::TimeKind::Game, *wait, 0, [self, routine = std::move(routine)] {
    if (auto* view = self.Get()) view->StartRoutine(routine);
  });
}

void ClearFieldAnimationView::Complete() {
  if (_ctx.onClearFieldDoneTrigger) _ctx.onClearFieldDoneTrigger->Notify();
}

Routine ClearFieldAnimationView::FillNoSpaceLeftWithAnimationAnimation(double rowDelay) {
  // Shared, because StartRoutine copies the routine for each step and every copy must advance the
  // same row.
  auto row = std::make_shared<int>(0);
  return [this, row, rowDelay]() -> std::optional<double> {
    if (*row == 0 && _ctx.onClearFieldFillStartCommand)
      _ctx.onClearFieldFillStartCommand->Execute(PopUp(NO_SPACE_MESSAGE_TERM, _scaleInDuration, _popUpShowTime));
    // The last row also returns a wait, so the filled field stays for one more delay before the
    // routine ends.
    if (*row >= FIELD_HEIGHT) return std::nullopt;
    // Without Simple configs there is nothing to pick from; the cells stay as they are, but the
    // pop-up and the row timing are kept.
    if (!_ctx.simpleBlockConfigs.empty()) {
      auto& random = Engine::Random::Current();
      for (int x = 0; x < FIELD_WIDTH; ++x) {
        const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(_ctx.simpleBlockConfigs.size())));
        UpdateFieldBlock(*_ctx.field, _ctx.fieldView.Get(), {x, *row}, _ctx.simpleBlockConfigs[pick]);
      }
    }
    ++*row;
    return rowDelay;
  };
}

Routine ClearFieldAnimationView::ClearFieldWithAnimation(double rowDelay, std::function<void()> onComplete) {
  auto row = std::make_shared<int>(FIELD_HEIGHT - 1);
  auto started = std::make_shared<bool>(false);
  return [this, row, started, rowDelay, onComplete = std::move(onComplete)]() -> std::optional<double> {
    if (!*started) {
      *started = true;
      if (_ctx.onClearFieldEmptyStartCommand)
        _ctx.onClearFieldEmptyStartCommand->Execute(PopUp(CLEAR_FIELD_MESSAGE_TERM, _scaleInDuration, _popUpShowTime));
    }
    // Reached one delay after row 0 was emptied, so completion comes after the last row has had
    // its time on screen.
    if (*row < 0) {
      if (onComplete) onComplete();
      return std::nullopt;
    }
    for (int x = FIELD_WIDTH - 1; x >= 0; --x)
      UpdateFieldBlock(*_ctx.field, _ctx.fieldView.Get(), {x, *row}, _ctx.emptyBlockConfig);
    --*row;
    return rowDelay;
  };
}

Routine ClearFieldAnimationView::ClearFieldFast(std::function<void()> onComplete) {
  return [this, onComplete = std::move(onComplete)]() -> std::optional<double> {
    if (_ctx.onClearFieldEmptyStartCommand)
      _ctx.onClearFieldEmptyStartCommand->Execute(PopUp(CLEAR_FIELD_MESSAGE_TERM, 0.1f, 0.2f));
    for (int y = FIELD_HEIGHT - 1; y >= 0; --y)
      for (int x = FIELD_WIDTH - 1; x >= 0; --x)
        UpdateFieldBlock(*_ctx.field, _ctx.fieldView.Get(), {x, y}, _ctx.emptyBlockConfig);
    if (onComplete) onComplete();
    return std::nullopt;
  };
}

}  // namespace Vornek::Quintar::Blocks
