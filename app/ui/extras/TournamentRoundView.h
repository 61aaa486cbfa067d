// One round of a round-based tournament as a row: its title while the round is not yet
// played, its outcome once it is, and the round's score multiplier while it can be played or
// waits. The round state is a number (see Apply); 0 until it is set.
#pragma once

#include <cstdint>
#include <memory>

#include "app/profile/data/TournamentData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class TournamentRoundView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<Data::RoundData> roundData;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> roundTitleText;
  Engine::ComponentHandle<Engine::UI::Text> roundStatusText;
  Engine::GameObjectHandle scoreModifierContainer;
  Engine::ComponentHandle<Engine::UI::Text> scoreModifierText;

  void SetCtx(Ctx ctx);
  // Title "{0}" for 0, else "Stage {0}" (the round's number), shown below 2; status "Waiting"
  // for 3, "Win" for 4 and 6, "Lose" for 5, shown above 1; the multiplier for 1 and 3.
  void SetRoundState(uint8_t state);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
