// The short "+{0}" medals effect of the tournament tab: it rises by `moveDistance` while its
// text and icon fade out, then destroys itself.
#pragma once

#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class TournamentTabMedalsVfxView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> amountText;
  Engine::ComponentHandle<Engine::UI::Image> image;
  float animationTime = 1.5f;  // seconds
  float moveDistance = 150;    // world units, upwards
  Engine::Tween::Ease moveEase = Engine::Tween::Ease::OutCubic;
  Engine::Tween::Ease fadeEase = Engine::Tween::Ease::InQuad;

  void SetCtx(uint32_t amount);
};

}  // namespace Vornek::Quintar::UI
