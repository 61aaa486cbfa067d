// The pro-tournament tab: the active multipass tournament's prize pool and entry price, a
// play button (context source "pro_main") and a rules button; without a tournament the
// disabled state, empty texts, and a play button that still asks for the last tournament.
#pragma once

#include <memory>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ProTournamentTabScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> data;
    std::shared_ptr<::Rx::IReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> showRulesCommand;
  };

  static constexpr const char* CONTEXT_SOURCE = "pro_main";

  // Editor-set.
  Engine::GameObjectHandle activeStateContainer;
  Engine::GameObjectHandle disabledStateContainer;
  Engine::ComponentHandle<Engine::UI::Text> prizeValueText;
  Engine::ComponentHandle<Engine::UI::Text> costValueText;
  Engine::ComponentHandle<Engine::UI::Button> playTournamentButton;
  Engine::ComponentHandle<Engine::UI::Button> rulesButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Show(const Tournaments::MultipassTournamentDataPtr& tournament);

  Ctx _ctx;
  Tournaments::PlayMultipassTournamentGameDataPtr playTournamentGameData;
};

// The tab's entity holds nothing of its own.
class ProTournamentScreenEntity : public Framework::BaseDisposable {};

}  // namespace Vornek::Quintar::UI
