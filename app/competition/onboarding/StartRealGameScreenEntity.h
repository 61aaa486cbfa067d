// A two-step start screen for the first real tournament game: the second step (with the play
// button) shows a second after the first; play starts the active tournament's game with the
// ads entry and closes the screen. The onboarding opens the entry-options screen instead, so
// nothing opens this one yet.
#pragma once

#include <memory>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/ui/tournaments/StartRealGameScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tutorial {

class StartRealGameScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;  // a StartRealGameScreenView
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> tournament;
    std::shared_ptr<::Rx::IReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
  };

  static constexpr const char* CONTEXT_SOURCE = "real-game-screen";
  static constexpr double SECOND_STEP_DELAY_SECONDS = 1;

  static std::shared_ptr<StartRealGameScreenEntity> Create(Ctx ctx);
  UI::StartRealGameScreenView* View() const { return _view.Get(); }

 private:
  explicit StartRealGameScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void Play();

  Ctx _ctx;
  Engine::ComponentHandle<UI::StartRealGameScreenView> _view;
};

}  // namespace Vornek::Quintar::Tutorial
