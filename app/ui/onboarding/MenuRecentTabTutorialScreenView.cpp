/*
 * Moves the hint from its first step to its second within one click: the menu's trigger is
 * notified first, so the tab is asked for before the second step appears over it.
 */
#include "app/ui/onboarding/MenuRecentTabTutorialScreenView.h"

namespace Vornek::Quintar::UI {

namespace {
// An unset handle is skipped.
void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void MenuRecentTabTutorialScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  SetActive(step1, true);
  SetActive(step2, false);
  if (auto* button = showRecentButtonTab.Get())
    button->AddOnClick([this] {
      if (_ctx.mainMenuShowRecentTabTrigger) _ctx.mainMenuShowRecentTabTrigger->Notify();
      SetActive(step1, false);
      SetActive(step2, true);
    });
}

void MenuRecentTabTutorialScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
