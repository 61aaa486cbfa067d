/*
 * Moves a panel's edges inwards by the safe-area insets of the sides its flags name. Start records
 * the original offsets, Update watches for changes, and Apply recomputes both corners from those
 * originals.
 */
#include "framework/ui/safearea/SafeAreaScreenMargin.h"

#include "engine/GameObject.h"

namespace Vornek::Framework::UI {

void SafeAreaScreenMargin::Start() {
  auto& self = Engine::UI::RectTransform::Of(gameObject());
  _selfTransform = &self;
  // Read once, before the first Apply; read later, the offsets would already contain an inset and
  // it would be added twice.
  _defaultOffsetMin = self.OffsetMin();
  _defaultOffsetMax = self.OffsetMax();
  _scaledCanvas = Engine::UI::Canvas::Of(gameObject());
  Apply();
}

void SafeAreaScreenMargin::Update() {
  const auto now = SafeAreaMetrics::Current(_scaledCanvas.Get());
  // The flags are a public field that can change without a call, so they are compared every frame
  // too.
  if (margins != _lastMargins || now.DiffersFrom(_last)) Apply();
}

void SafeAreaScreenMargin::Apply() {
  auto* self = _selfTransform.Get();
  if (!self) return;
  const auto now = SafeAreaMetrics::Current(_scaledCanvas.Get());
  const float scale = now.SafeScale();
  const auto& safe = now.safeArea;

  Engine::Vector2 lowerLeft;
  if (HasMargin(margins, Margins::LEFT)) lowerLeft.x = safe.xMin();
  if (HasMargin(margins, Margins::BOTTOM)) lowerLeft.y = safe.yMin();
  Engine::Vector2 upperRight;
  if (HasMargin(margins, Margins::RIGHT)) upperRight.x = now.resolution.x - safe.xMax();
  if (HasMargin(margins, Margins::TOP)) upperRight.y = now.resolution.y - safe.yMax();

  self->SetOffsetMin(_defaultOffsetMin + lowerLeft / scale);
  // The upper right corner moves inwards by subtraction: a right inset of 90 pixels at scale 3
  // lowers x by 30.
  self->SetOffsetMax(_defaultOffsetMax - upperRight / scale);
  _last = now;
  _lastMargins = margins;
}

}  // namespace Vornek::Framework::UI
