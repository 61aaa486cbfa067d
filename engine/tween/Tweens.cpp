/*
 * Builds ready-made tweens for transforms and UI components. The property shortcuts go through
 * Property, which wraps a getter and setter in a To tween and makes the component its target. They
 * write absolute values, so two of them on one property overwrite each other. ShakePosition
 * differs: it draws a path of offsets up front and plays it with a Value tween that adds only the
 * change since its last step.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/Random.h"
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
  // SetTarget is what makes the raw pointer usable: the Tweener tests its target before calling
  // either lambda, so without it they could run on a destroyed component.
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

// Does not look for the shortest way round: with a start of 350 and an end of 10, an axis turns
// back through 180.
TweenHandle Rotate(Transform& transform, Vector3 endEuler, double duration) {
  return Property(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, endEuler, duration);
}

// Back and elastic easing can hand the setter a value beyond the end, about 1.1 for a fade from 0
// to 1 with OutBack.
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

TweenHandle ShakePosition(Transform& transform, double duration, float strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
  // The jolts' offsets, drawn now: 0 first and last, so the shake ends where it began.
  const int jolts = std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)));
  // Ends up with jolts + 2 points: vibrato 10 over 0.5 s gives 5 jolts, hence 7 points and 6 equal
  // stretches of progress.
  auto points = std::make_shared<std::vector<Vector3>>();
  points->push_back({});
  auto& random = Random::Current();
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 0; i < jolts; ++i) {
    if (i > 0) angle += 180 + random.Range(-randomness, randomness);
    // With 5 jolts the reach falls through 1, 0.8, 0.6, 0.4 and 0.2 times strength; the closing
    // zero point does the rest.
    const float reach = fadeOut ? strength * static_cast<float>(jolts - i) / static_cast<float>(jolts) : strength;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    Vector3 offset{std::cos(radians) * reach, std::sin(radians) * reach, 0};
    if (snapping) offset = {std::round(offset.x), std::round(offset.y), 0};
    points->push_back(offset);
  }
  points->push_back({});
  // The offset currently contained in the position. It is shared because copies of the setter must
  // see the same value, and a plain captured one would be const inside the lambda.
  auto applied = std::make_shared<Vector3>();
  Transform* t = &transform;
  return Value<float>(0, 1, duration,
                      [t, points, applied](float progress) {
                        const float at = progress * static_cast<float>(points->size() - 1);
                        // Capped so that point i + 1 exists: at progress 1 with 7 points, `at` is
                        // 6, i is 5 and f is 1, which lands on the last point.
                        const size_t i = std::min(static_cast<size_t>(at), points->size() - 2);
                        const float f = at - static_cast<float>(i);
                        const Vector3 offset = (*points)[i] + ((*points)[i + 1] - (*points)[i]) * f;
                        t->SetPosition(t->Position() + (offset - *applied));
                        *applied = offset;
                      })
      .SetTarget(t);
}

}  // namespace Engine::Tween
