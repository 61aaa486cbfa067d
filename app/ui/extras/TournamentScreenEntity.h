// Opens the round-based tournament screen under the UI root; it lives until its owner
// disposes it. The round-result event is kept for a leaderboard button nothing binds yet.
#pragma once

#include <memory>

#include "app/ui/extras/TournamentScreenView.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::UI {

class TournamentScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Data::TournamentData> tournamentData;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::shared_ptr<Data::TournamentData>>> playTournamentGameEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::shared_ptr<Data::RoundData>>> showRoundResultScreenEvent;
  };

  static std::shared_ptr<TournamentScreenEntity> Create(Ctx ctx) {
    std::shared_ptr<TournamentScreenEntity> entity(new TournamentScreenEntity());
    entity->_view = entity->OpenScreen<TournamentScreenView>(
        ctx.viewAsset, ctx.uiRoot, TournamentScreenView::Ctx{ctx.tournamentData, ctx.playTournamentGameEvent});
    return entity;
  }
  TournamentScreenView* View() const { return _view.Get(); }

 private:
  TournamentScreenEntity() = default;
  Engine::ComponentHandle<TournamentScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
