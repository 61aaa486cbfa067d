#pragma once
// Grows a bar (a header or a footer background) by the height the display's notch or rounded
// corners take at its side, so its content stays in the safe area while its colour reaches
// the screen's edge. Applies at start and again whenever the screen, its safe area or the
// canvas scale changes.

#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/safearea/SafeAreaMetrics.h"

namespace Vornek::Framework::UI {

class SafeAreaHeightExpander : public Engine::Component {
 public:
  enum class Side : uint8_t { TOP = 0, BOTTOM = 1 };

  Side side = Side::TOP;  // editor-set

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();

  Engine::ComponentHandle<Engine::UI::RectTransform> _selfTransform;
  Engine::Vector2 _defaultSize;
  Engine::ComponentHandle<Engine::UI::Canvas> _scaledCanvas;
  // The resolution, safe area and canvas scale last applied.
  SafeAreaMetrics _last{.resolution = {}, .safeArea = {}, .scaleFactor = 0};
};

}  // namespace Vornek::Framework::UI
