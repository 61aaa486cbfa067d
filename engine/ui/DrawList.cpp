/*
 * Builds the UI's draw list and answers hit tests from it. CurrentDrawList caches the list and
 * runs a fresh Builder once the VisualState version has moved. The Builder walks the scene from
 * its roots, hands each child a copy of its parent's Node and collects items in layers, which are
 * sorted and joined at the end. Raycast searches the same list from the top down, so what the
 * pointer hits follows what is drawn. A change to the picture must therefore move the VisualState
 * version, or the old list stays in use.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneManager.h"
#include "engine/VisualState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RuntimeLocal.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {
namespace {

struct DrawListState {
  static constexpr FramePhase kHookPhase = FramePhase::EndOfFrame;
  void OnFrame() {}
  uint64_t version = 0;
  std::vector<DrawItem> items;
};

// Maps a node's local space to screen pixels.
struct Affine {
  // Where the local origin lands on screen; x and y are the screen steps for one local unit along
  // each axis.
  Vector2 o;
  Vector2 x{1, 0};
  Vector2 y{0, 1};
  Vector2 Apply(Vector2 p) const { return o + x * p.x + y * p.y; }
  // This, then a child transform (translation, Z rotation in degrees, scale) inside it.
  Affine Child(Vector2 t, float degrees, Vector2 s) const {
    const double r = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    // Scale acts before rotation. Under an identity parent, 90 degrees with scale (2, 1) gives x =
    // (0, 2) and y = (-1, 0), give or take rounding.
    return {Apply(t), x * (c * s.x) + y * (sn * s.x), x * (-sn * s.y) + y * (c * s.y)};
  }
};

// Items of one separately sorted canvas, in hierarchy order. Nested canvases that don't override
// sorting add to the layer they inherit.
struct Layer {
  int order = 0;
  std::vector<DrawItem> items;
};

// What an object inherits from its parent. It is passed by value, so changes made for one subtree
// never reach its siblings.
struct Node {
  bool inCanvas = false;
  size_t layer = 0;
  Affine m;
  bool hasRect = false;
  Rect rect;  // the node's rectangle in its local space
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

// Rectangles that don't meet give a size of 0, never a negative one: 0..10 and 20..30 yield a
// start of 20 and a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the mapped corners. A rotated mask thus clips to more than its own shape:
// a 100 x 100 square turned by 45 degrees gets a box about 141 wide.
Rect Bounds(const Affine& m, const Rect& r) {
  const Vector2 p[4] = {m.Apply(r.Min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.Max()), m.Apply({r.xMax(), r.yMin()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

class Builder {
 public:
  std::vector<DrawItem> Build() {
    for (GameObject* root : SceneManager::AllRootGameObjects()) Visit(*root, Node{});
    // Must be stable, so that equal orders keep the hierarchy order in which their layers were
    // added. It must also wait until the walk is over, because nodes refer to layers by index.
    std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<DrawItem> out;
    size_t total = 0;
    for (auto& layer : layers_) total += layer.items.size();
    out.reserve(total);
    for (auto& layer : layers_) std::move(layer.items.begin(), layer.items.end(), std::back_inserter(out));
    return out;
  }

 private:
  void Visit(GameObject& object, Node node) {
    // The object's own flag is enough, as the walk never gets below an inactive parent.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const bool parentHasRect = node.hasRect;
    const Rect parentRect = parentHasRect ? node.rect : Rect{};
    node.hasRect = false;

    auto* canvas = object.GetComponent<Canvas>();
    if (canvas && !canvas->Enabled()) canvas = nullptr;
    const bool rootCanvas = canvas && !node.inCanvas;
    if (canvas && (rootCanvas || canvas->OverrideSorting())) {
      layers_.push_back({canvas->SortingOrder(), {}});
      node.layer = layers_.size() - 1;
      node.inCanvas = true;
    }

    if (rootCanvas) {
      // It spans the screen from its lower left corner, whatever its pivot (as RectTransform has it).
      auto* rt = object.GetComponent<RectTransform>();
      const Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
      const float f = canvas->ScaleFactor();
      const Vector2 screen = Screen::Size();
      // Replaces the inherited transform, so objects above a root canvas don't move it. With
      // screen 1080 x 1920, factor 2 and a centred pivot, the origin is (540, 960) and the rect
      // starts at (-270, -480), which maps back to screen (0, 0).
      node.m = Affine{Vector2::Scale(screen, pivot), {f, 0}, {0, f}};
      node.rect = {-pivot.x * screen.x / f, -pivot.y * screen.y / f, screen.x / f, screen.y / f};
      node.hasRect = true;
    } else if (auto* rt = object.GetComponent<RectTransform>()) {
      const Vector2 scale = rt->LocalScale().xy();
      node.m = node.m.Child(rt->LocalPositionIn(parentRect), rt->LocalEulerAngles().z, scale);
      node.rect = rt->RectIn(parentRect.Size());
      node.hasRect = true;
    } else if (auto* t = object.GetComponent<Transform>()) {
      node.m = node.m.Child(t->LocalPosition().xy(), t->LocalEulerAngles().z, t->LocalScale().xy());
    }

    // Nothing is drawn outside a canvas, but one may still follow further down.
    if (!node.inCanvas) {
      VisitChildren(object, node);
      return;
    }

    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
      // Overwrites the inherited values instead of combining with them, which cuts off the groups
      // above.
      if (group->IgnoreParentGroups()) {
        node.alpha = group->Alpha();
        node.blocksRaycasts = group->BlocksRaycasts();
      } else {
        node.alpha *= group->Alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
      }
    }
    // Parents are visited before their children, so a viewport below its scroll rect is already
    // recorded when the walk reaches it.
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled())
      if (auto* viewport = scroll->Viewport()) viewports_.push_back(&viewport->gameObject());
    // Done before the object's own graphic is added, so a mask clips that graphic as well as its
    // children.
    if (node.hasRect && ClipsChildren(object)) {
      const Rect bounds = Bounds(node.m, node.rect);
      node.clip = node.clipped ? Intersect(node.clip, bounds) : bounds;
      node.clipped = true;
    }

    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled() && node.hasRect)
      AddItem(*graphic, node);
    VisitChildren(object, node);
  }

  void VisitChildren(GameObject& object, const Node& node) {
    for (size_t i = 0, n = object.ChildCount(); i < n; ++i) Visit(*object.GetChild(i), node);
  }

  bool ClipsChildren(GameObject& object) const {
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) return true;
    return std::find(viewports_.begin(), viewports_.end(), &object) != viewports_.end();
  }

  void AddItem(Graphic& graphic, const Node& node) {
    DrawItem item;
    item.graphic = &graphic;
    item.raycastTarget = graphic.RaycastTarget() && node.blocksRaycasts;
    item.origin = node.m.Apply(node.rect.Min());
    item.axisX = node.m.x;
    item.axisY = node.m.y;
    item.size = node.rect.Size();
    item.color = graphic.GetColor();
    // A tint alpha of 0.5 under groups of 0.5 and 0.8 ends up as 0.2. An item faded to 0 stays in
    // the list and can still be hit.
    item.color.a *= node.alpha;
    item.clipped = node.clipped;
    item.clip = node.clip;
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
      item.kind = DrawItem::Kind::Image;
      item.sprite = image->Sprite();
      item.imageType = image->ImageType();
      item.fillMethod = image->GetFillMethod();
      item.fillOrigin = image->FillOrigin();
      item.fillClockwise = image->FillClockwise();
      item.fillAmount = image->FillAmount();
      item.preserveAspect = image->PreserveAspect();
    } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
      item.kind = DrawItem::Kind::Text;
      item.text = text->PlainText();
      item.fontSize = text->FontSize();
      item.fontStyle = text->GetFontStyle();
      item.alignment = text->GetAlignment();
      item.wrapping = text->Wrapping();
      item.verticalOverflow = text->VerticalOverflow();
      item.lineSpacing = text->LineSpacing();
      item.bestFit = text->BestFit();
      item.bestFitMinSize = text->BestFitMinSize();
      item.bestFitMaxSize = text->BestFitMaxSize();
    } else {
      // Leaves before the item is stored, so such a graphic can't be hit by the pointer either.
      return;  // a graphic kind the renderer does not know
    }
    layers_[node.layer].items.push_back(std::move(item));
  }

  std::vector<Layer> layers_;
  std::vector<const GameObject*> viewports_;
};

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool DrawItem::Contains(Vector2 p) const {
  if (clipped && !clip.Contains(p)) return false;
  const float det = Cross(axisX, axisY);
  // A rectangle flattened to a line or point, for instance by a scale of 0, can't be hit, and the
  // division below needs a nonzero value.
  if (det == 0) return false;
  const Vector2 d = p - origin;
  // Solves p = origin + axisX * u + axisY * v, which also holds for rotated or mirrored
  // rectangles. With origin (100, 50), axes (2, 0) and (0, 2) and p (110, 60), u and v are both 5.
  // The upper bounds are exclusive, so a shared edge belongs to one neighbour.
  const float u = Cross(d, axisY) / det, v = Cross(axisX, d) / det;
  return u >= 0 && u < size.x && v >= 0 && v < size.y;
}

bool DrawItem::LooksSame(const DrawItem& o) const {
  // A new field that affects the look must be compared here as well, or a change in it goes
  // unnoticed. The clip counts only while clipping is on.
  return kind == o.kind && origin == o.origin && axisX == o.axisX && axisY == o.axisY && size == o.size &&
         color == o.color && clipped == o.clipped && (!clipped || clip == o.clip) && sprite == o.sprite &&
         imageType == o.imageType && fillMethod == o.fillMethod && fillOrigin == o.fillOrigin &&
         fillClockwise == o.fillClockwise && fillAmount == o.fillAmount && preserveAspect == o.preserveAspect &&
         text == o.text && fontSize == o.fontSize && fontStyle == o.fontStyle && alignment == o.alignment &&
         wrapping == o.wrapping && verticalOverflow == o.verticalOverflow && lineSpacing == o.lineSpacing &&
         bestFit == o.bestFit && bestFitMinSize == o.bestFitMinSize && bestFitMaxSize == o.bestFitMaxSize;
}

// The returned reference is to the cached vector, whose contents are replaced by a later call that
// rebuilds it; don't keep item pointers or iterators across such a call.
const std::vector<DrawItem>& CurrentDrawList() {
  static const std::vector<DrawItem> none;
  auto state = detail::RuntimeLocal<DrawListState>();
  if (!state) return none;
  if (state->version != VisualState::Version()) {
    state->items = Builder().Build();
    // Read after the build, so a version change made during it doesn't alone trigger another one.
    state->version = VisualState::Version();
  }
  return state->items;
}

GameObject* Raycast(Vector2 screenPoint) {
  const auto& items = CurrentDrawList();
  // The list runs back to front, so the reverse order meets the topmost item first. If its graphic
  // has been destroyed since the build, the search goes on to what lies beneath.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->raycastTarget || !it->Contains(screenPoint)) continue;
    if (auto* graphic = it->graphic.Get(); graphic && !graphic->IsDestroyed()) return &graphic->gameObject();
  }
  return nullptr;
}

}  // namespace Engine::UI
