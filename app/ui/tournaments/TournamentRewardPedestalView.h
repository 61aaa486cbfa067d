// One of the three pedestals of the prize-table pop-up: the tokens and medals of its place.
#pragma once

#include <cstdint>

#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class TournamentRewardPedestalView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> rewardTokensText;
  Engine::ComponentHandle<Engine::UI::Text> rewardMedalsText;

  void SetCtx(double rewardTokens, uint32_t rewardMedals);
};

}  // namespace Vornek::Quintar::UI
