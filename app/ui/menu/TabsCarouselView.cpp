/*
 * Keeps two positions for each tab: where it is now, and its home in anchoredPositions, where it
 * comes to rest. Selecting a tab shifts all homes by the same amount so that the chosen one lies
 * at x = 0; the tabs then jump or slide there. A drag moves the tabs themselves and shifts the
 * homes only when it passes half the width, so OnEndDrag just sends each tab to its home.
 */
#include "app/ui/menu/TabsCarouselView.h"

#include <cmath>

#include "app/ui/menu/TabsCarouselChildScrollRectView.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

namespace Vornek::Quintar::UI {

using Engine::Vector2;
using Engine::UI::RectTransform;

// Runs its body once, from Start or from an earlier switch or drag, whichever comes first. The
// width is read here and not again, and the homes are spaced by it: with a width of 1000 they are
// 0, 1000, 2000.
void TabsCarouselView::Init() {
  if (_initialized) return;
  _initialized = true;
  auto& own = RectTransform::Of(gameObject());
  rectTransform = &own;
  width = own.Size().x;
  canvas = Engine::UI::Canvas::Of(gameObject());
  childRectTransforms.clear();
  anchoredPositions.clear();
  auto children = gameObject().Children();
  for (auto* child : children) child->SetActive(true);
  for (auto* list : gameObject().GetComponentsInChildren<Engine::UI::ScrollRect>(true))
    if (!list->gameObject().GetComponent<TabsCarouselChildScrollRectView>())
      list->gameObject().AddComponent<TabsCarouselChildScrollRectView>();
  for (size_t i = 0; i < children.size(); ++i) {
    auto& tab = RectTransform::Of(*children[i]);
    children[i]->SetActive(true);
    Vector2 home{static_cast<float>(i) * width, 0};
    tab.SetAnchoredPosition(home);
    childRectTransforms.emplace_back(&tab);
    anchoredPositions.push_back(home);
  }
  // Comes last, so a listener finds the homes filled in; as _initialized is already set, it may
  // also call SwitchTab from here.
  selectedTabChanged.Notify(currentSelectedTab);
}

void TabsCarouselView::SwitchTab(uint32_t index) { Switch(index, false); }
void TabsCarouselView::SwitchTabSmooth(uint32_t index) { Switch(index, true); }

void TabsCarouselView::Switch(uint32_t index, bool smooth) {
  Init();
  // An index past the last tab is ignored and the selection stays as it was.
  if (index >= anchoredPositions.size()) return;
  currentSelectedTab = index;
  // With homes 0, 1000, 2000 and index 2 the shift is -2000, which gives -2000, -1000, 0.
  MoveHomes(-anchoredPositions[index].x);
  for (size_t i = 0; i < childRectTransforms.size(); ++i) {
    auto* tab = childRectTransforms[i].Get();
    if (!tab) continue;
    if (smooth) {
      SlideHome(*tab, anchoredPositions[i]);
    } else {
      // A slide still running would move the tab away again after it was placed.
      Engine::Tween::Kill(tab);
      tab->SetAnchoredPosition(anchoredPositions[i]);
    }
  }
}

void TabsCarouselView::MoveHomes(float dx) {
  for (auto& home : anchoredPositions) home.x += dx;
}

void TabsCarouselView::SlideHome(RectTransform& tab, Vector2 home) {
  Engine::Tween::Kill(&tab);
  // SetTarget ties the tween to the tab, which is how the Kill calls find it.
  Engine::Tween::MoveAnchored(tab, home, SWITCH_DURATION_SECONDS).SetTarget(&tab);
}

void TabsCarouselView::OnBeginDrag(const Engine::UI::PointerEventData&) { pointerDeltaPosition = {0, 0}; }

void TabsCarouselView::OnDrag(const Engine::UI::PointerEventData& data) {
  Init();
  if (childRectTransforms.empty()) return;
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  if (scale <= 0) scale = 1;
  // Pointer movement is in screen pixels, tab positions are in canvas units: 30 pixels at a scale
  // of 1.5 are 20 units.
  float dx = data.delta.x / scale;
  pointerDeltaPosition.x += dx;
  auto* first = childRectTransforms.front().Get();
  auto* last = childRectTransforms.back().Get();
  if (!first || !last) return;
  // At either end the drag is refused (the accumulated delta is kept, as the player's
  // finger still is where it went).
  if (pointerDeltaPosition.x > 0 && first->AnchoredPosition().x >= 0) return;
  if (pointerDeltaPosition.x < 0 && last->AnchoredPosition().x <= 0) return;
  if (pointerDeltaPosition.x < -0.5f * width) {
    ++currentSelectedTab;
    selectedTabChanged.Notify(currentSelectedTab);
    // Re-bases the delta on the new tab: with a width of 1000, -510 becomes 490. The result is
    // below half the width, so the opposite test that follows cannot fire in the same event.
    pointerDeltaPosition.x += width;
    MoveHomes(-width);
  }
  if (pointerDeltaPosition.x > 0.5f * width) {
    --currentSelectedTab;
    selectedTabChanged.Notify(currentSelectedTab);
    pointerDeltaPosition.x -= width;
    MoveHomes(width);
  }
  for (auto& handle : childRectTransforms)
    if (auto* tab = handle.Get()) {
      Engine::Tween::Kill(tab);
      tab->SetAnchoredPosition(tab->AnchoredPosition() + Vector2{dx, 0});
    }
}

void TabsCarouselView::OnEndDrag(const Engine::UI::PointerEventData&) {
  pointerDeltaPosition = {0, 0};
  for (size_t i = 0; i < childRectTransforms.size(); ++i)
    if (auto* tab = childRectTransforms[i].Get()) SlideHome(*tab, anchoredPositions[i]);
}

void TabsCarouselView::OnDestroyed() {
  selectedTabChanged.Clear();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
