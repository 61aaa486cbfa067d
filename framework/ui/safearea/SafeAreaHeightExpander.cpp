/*
 * Adds one side's safe-area inset to the height the rectangle had at start. Update compares the
 * screen's metrics every frame and calls Apply only when they differ.
 */
#include "framework/ui/safearea/SafeAreaHeightExpander.h"

#include "engine/GameObject.h"

namespace Vornek::Framework::UI {

void SafeAreaHeightExpander::Start() {
  auto& self = Engine::UI::RectTransform::Of(gameObject());
  _selfTransform = &self;
  // sizeDelta, so a rectangle stretched by its anchors keeps following its parent.
  _defaultSize = self.SizeDelta();
  _scaledCanvas = Engine::UI::Canvas::Of(gameObject());
  Apply();
}

void SafeAreaHeightExpander::Update() {
  const auto now = SafeAreaMetrics::Current(_scaledCanvas.Get());
  if (now.DiffersFrom(_last)) Apply();
}

void SafeAreaHeightExpander::Apply() {
  auto* self = _selfTransform.Get();
  if (!self) return;
  const auto now = SafeAreaMetrics::Current(_scaledCanvas.Get());
  // For a height of 2400 and a safe area from 60 to 2300, BOTTOM gives 60 and TOP gives 100.
  const float inset = side == Side::BOTTOM ? now.safeArea.yMin() : now.resolution.y - now.safeArea.yMax();
  // Built on the recorded size, so repeated calls do not add up.
  self->SetSizeDelta(_defaultSize + Engine::Vector2{0, inset / now.SafeScale()});
  _last = now;
}

}  // namespace Vornek::Framework::UI
