// The first tab of the main menu: the active multipass tournament's entry options, the two
// league entries (game score and medals) with their prize, countdown and notification dot,
// and a short "+N" medals effect once the player has earned medals that count for the
// running medals league. It opens the how-to-play and free-entry-lock pop-ups itself and a
// league's leaderboard through the hub's command. The main menu builds it on the tab's page
// of its layout and owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/profile/data/CommonConfiguration.h"
#include "app/profile/data/ProfileData.h"
#include "app/ui/tournaments/FreeModeLockScreenView.h"
#include "app/ui/tournaments/HowToPlayScreenEntity.h"
#include "app/ui/tournaments/TournamentEntryOptionsScreenEntity.h"
#include "app/ui/tournaments/TournamentTabScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentTabScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr double MEDALS_CHECK_SECONDS = 1;

  using Participation = Data::ProfileData::ParticipationPtr;
  using LeaderboardParticipation = Data::ProfileData::LeaderboardParticipationPtr;
  using Activities = std::vector<Data::ProfileData::ActivityPtr>;
  template <class T>
  using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;

  struct Ctx {
    Engine::ComponentHandle<TournamentTabScreenView> view;
    Engine::GameObjectHandle uiRoot;  // where the pop-ups open
    ReadOnly<Data::CommonConfigurationPtr> commonConfiguration;
    ReadOnly<Tournaments::MultipassTournamentDataPtr> activeTournament;
    std::shared_ptr<TournamentEntryOptionsScreenEntity::Participations> tournamentsParticipations;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Participation>> tournamentActivities;
    ReadOnly<LeaderboardParticipation> activeGameScoreLeaderboard;
    ReadOnly<LeaderboardParticipation> activeMedalsLeaderboard;
    ReadOnly<bool> activitiesResultScreenActive;
    std::shared_ptr<::Rx::ReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>> lastPlayTournamentData;
    std::shared_ptr<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
    std::shared_ptr<::Rx::IReactiveCommand<Activities>> showActivitiesResultScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<LeaderboardParticipation>> showLeaderboardScreenCommand;
  };

  static std::shared_ptr<TournamentTabScreenEntity> Create(Ctx ctx);

  // Medals earned and not yet shown.
  void AddMedals(uint32_t amount) { lastMedals += amount; }
  uint32_t PendingMedals() const { return lastMedals; }
  const std::shared_ptr<TournamentEntryOptionsScreenEntity>& EntryOptions() const { return entryOptions; }
  const std::shared_ptr<HowToPlayScreenEntity>& HowToPlayScreen() const { return howToPlayScreen; }

 protected:
  void OnDispose() override;

 private:
  explicit TournamentTabScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void WatchParticipation(const Participation& participation);
  void OnParticipationClosed(const Participation& participation);
  void CollectClosedActivitiesMedals();
  void TryPlayMedalsEffect();
  void CreateHowToPlayScreen();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> showHowToPlayScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> showfreeModeLockedScreenCommand;
  std::shared_ptr<TournamentEntryOptionsScreenEntity> entryOptions;
  Engine::ComponentHandle<FreeModeLockScreenView> freeModeLockedScreenView;
  std::shared_ptr<HowToPlayScreenEntity> howToPlayScreen;  // not a child: replaced on every open
  std::optional<Activities> lastShowedActivities;
  uint32_t lastMedals = 0;
};

}  // namespace Vornek::Quintar::UI
