// The entry options of the tournament tab: the active multipass tournament's entry cost as
// rows (the free row paid by ads first, when ads are allowed; then one row per paid option,
// or one default paid row). The free row locks while the player has as many open
// participations as the configuration allows. Choosing a row records it as the last play
// choice (what the play-again buttons replay) and asks the game run to start it. Rows are
// rebuilt on every change of the active tournament.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/data/ProfileData.h"
#include "app/ui/tournaments/TournamentEntryOptionData.h"
#include "app/ui/tournaments/TournamentEntryOptionView.h"
#include "app/ui/tournaments/TournamentEntryOptionsScreenView.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentEntryOptionsScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr uint32_t FREE_MEDALS_MULTIPLAYER = 1;
  static constexpr uint32_t DEFAULT_MEDALS_MULTIPLAYER = 5;
  static constexpr const char* CONTEXT_SOURCE = "combined_main";

  using Participations = ::Rx::ReactiveDictionary<std::string, Data::ProfileData::ParticipationPtr>;

  struct Ctx {
    Engine::ComponentHandle<TournamentEntryOptionsScreenView> view;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> activeTournament;
    std::shared_ptr<Participations> tournamentsParticipations;
    std::shared_ptr<::Rx::ReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>> lastPlayTournamentData;
    std::shared_ptr<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showLockScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showHowToPlayScreenCommand;
  };

  static std::shared_ptr<TournamentEntryOptionsScreenEntity> Create(Ctx ctx);

  // A negative limit never locks; otherwise the free entry locks once the open
  // participations reach the limit (0 always locks). No configuration yet: no limit.
  static bool IsFreeModeLocked(const Data::CommonConfiguration* configuration, const Participations* participations);

  const std::vector<TournamentEntryOptionData>& EntryOptions() const { return entryOptions; }

 protected:
  void OnDispose() override;

 private:
  explicit TournamentEntryOptionsScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Subscribe();
  void OnActiveTournament(const Tournaments::MultipassTournamentDataPtr& tournament);
  void ClearRows();
  void AddRow(TournamentEntryOptionData option);
  bool IsLocked() const;
  void UpdateLocks();
  void ChooseLastPlayOption();
  void OnParticipationsCountChanged();
  void OnOptionChosen(const TournamentEntryOptionData& option);

  Ctx _ctx;
  std::vector<TournamentEntryOptionData> entryOptions;
  std::vector<Engine::ComponentHandle<TournamentEntryOptionView>> elements;
  std::shared_ptr<::Rx::ReactiveCommand<TournamentEntryOptionData>> playWithOptionCommand;
};

}  // namespace Vornek::Quintar::UI
