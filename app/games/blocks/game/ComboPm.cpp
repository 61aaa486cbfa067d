/*
 * Feeds the increase, fail and reset triggers into one combo state and copies the result to the
 * shared properties. An increase has its own path because it can also show a pop-up; fail and
 * reset share Publish.
 */
#include "app/games/blocks/game/ComboPm.h"

#include "engine/ui/Screen.h"
#include "framework/localization/LocalizationChange.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<ComboPm> ComboPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<ComboPm>(new ComboPm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscriptions
  if (auto& t = pm->_ctx.onIncreaseCombo) pm->AddUnsafe(t->Subscribe([raw] { raw->OnIncrease(); }));
  if (auto& t = pm->_ctx.onFailCombo)
    pm->AddUnsafe(t->Subscribe([raw] {
      raw->_combo.Fail();
      raw->Publish();
    }));
  if (auto& t = pm->_ctx.onResetCombo)
    pm->AddUnsafe(t->Subscribe([raw] {
      raw->_combo.Reset();
      raw->Publish();
    }));
  return pm;
}

void ComboPm::OnIncrease() {
  // The series and factor first, the pop-up with them, the mode last.
  const bool wasActive = _combo.Active();
  const ComboStep step = _combo.Increase();
  if (_ctx.comboSeries) _ctx.comboSeries->SetValue(_combo.Series());
  if (_ctx.comboModificator) _ctx.comboModificator->SetValue(_combo.Modificator());
  if (step.showComboMessage && _ctx.showComboMessageEvent) {
    // The middle of the screen in pixels: 1080 x 1920 gives (540, 960, 0).
    const Engine::Vector3 centre{Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f, 0};
    _ctx.showComboMessageEvent->Notify(_combo.Series(), Framework::Localization::TranslateForDisplay(COMBO_MESSAGE_TERM),
                                       centre);
  }
  // Written only when the step changed the mode, and last, so its subscribers find series and
  // factor up to date.
  if (_ctx.comboModeActive && wasActive != _combo.Active()) _ctx.comboModeActive->SetValue(_combo.Active());
}

void ComboPm::Publish() {
  if (_ctx.comboSeries) _ctx.comboSeries->SetValue(_combo.Series());
  if (_ctx.comboModificator) _ctx.comboModificator->SetValue(_combo.Modificator());
  if (_ctx.comboModeActive) _ctx.comboModeActive->SetValue(_combo.Active());
}

}  // namespace Vornek::Quintar::Blocks
