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
// Shakes the world position in the x-y plane: about `vibrato` jolts a second of up to
// `strength` units, each turned up to `randomness` degrees from the reverse of the last
// (snapping: whole units; fadeOut: weaker towards the end), ending where it began. It moves
// by differences, so shakes that overlap (or a move during one) add up and leave no offset.
TweenHandle ShakePosition(Transform& transform, double duration, float strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace Engine::Tween
