/*
 * Hands the given close action to the close button, if one is set.
 */
#include "app/ui/recent/ActivitiesResultScreenView.h"

namespace Vornek::Quintar::UI {

void ActivitiesResultScreenView::SetCtx(std::function<void()> close) {
  if (auto* button = closeScreenButton.Get()) button->AddOnClick(std::move(close));
}

}  // namespace Vornek::Quintar::UI
