/*
 * Scrolls the page back to the top on its first update and after each gap in the frame count.
 */
#include "app/ui/menu/RecentTabScreenView.h"

#include "engine/Time.h"

namespace Vornek::Quintar::UI {

void RecentTabScreenView::Update() {
  const uint64_t frame = Engine::Time::FrameCount();
  // After frame 10, frame 11 goes on as before and frame 15 counts as shown again; 0 means no
  // update yet.
  const bool shownAgain = _lastUpdateFrame == 0 || frame != _lastUpdateFrame + 1;
  _lastUpdateFrame = frame;
  if (!shownAgain) return;
  if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace Vornek::Quintar::UI
