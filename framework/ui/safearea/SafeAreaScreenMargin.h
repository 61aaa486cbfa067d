#pragma once
// Insets a panel from the screen's edges that `margins` names by the part the display's
// notch or rounded corners take there, so its content stays in the safe area. Applies at
// start and again whenever the screen, its safe area, the canvas scale or `margins` change.

#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/safearea/SafeAreaMetrics.h"

namespace Vornek::Framework::UI {

class SafeAreaScreenMargin : public Engine::Component {
 public:
  // Flags; 1 is not used.
  enum class Margins : uint8_t { NONE = 0, TOP = 2, BOTTOM = 4, RIGHT = 8, LEFT = 16 };

  Margins margins = Margins::NONE;  // editor-set

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();

  Engine::ComponentHandle<Engine::UI::RectTransform> _selfTransform;
  Engine::Vector2 _defaultOffsetMin;
  Engine::Vector2 _defaultOffsetMax;
  Engine::ComponentHandle<Engine::UI::Canvas> _scaledCanvas;
  // The resolution, safe area and canvas scale last applied.
  SafeAreaMetrics _last{.resolution = {}, .safeArea = {}, .scaleFactor = 0};
  Margins _lastMargins = Margins::NONE;
};

constexpr SafeAreaScreenMargin::Margins operator|(SafeAreaScreenMargin::Margins a, SafeAreaScreenMargin::Margins b) {
  return static_cast<SafeAreaScreenMargin::Margins>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasMargin(SafeAreaScreenMargin::Margins set, SafeAreaScreenMargin::Margins flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

}  // namespace Vornek::Framework::UI
