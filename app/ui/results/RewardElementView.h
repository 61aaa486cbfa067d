// A row's prize: tokens as "$" + "0.##" and medals as a number, "-" for none; with
// `hideEmpty` a prize part that is zero is hidden instead.
#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class RewardElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    double tokens = 0;
    uint32_t medals = 0;
    bool hideEmpty = false;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> rewardTokensText;
  Engine::ComponentHandle<Engine::UI::Text> rewardMedalsText;
  Engine::GameObjectHandle tokensContainer;
  Engine::GameObjectHandle medalsContainer;

  void SetCtx(const Ctx& ctx);
};

}  // namespace Vornek::Quintar::UI
