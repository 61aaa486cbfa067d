/*
 * Wires one button press to one game start: the view gets a command whose subscription runs Play,
 * and a timer moves the view from its first step to its second. Play passes on the tournament
 * current at the press, not at opening, then disposes the entity.
 */
#include "app/competition/onboarding/StartRealGameScreenEntity.h"

#include "engine/Timers.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tutorial {

using Tournaments::PlayMultipassTournamentGameData;

namespace {
void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

std::shared_ptr<StartRealGameScreenEntity> StartRealGameScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<StartRealGameScreenEntity>(new StartRealGameScreenEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void StartRealGameScreenEntity::Build() {
  auto play = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(play->Subscribe([this](const ::Rx::Unit&) { Play(); }));
  _view = OpenScreen<UI::StartRealGameScreenView>(_ctx.viewAsset, _ctx.uiRoot, play);
  // The view is fetched again when the timer fires, so a view that is gone by then is skipped.
  AddUnsafe(
      ::Rx::Observable::Timer(Engine::TimeKind::Real, SECOND_STEP_DELAY_SECONDS)->Subscribe([this](const ::Rx::Unit&) {
        if (auto* view = _view.Get()) {
          SetActive(view->Step1Content(), false);
          SetActive(view->Step2Content(), true);
        }
      }));
}

// A press that arrives after disposal does nothing, so a repeated press can't start a second game.
void StartRealGameScreenEntity::Play() {
  if (IsDisposed()) return;
  if (auto* view = _view.Get()) SetActive(view->Step2Content(), false);
  // Without a tournament property the command still runs, with a null tournament; without a
  // command the screen just closes.
  if (_ctx.playTournamentGameCommand)
    _ctx.playTournamentGameCommand->Execute(std::make_shared<PlayMultipassTournamentGameData>(
        PlayMultipassTournamentGameData{.tournament = _ctx.tournament ? _ctx.tournament->Value() : nullptr,
                                        .contextSource = CONTEXT_SOURCE,
                                        .adPayment = true,
                                        .tickets = 0,
                                        .tokens = 0,
                                        .medalsMultiplier = 1}));
  Dispose();
}

}  // namespace Vornek::Quintar::Tutorial
