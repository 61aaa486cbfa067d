// The play-again button of the result and league screens: starts a game with the player's
// last chosen entry option through the hub's play-last command, shows that option's price
// (or that it is paid by ads), and is pressable only while the active tournament is enabled.
#pragma once

#include <memory>
#include <string>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentPlayButtonView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> tournament;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>>
        lastPlayTournamentGameData;
    std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playTournamentGameCommand;
    std::string contextSource;
  };

  // Editor-set.
  Engine::GameObjectHandle enabledState;
  Engine::GameObjectHandle disabledState;
  Engine::GameObjectHandle adsLabel;
  Engine::GameObjectHandle priceLabel;
  Engine::ComponentHandle<Engine::UI::Text> priceLabelText;
  Engine::ComponentHandle<Engine::UI::Button> playButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void ShowTournament(const Tournaments::MultipassTournamentDataPtr& tournament);
  void ShowLastPlay(const Tournaments::PlayMultipassTournamentGameDataPtr& play);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
