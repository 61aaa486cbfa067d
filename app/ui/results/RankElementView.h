// A row's rank: places with an icon (the top places) show the icon and the number over it,
// any other place (0 included) the plain number.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class RankElementView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> iconRankText;
  Engine::ComponentHandle<Engine::UI::Text> rankText;
  std::vector<Engine::GameObjectHandle> icons;  // one per top place, first place first

  void SetCtx(int64_t place);
};

}  // namespace Vornek::Quintar::UI
