#include "engine/tween/Tweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace Engine::Tween {
namespace {

// The setter captures the raw component: the tween checks its target before each step.
template <class T, class C, class G, class S>
TweenHandle On(C& component, G get, S set, T end, double duration) {
  C* c = &component;
  return To<T>([c, get] { return get(*c); }, [c, set](T v) { set(*c, v); }, end, duration).SetTarget(c);
}

}  // namespace

TweenHandle Move(Transform& transform, Vector3 worldEnd, double duration) {
  return On<Vector3>(
      transform, [](Transform& t) { return t.Position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); },
      worldEnd, duration);
}

TweenHandle MoveLocal(Transform& transform, Vector3 localEnd, double duration) {
  return On<Vector3>(
      transform, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, localEnd, duration);
}

TweenHandle MoveAnchored(UI::RectTransform& rect, Vector2 end, double duration) {
  return On<Vector2>(
      rect, [](UI::RectTransform& r) { return r.AnchoredPosition(); },
      [](UI::RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

TweenHandle Scale(Transform& transform, Vector3 end, double duration) {
  return On<Vector3>(
      transform, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); },
      end, duration);
}

TweenHandle Scale(Transform& transform, float end, double duration) {
  return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle Rotate(Transform& transform, Vector3 endEuler, double duration) {
  return On<Vector3>(
      transform, [](Transform& t) { return t.LocalEulerAngles(); },
      [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }, endEuler, duration);
}

TweenHandle Fade(UI::CanvasGroup& group, float endAlpha, double duration) {
  return On<float>(
      group, [](UI::CanvasGroup& g) { return g.Alpha(); }, [](UI::CanvasGroup& g, float a) { g.SetAlpha(a); },
      endAlpha, duration);
}

TweenHandle Fade(UI::Graphic& graphic, float endAlpha, double duration) {
  return On<float>(
      graphic, [](UI::Graphic& g) { return g.Alpha(); }, [](UI::Graphic& g, float a) { g.SetAlpha(a); }, endAlpha,
      duration);
}

TweenHandle ColorTo(UI::Graphic& graphic, Color end, double duration) {
  return On<Color>(
      graphic, [](UI::Graphic& g) { return g.GetColor(); }, [](UI::Graphic& g, Color c) { g.SetColor(c); }, end,
      duration);
}

TweenHandle FillAmount(UI::Image& image, float end, double duration) {
  return On<float>(
      image, [](UI::Image& i) { return i.FillAmount(); }, [](UI::Image& i, float v) { i.SetFillAmount(v); }, end,
      duration);
}

}  // namespace Engine::Tween
