/*
 * Collects an object's children, lets the subclass's Place turn their sizes into offsets from the
 * upper left, and converts those into local positions. PreferredSize takes the same path but moves
 * and resizes nothing. Place also reports the total extent, to which the padding is added only
 * when measuring.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

// Children that are inactive, destroyed or without a RectTransform take no place and leave no gap.
std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
  std::vector<RectTransform*> out;
  for (GameObject* child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroyed())
      if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

}  // namespace

void LayoutGroup::Arrange() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (!own) return;
  auto children = LaidOutChildren(gameObject());
  std::vector<Vector2> sizes;
  for (auto* c : children) {
    // Resizing comes before the size is recorded, so Place and the pivot arithmetic below use the
    // final size.
    if (SizesChildren()) c->SetSize(ChildSize(c->Size()));
    sizes.push_back(c->Size());
  }
  std::vector<Vector2> offsets;
  Vector2 extent;
  Place(sizes, offsets, extent);
  Rect r = own->GetRect();
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 pivot = children[i]->Pivot();
    // Offsets grow downwards but local y grows upwards, hence the subtractions. With the top edge
    // at 50, padding 10 and offset 20, the corner is at y 20; a child 40 high with pivot y 0.5 is
    // then placed at 0.
    Vector2 corner{r.xMin() + padding_.left + offsets[i].x, r.yMax() - padding_.top - offsets[i].y};
    Vector2 at = corner + Vector2{pivot.x * sizes[i].x, -(1 - pivot.y) * sizes[i].y};
    children[i]->SetLocalPosition(Vector3(at, children[i]->LocalPosition().z));
  }
}

Vector2 LayoutGroup::PreferredSize() const {
  auto children = LaidOutChildren(gameObject());
  std::vector<Vector2> sizes;
  for (auto* c : children) sizes.push_back(SizesChildren() ? ChildSize(c->Size()) : c->Size());
  std::vector<Vector2> offsets;
  Vector2 extent;
  Place(sizes, offsets, extent);
  return extent + Vector2{padding_.left + padding_.right, padding_.top + padding_.bottom};
}

void LinearLayoutGroup::Place(const std::vector<Vector2>& sizes, std::vector<Vector2>& offsets, Vector2& extent) const {
  // Along the axis the children follow each other; across it the extent is the largest child.
  float at = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Spacing goes between children, not after the last: heights 30 and 20 with spacing 5 give
    // offsets 0 and 35 and an extent of 55.
    if (i > 0) at += spacing_;
    offsets.push_back(vertical_ ? Vector2{0, at} : Vector2{at, 0});
    at += vertical_ ? sizes[i].y : sizes[i].x;
    float& across = vertical_ ? extent.x : extent.y;
    across = std::max(across, vertical_ ? sizes[i].x : sizes[i].y);
  }
  (vertical_ ? extent.y : extent.x) = at;
}

void GridLayoutGroup::Place(const std::vector<Vector2>& sizes, std::vector<Vector2>& offsets, Vector2& extent) const {
  int columns = columns_;
  if (columns == 0) {
    float width = 0;
    if (auto* own = gameObject().GetComponent<RectTransform>()) width = own->Size().x - padding_.left - padding_.right;
    const double step = double{cellSize_.x} + spacing_.x;
    // One gap is added to the width because n columns have only n - 1 gaps: width 320, cell 100
    // and spacing 10 give 330 / 110 = 3 columns.
    double fit = step > 0 ? std::floor((double{width} + spacing_.x) / step) : 1;
    // Written as a negation so that NaN also ends up as one column, which keeps the divisions
    // below from dividing by zero.
    if (!(fit >= 1)) fit = 1;
    // Never more columns than children: tiny cells would overflow an int.
    columns = static_cast<int>(std::min(fit, std::max(1.0, static_cast<double>(sizes.size()))));
  }
  for (size_t i = 0; i < sizes.size(); ++i) {
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    offsets.push_back({col * (cellSize_.x + spacing_.x), row * (cellSize_.y + spacing_.y)});
  }
  if (!sizes.empty()) {
    int used = std::min<int>(columns, static_cast<int>(sizes.size()));
    // Rounds up, so 7 children in 3 columns take 3 rows.
    int rows = (static_cast<int>(sizes.size()) + columns - 1) / columns;
    extent = {used * cellSize_.x + (used - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  }
}

}  // namespace Engine::UI
