/*
 * Hides the arrows off mobile platforms, and on them turns a press into a unit step along one
 * axis, held until the pointer goes up.
 */
#include "app/games/battle_city/game/Drive.h"

#include "engine/Application.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::BattleCity {

bool IsMobilePlatform() {
  const std::string platform = Engine::Application::Platform();
  return platform == "android" || platform == "iphoneplayer";
}

namespace {
// Takes corner 0 as the lowest x and y and corner 2 as the highest; a point on the edge counts as
// inside.
bool Over(const Engine::GameObjectHandle& handle, Engine::Vector2 point) {
  auto* object = handle.Get();
  if (!object) return false;
  const auto corners = Engine::UI::RectTransform::Of(*object).GetWorldCorners();
  return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y && point.y <= corners[2].y;
}
}  // namespace

void Drive::Start() {
  if (!IsMobilePlatform()) gameObject().SetActive(false);
}

void Drive::OnPointerDown(const Engine::UI::PointerEventData& data) {
  // The first arrow hit wins, in the order up, down, left, right. A press outside all four leaves
  // the direction as it was.
  if (Over(up, data.position))
    _direction = {0, 1};
  else if (Over(down, data.position))
    _direction = {0, -1};
  else if (Over(left, data.position))
    _direction = {-1, 0};
  else if (Over(right, data.position))
    _direction = {1, 0};
}

void Drive::OnPointerUp(const Engine::UI::PointerEventData&) { _direction = {0, 0}; }

}  // namespace Vornek::Quintar::BattleCity
