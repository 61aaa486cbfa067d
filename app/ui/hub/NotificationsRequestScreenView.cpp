/*
 * Passes the three buttons' clicks to the callbacks given in SetCtx, each skipped when its button
 * or callback is unset.
 */
#include "app/ui/hub/NotificationsRequestScreenView.h"

void NotificationsRequestScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = allowButton.Get())
    button->AddOnClick([this] {
      if (_ctx.onAllowButtonClick) _ctx.onAllowButtonClick();
    });
  if (auto* button = notAllowButton.Get())
    button->AddOnClick([this] {
      // The pane switches before the callback runs, so the callback already finds the second pane
      // showing.
      if (auto* pane = requestState.Get()) pane->SetActive(false);
      if (auto* pane = notAllowState.Get()) pane->SetActive(true);
      if (_ctx.onNotAllowButtonClick) _ctx.onNotAllowButtonClick();
    });
  if (auto* button = closeButton.Get())
    button->AddOnClick([this] {
      if (_ctx.onCloseButtonClick) _ctx.onCloseButtonClick();
    });
}

void NotificationsRequestScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}
