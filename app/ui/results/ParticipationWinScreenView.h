// The win pop-up after a finished game: the player's place as an ordinal ("1st", "22nd",
// "13th") over the background of that place, and what the place pays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/data/RewardData.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class ParticipationWinScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* FIRST_PLACE_TERM = "TournamentWin.FirstPlace";
  static constexpr const char* SECOND_PLACE_TERM = "TournamentWin.SecondPlace";
  static constexpr const char* THIRD_PLACE_TERM = "TournamentWin.ThirdPlace";
  static constexpr const char* OTHER_PLACE_TERM = "TournamentWin.OtherPlace";
  static constexpr size_t TOKENS_PRIZE_BG_INDEX = 3;
  static constexpr size_t PRIZE_BG_INDEX = 4;

  struct Ctx {
    uint32_t place = 0;
    Data::RewardData reward;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  std::vector<Engine::GameObjectHandle> backgrounds;  // places 1-3, a tokens prize, another prize
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::GameObjectHandle tokensRoot;
  Engine::ComponentHandle<Engine::UI::Text> tokensValue;
  Engine::GameObjectHandle medalsRoot;
  Engine::ComponentHandle<Engine::UI::Text> medalsValue;

  void SetCtx(Ctx ctx);

  // The term of the place's ordinal: 11-13 (of any hundred) take the other-place form.
  static const char* OrdinalTerm(uint32_t place);
  // The localized ordinal of `place`.
  static std::string PlaceToOrdinal(uint32_t place);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
