#include "engine/tween/Tweens.h"

#include "engine/transform/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tween {
namespace {

// One property of a component, read and written through its getter and setter. The calls
// capture the raw component: the tween checks its target before each step.
template <class T, class C, class Owner>
TweenHandle Property(C& component, T (Owner::*get)() const, void (Owner::*set)(T), T end, double duration) {
  C* c = &component;
  return To<T>([c, get] { return (c->*get)(); }, [c, set](T v) { (c->*set)(v); }, end, duration).SetTarget(c);
}

}  // namespace

TweenHandle Move(Transform& transform, Vector3 worldEnd, double duration) {
  return Property(transform, &Transform::Position, &Transform::SetPosition, worldEnd, duration);
}

TweenHandle MoveLocal(Transform& transform, Vector3 localEnd, double duration) {
  return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localEnd, duration);
}

TweenHandle MoveAnchored(UI::RectTransform& rect, Vector2 end, double duration) {
  return Property(rect, &UI::RectTransform::AnchoredPosition, &UI::RectTransform::SetAnchoredPosition, end, duration);
}

TweenHandle Scale(Transform& transform, Vector3 end, double duration) {
  return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

TweenHandle Scale(Transform& transform, float end, double duration) {
  return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle Rotate(Transform& transform, Vector3 endEuler, double duration) {
  return Property(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, endEuler, duration);
}

TweenHandle Fade(UI::CanvasGroup& group, float endAlpha, double duration) {
  return Property(group, &UI::CanvasGroup::Alpha, &UI::CanvasGroup::SetAlpha, endAlpha, duration);
}

TweenHandle Fade(UI::Graphic& graphic, float endAlpha, double duration) {
  return Property(graphic, &UI::Graphic::Alpha, &UI::Graphic::SetAlpha, endAlpha, duration);
}

TweenHandle ColorTo(UI::Graphic& graphic, Color end, double duration) {
  return Property(graphic, &UI::Graphic::GetColor, &UI::Graphic::SetColor, end, duration);
}

TweenHandle FillAmount(UI::Image& image, float end, double duration) {
  return Property(image, &UI::Image::FillAmount, &UI::Image::SetFillAmount, end, duration);
}

}  // namespace Engine::Tween
