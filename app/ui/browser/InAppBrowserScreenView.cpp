/*
 * Converts the reference rectangle into the web view's position and size, once, when the context
 * is set.
 */
#include "app/ui/browser/InAppBrowserScreenView.h"

#include <algorithm>

namespace Vornek::Quintar::UI {

void InAppBrowserScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* rect = referenceRectTransform.Get();
  if (!rect || !_ctx.webView) return;
  const auto corners = rect->GetWorldCorners();
  // Takes the extremes, so corner order does not matter: corners spanning x 0 to 1080 and y 0 to
  // 1760 give 0, 0, 1080, 1760.
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const auto& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  _ctx.webView->SetReferenceRect(left, bottom, right - left, top - bottom);
}

void InAppBrowserScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
