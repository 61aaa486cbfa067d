// The onboarding's entry-options screen: one free row (when the tournament allows ads) in a
// two-step tutorial, built once the first active tournament is known. Choosing the row starts
// the game under the screen's context source without recording a last play choice; any game
// start anywhere in the app closes the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/ui/tournaments/FreeModeLockScreenView.h"
#include "app/ui/tournaments/HowToPlayScreenEntity.h"
#include "app/ui/tournaments/TournamentEntryOptionData.h"
#include "app/ui/tournaments/TournamentEntryOptionView.h"
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentEntryOptionsTutorialScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr uint32_t FREE_MEDALS_MULTIPLAYER = 1;

  struct Ctx {
    Framework::ViewTemplate viewTemplate;
    Engine::GameObjectHandle uiRoot;
    std::string contextSource;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> activeTournament;
    std::shared_ptr<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
  };

  static std::shared_ptr<TournamentEntryOptionsTutorialScreenEntity> Create(Ctx ctx);
  TournamentEntryOptionsTutorialScreenView* View() const { return view.Get(); }

 protected:
  void OnDispose() override;

 private:
  explicit TournamentEntryOptionsTutorialScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build(const Tournaments::MultipassTournamentDataPtr& tournament);
  void OpenHowToPlay();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<TournamentEntryOptionData>> playWithOptionCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> showHowToPlayScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> showfreeModeLockedScreenCommand;
  Engine::ComponentHandle<TournamentEntryOptionsTutorialScreenView> view;
  std::optional<TournamentEntryOptionData> startOption;
  Engine::ComponentHandle<TournamentEntryOptionView> startOptionView;
  Engine::ComponentHandle<FreeModeLockScreenView> freeModeLockedScreenView;
  std::shared_ptr<HowToPlayScreenEntity> howToPlayScreen;
};

}  // namespace Vornek::Quintar::UI
