/*
 * Derives a root canvas's scale factor from the screen size and the reference resolution; both
 * setters end in Apply, which leaves nested canvases alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (!(resolution.x >= 1 && resolution.y >= 1)) {
    Log::Write(LogLevel::Error, "CanvasScaler: refused reference resolution " + std::to_string(resolution.x) + " x " +
                                    std::to_string(resolution.y));
    return;
  }
  referenceResolution_ = resolution;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  // std::clamp would pass NaN on, so anything not finite becomes 0 (match the width).
  match_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
  Apply();
}

float CanvasScaler::FactorFor(Vector2 screen) const {
  // For reference 1080 x 1920, screen 2160 x 1920 and match 0.5, the logs are 1 and 0, so the
  // factor is 2^0.5, about 1.41.
  const double byWidth = std::log2(screen.x / referenceResolution_.x);
  const double byHeight = std::log2(screen.y / referenceResolution_.y);
  return static_cast<float>(std::exp2(byWidth + (byHeight - byWidth) * match_));
}

void CanvasScaler::Apply() {
  auto* canvas = gameObject().GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  canvas->SetScaleFactor(FactorFor(Screen::Size()));
}

}  // namespace Engine::UI
