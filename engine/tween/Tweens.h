// Shortcut tweens for the engine's components. Each targets the component it animates
// (so it dies with it and Tween::Kill(component) stops it) and starts from the
// component's value when its delay is over.
#pragma once

#include "engine/geometry/Geometry.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
namespace UI {
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Engine::Tween {

TweenHandle Move(Transform& transform, Vector3 worldEnd, double duration);
TweenHandle MoveLocal(Transform& transform, Vector3 localEnd, double duration);
TweenHandle MoveAnchored(UI::RectTransform& rect, Vector2 end, double duration);
TweenHandle Scale(Transform& transform, Vector3 end, double duration);
TweenHandle Scale(Transform& transform, float end, double duration);
// Local Euler angles in degrees, interpolated per axis (-360 makes a full backward turn).
TweenHandle Rotate(Transform& transform, Vector3 endEuler, double duration);
TweenHandle Fade(UI::CanvasGroup& group, float endAlpha, double duration);
TweenHandle Fade(UI::Graphic& graphic, float endAlpha, double duration);
TweenHandle ColorTo(UI::Graphic& graphic, Color end, double duration);
TweenHandle FillAmount(UI::Image& image, float end, double duration);

}  // namespace Engine::Tween
