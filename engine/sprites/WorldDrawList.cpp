/*
 * Turns the scene into a flat, sorted list of items in screen pixels. Collect walks the object
 * tree and notes what each visible object draws and where; CollectWorldView then makes one small
 * entry per sprite, particle and text, sorts the entries, and builds the finished items in that
 * order. Entries refer to objects and particles by index, so neither list may change between
 * filling the entries and building the items.
 */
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

// What an object draws, with its placement on screen.
struct Drawn {
  // Borrowed pointers, null for what the object does not draw, and meant to last only for one
  // CollectWorldView call.
  SpriteRenderer* sprite;
  ParticleSystem* particles;
  WorldText* text;
  Vector2 position;
  Vector2 scale;
  Vector2 right;  // the object's x axis
};

// Returning before the loop hides the whole subtree of an inactive or destroyed object, while a
// disabled component hides only itself. A parent is added before its children, and this order
// later breaks ties in the sort.
void Collect(GameObject& object, std::vector<Drawn>& out) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  auto* sprite = object.GetComponent<SpriteRenderer>();
  auto* particles = object.GetComponent<ParticleSystem>();
  auto* text = object.GetComponent<WorldText>();
  if (sprite && !sprite->Enabled()) sprite = nullptr;
  if (particles && (!particles->Enabled() || particles->Particles().empty())) particles = nullptr;
  if (text && (!text->Enabled() || text->Text().empty())) text = nullptr;
  if (sprite || particles || text) {
    Drawn d{sprite, particles, text, {}, {1, 1}, {1, 0}};
    if (auto* t = object.GetComponent<Transform>()) {
      d.position = t->Position().xy();
      d.scale = t->LossyScale().xy();
      // Degrees to radians: a turn of 90 degrees makes right (0, 1), and the up axis derived from
      // it (-1, 0).
      const double r = t->EulerAngles().z * std::numbers::pi / 180.0;
      d.right = {static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
    }
    out.push_back(d);
  }
  for (size_t i = 0, n = object.ChildCount(); i < n; ++i) Collect(*object.GetChild(i), out);
}

// One item to make, small so that sorting moves little; items are made once, in order.
struct Entry {
  enum class Kind : uint8_t { Sprite, Particle, Text };
  int layer;
  int order;
  uint32_t drawn;     // index into the drawn objects
  uint32_t particle;  // Kind::Particle: index into the system's particles
  Kind kind;
};

}  // namespace

WorldView CollectWorldView() {
  WorldView view;
  Camera* camera = Camera::Main();
  // A size of zero or less counts as having no camera, which also keeps the division for
  // pixelsPerUnit below valid.
  if (!camera || camera->OrthographicSize() <= 0) return view;
  view.hasCamera = true;
  view.background = camera->BackgroundColor();

  std::vector<Drawn> drawn;
  for (GameObject* root : SceneManager::AllRootGameObjects()) Collect(*root, drawn);

  std::vector<Entry> entries;
  size_t count = 0;
  for (const Drawn& d : drawn)
    count += (d.sprite ? 1 : 0) + (d.text ? 1 : 0) + (d.particles ? d.particles->Particles().size() : 0);
  entries.reserve(count);
  for (uint32_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    // Sprite, particles, text: at equal layer and order, an object's text comes after its
    // particles, and those after its sprite.
    if (d.sprite) entries.push_back({d.sprite->SortingLayer(), d.sprite->SortingOrder(), i, 0, Entry::Kind::Sprite});
    if (d.particles) {
      const auto& s = d.particles->GetSettings();
      for (uint32_t p = 0, n = static_cast<uint32_t>(d.particles->Particles().size()); p < n; ++p)
        entries.push_back({s.sortingLayer, s.sortingOrder, i, p, Entry::Kind::Particle});
    }
    if (d.text) entries.push_back({d.text->SortingLayer(), d.text->SortingOrder(), i, 0, Entry::Kind::Text});
  }
  // The sort must be stable, because the comparison knows nothing of the hierarchy and leaves
  // equal entries in the order they were collected. Layer wins over order: (layer 0, order 5)
  // comes before (layer 1, order -3).
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });

  auto* cameraTransform = camera->gameObject().GetComponent<Transform>();
  const Vector2 eye = cameraTransform ? cameraTransform->Position().xy() : Vector2{};
  const Vector2 screen = UI::Screen::Size();
  // The orthographic size is half the visible height in world units. On a 1920x1080 screen with
  // size 5 a unit is 108 pixels, and a point one unit right of and above the eye lands at (1068,
  // 648).
  const float pixelsPerUnit = screen.y / (2 * camera->OrthographicSize());
  auto toScreen = [&](Vector2 world) { return (world - eye) * pixelsPerUnit + screen / 2; };

  view.items.resize(entries.size());
  for (size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    const Drawn& d = drawn[e.drawn];
    WorldItem& s = view.items[k];
    const Vector2 up{-d.right.y, d.right.x};
    switch (e.kind) {
      case Entry::Kind::Sprite:
        s.sprite = d.sprite->Sprite();
        s.color = d.sprite->GetColor();
        s.center = toScreen(d.position);
        // Scale and flip go into the axis, not the size: at 108 pixels per unit, scale 2 and a
        // flip give right * -216. The size stays in unscaled world units, so {0, 0} reaches the
        // renderer unchanged.
        s.axisX = d.right * (pixelsPerUnit * d.scale.x * (d.sprite->FlipX() ? -1.0f : 1.0f));
        s.axisY = up * (pixelsPerUnit * d.scale.y * (d.sprite->FlipY() ? -1.0f : 1.0f));
        s.size = d.sprite->Size();
        break;
      case Entry::Kind::Particle: {
        // World space, upright and unscaled: the particles left their object when emitted.
        const auto& p = d.particles->Particles()[e.particle];
        const float size = d.particles->SizeOf(p);
        s.sprite = d.particles->GetSettings().sprite;
        s.color = d.particles->ColorOf(p);
        s.center = toScreen(p.position);
        s.axisX = {pixelsPerUnit, 0};
        s.axisY = {0, pixelsPerUnit};
        s.size = {size, size};
        break;
      }
      case Entry::Kind::Text:
        // Items start out as Kind::Sprite, which particles keep too, so only text has to set its
        // kind.
        s.kind = WorldItem::Kind::Text;
        s.text = d.text->Text();
        s.color = d.text->GetColor();
        s.center = toScreen(d.position);
        s.axisX = d.right * (pixelsPerUnit * d.scale.x);
        s.axisY = up * (pixelsPerUnit * d.scale.y);
        s.fontSize = d.text->FontSize();
        s.bold = d.text->Bold();
        s.alignment = d.text->GetAlignment();
        break;
    }
  }
  return view;
}

}  // namespace Engine
