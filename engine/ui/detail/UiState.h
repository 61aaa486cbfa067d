// The UI layer's per-runtime state: screen metrics, input blockers, modal groups, the
// pointer's press and the focused input field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/RuntimeLocal.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {
class CanvasGroup;
class InputField;
}

namespace Engine::UI::detail {

struct UiState {
  static constexpr FramePhase kHookPhase = FramePhase::EndOfFrame;
  void OnFrame() {}

  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  bool safeAreaFollowsSize = true;  // until a test sets its own safe area
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  struct Blocker {
    uint64_t id;
    std::string reason;
  };
  std::vector<Blocker> blockers;
  uint64_t lastBlockerId = 0;

  std::vector<ComponentHandle<CanvasGroup>> modalGroups;

  struct Pointer {
    bool pressed = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    GameObjectHandle pressTarget;  // the raycast hit at the press
    GameObjectHandle dragTarget;   // the nearest drag handler from it up
  } pointer;
  ComponentHandle<InputField> focusedField;
};

}  // namespace Engine::UI::detail
