#include "engine/sprites/WorldDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

struct Drawn {
  GameObject* object;
  SpriteRenderer* sprite;
  ParticleSystem* particles;
  WorldText* text;
};

void Collect(GameObject& object, std::vector<Drawn>& out) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  auto* sprite = object.GetComponent<SpriteRenderer>();
  auto* particles = object.GetComponent<ParticleSystem>();
  auto* text = object.GetComponent<WorldText>();
  if (sprite && !sprite->Enabled()) sprite = nullptr;
  if (particles && (!particles->Enabled() || particles->Particles().empty())) particles = nullptr;
  if (text && (!text->Enabled() || text->Text().empty())) text = nullptr;
  if (sprite || particles || text) out.push_back({&object, sprite, particles, text});
  for (size_t i = 0, n = object.ChildCount(); i < n; ++i) Collect(*object.GetChild(i), out);
}

struct Entry {
  int layer;
  int order;
  size_t index;  // into the items, in collection order
};

}  // namespace

WorldView CollectWorldView() {
  WorldView view;
  Camera* camera = Camera::Main();
  if (!camera || camera->OrthographicSize() <= 0) return view;
  view.hasCamera = true;
  view.background = camera->BackgroundColor();

  std::vector<Drawn> drawn;
  for (GameObject* root : SceneManager::AllRootGameObjects()) Collect(*root, drawn);

  auto* cameraTransform = camera->gameObject().GetComponent<Transform>();
  const Vector2 eye = cameraTransform ? cameraTransform->Position().xy() : Vector2{};
  const Vector2 screen = UI::Screen::Size();
  const float pixelsPerUnit = screen.y / (2 * camera->OrthographicSize());
  auto toScreen = [&](Vector2 world) { return (world - eye) * pixelsPerUnit + screen / 2; };

  size_t count = 0;
  for (const Drawn& d : drawn)
    count += (d.sprite ? 1 : 0) + (d.text ? 1 : 0) + (d.particles ? d.particles->Particles().size() : 0);
  std::vector<WorldItem> items;
  std::vector<Entry> entries;
  items.reserve(count);
  entries.reserve(count);
  auto add = [&](int layer, int order, WorldItem item) {
    entries.push_back({layer, order, items.size()});
    items.push_back(std::move(item));
  };
  for (const Drawn& d : drawn) {
    Vector2 position, scale{1, 1};
    float degrees = 0;
    if (auto* t = d.object->GetComponent<Transform>()) {
      position = t->Position().xy();
      scale = t->LossyScale().xy();
      degrees = t->EulerAngles().z;
    }
    const double r = degrees * std::numbers::pi / 180.0;
    const Vector2 right{static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
    const Vector2 up{-right.y, right.x};
    if (d.sprite) {
      WorldItem s;
      s.sprite = d.sprite->Sprite();
      s.color = d.sprite->GetColor();
      s.center = toScreen(position);
      s.axisX = right * (pixelsPerUnit * scale.x * (d.sprite->FlipX() ? -1.0f : 1.0f));
      s.axisY = up * (pixelsPerUnit * scale.y * (d.sprite->FlipY() ? -1.0f : 1.0f));
      s.size = d.sprite->Size();
      add(d.sprite->SortingLayer(), d.sprite->SortingOrder(), std::move(s));
    }
    if (d.particles) {
      // World space, upright and unscaled: the particles left their object when emitted.
      const auto& settings = d.particles->GetSettings();
      for (const auto& p : d.particles->Particles()) {
        WorldItem s;
        s.sprite = settings.sprite;
        s.color = d.particles->ColorOf(p);
        s.center = toScreen(p.position);
        s.axisX = {pixelsPerUnit, 0};
        s.axisY = {0, pixelsPerUnit};
        const float size = d.particles->SizeOf(p);
        s.size = {size, size};
        add(settings.sortingLayer, settings.sortingOrder, std::move(s));
      }
    }
    if (d.text) {
      WorldItem s;
      s.kind = WorldItem::Kind::Text;
      s.text = d.text->Text();
      s.color = d.text->GetColor();
      s.center = toScreen(position);
      s.axisX = right * (pixelsPerUnit * scale.x);
      s.axisY = up * (pixelsPerUnit * scale.y);
      s.fontSize = d.text->FontSize();
      s.bold = d.text->Bold();
      s.alignment = d.text->GetAlignment();
      add(d.text->SortingLayer(), d.text->SortingOrder(), std::move(s));
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  view.items.reserve(entries.size());
  for (const Entry& e : entries) view.items.push_back(std::move(items[e.index]));
  return view;
}

}  // namespace Engine
