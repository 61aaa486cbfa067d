/*
 * Turns clicks on the first and third steps' buttons into commands for the view's owner. SetCtx
 * stores the commands before it wires the buttons, and destruction drops them again.
 */
#include "app/ui/onboarding/MenuEventsTabTutorialScreenView.h"

namespace Vornek::Quintar::UI {

void MenuEventsTabTutorialScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = step1Button.Get())
    button->AddOnClick([this] {
      if (_ctx.step1ButtonClickCommand) _ctx.step1ButtonClickCommand->Execute(::Rx::Unit{});
    });
  if (auto* button = step3Button.Get())
    button->AddOnClick([this] {
      if (_ctx.step3ButtonClickCommand) _ctx.step3ButtonClickCommand->Execute(::Rx::Unit{});
    });
}

void MenuEventsTabTutorialScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
