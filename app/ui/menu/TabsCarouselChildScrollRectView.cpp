/*
 * Decides once, at the start of a drag, who gets it, and keeps that choice in _forwarding until
 * the drag ends. The later drag events are either ignored here, leaving the list to scroll, or
 * passed on to the carousel found among the parents.
 */
#include "app/ui/menu/TabsCarouselChildScrollRectView.h"

#include <cmath>

#include "app/ui/menu/TabsCarouselView.h"
#include "engine/GameObject.h"

namespace Vornek::Quintar::UI {

void TabsCarouselChildScrollRectView::OnCreated() {
  scrollRect = gameObject().GetComponent<Engine::UI::ScrollRect>();
  parentCarouselView = gameObject().GetComponentInParent<TabsCarouselView>();
}

void TabsCarouselChildScrollRectView::OnBeginDrag(const Engine::UI::PointerEventData& data) {
  // The test is strict: a delta of (2, -9) stays with the list, while an equal one such as (3, -3)
  // goes to the carousel.
  isVerticalDrag = std::abs(data.delta.y) > std::abs(data.delta.x);
  _forwarding = !isVerticalDrag;
  if (!_forwarding) return;
  if (auto* list = scrollRect.Get()) {
    // The list saw this drag begin on the same object: end its drag before it is switched off.
    if (list->IsDragging()) list->OnEndDrag(data);
    list->SetEnabled(false);
  }
  // The carousel's own OnBeginDrag is not called for a forwarded drag, so a remainder of an
  // earlier drag is cleared here.
  if (auto* carousel = Carousel()) carousel->ResetPointerDelta();
}

void TabsCarouselChildScrollRectView::OnDrag(const Engine::UI::PointerEventData& data) {
  if (!_forwarding) return;
  if (auto* carousel = Carousel()) carousel->OnDrag(data);
}

void TabsCarouselChildScrollRectView::OnEndDrag(const Engine::UI::PointerEventData& data) {
  if (!_forwarding) return;
  _forwarding = false;
  if (auto* carousel = Carousel()) carousel->OnEndDrag(data);
  isVerticalDrag = false;
  // Undoes the switch-off in OnBeginDrag; without it the list would no longer scroll after the
  // first sideways swipe.
  if (auto* list = scrollRect.Get()) list->SetEnabled(true);
}

}  // namespace Vornek::Quintar::UI
