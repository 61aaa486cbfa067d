/*
 * Wires the continue button to the close action and unhooks it on destruction.
 */
#include "framework/startup/DeletedAccountScreenView.h"

namespace Vornek::Framework {

void DeletedAccountScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* button = continueButton.Get();
  if (!button) return;
  // A repeated SetCtx replaces the earlier listener, so one click does not run the action twice.
  if (_clickListener) button->RemoveOnClick(_clickListener);
  _clickListener = button->AddOnClick([this] {
    if (_ctx.closeCallback) _ctx.closeCallback();
  });
}

void DeletedAccountScreenView::OnDestroyed() {
  if (auto* button = continueButton.Get(); button && _clickListener) button->RemoveOnClick(_clickListener);
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Framework
