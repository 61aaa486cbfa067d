#include "engine/sprites/WorldDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

struct Entry {
  int layer;
  int order;
  WorldSprite sprite;
};

void Collect(GameObject& object, std::vector<SpriteRenderer*>& out) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  if (auto* renderer = object.GetComponent<SpriteRenderer>(); renderer && renderer->Enabled()) out.push_back(renderer);
  for (size_t i = 0, n = object.ChildCount(); i < n; ++i) Collect(*object.GetChild(i), out);
}

}  // namespace

WorldView CollectWorldView() {
  WorldView view;
  Camera* camera = Camera::Main();
  if (!camera || camera->OrthographicSize() <= 0) return view;
  view.hasCamera = true;
  view.background = camera->BackgroundColor();

  std::vector<SpriteRenderer*> renderers;
  for (GameObject* root : SceneManager::AllRootGameObjects()) Collect(*root, renderers);

  auto* cameraTransform = camera->gameObject().GetComponent<Transform>();
  const Vector2 eye = cameraTransform ? cameraTransform->Position().xy() : Vector2{};
  const Vector2 screen = UI::Screen::Size();
  const float pixelsPerUnit = screen.y / (2 * camera->OrthographicSize());

  std::vector<Entry> entries;
  entries.reserve(renderers.size());
  for (auto* renderer : renderers) {
    Vector2 position, scale{1, 1};
    float degrees = 0;
    if (auto* t = renderer->gameObject().GetComponent<Transform>()) {
      position = t->Position().xy();
      scale = t->LossyScale().xy();
      degrees = t->EulerAngles().z;
    }
    const double r = degrees * std::numbers::pi / 180.0;
    const Vector2 right{static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
    const Vector2 up{-right.y, right.x};
    WorldSprite s;
    s.sprite = renderer->Sprite();
    s.color = renderer->GetColor();
    s.center = (position - eye) * pixelsPerUnit + screen / 2;
    s.axisX = right * (pixelsPerUnit * scale.x * (renderer->FlipX() ? -1.0f : 1.0f));
    s.axisY = up * (pixelsPerUnit * scale.y * (renderer->FlipY() ? -1.0f : 1.0f));
    s.size = renderer->Size();
    entries.push_back({renderer->SortingLayer(), renderer->SortingOrder(), std::move(s)});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; });
  view.sprites.reserve(entries.size());
  for (auto& e : entries) view.sprites.push_back(std::move(e.sprite));
  return view;
}

}  // namespace Engine
