// The multipass feature's composition root. The gaming state builds it with the profile's
// reactive members and the app's commands; it makes the API client and then, each once the
// one before reports ready, the repository, the active-tournament selection with the game
// run, and the claims, and signals `repositoryInitialized` when all are ready (after the
// start-up step "startup_tournaments_repository_initialized").
//
//   auto tournaments = MultipassTournamentsEntity::Create({.commonConfiguration = ..., ...});
//   AddUnsafe(tournaments);
//   ctx.repositoryInitialized->SubscribeOneShot([this] { CreateLeaderboardsEntity(); });
//
// Disposal goes in reverse: the claims, the game run, the selection, the repository (which
// writes its caches), then the spend event and the three repository commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/competition/common/StagedEntity.h"
#include "app/competition/multipass/ActiveMultipassTournamentPm.h"
#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentGamePm.h"
#include "app/competition/multipass/MultipassTournamentsClaimPm.h"
#include "app/competition/multipass/MultipassTournamentsPm.h"
#include "framework/http/AuthenticationData.h"
#include "framework/text/DateTime.h"

namespace Vornek::Quintar::Tournaments {

class MultipassTournamentsEntity : public Competition::StagedEntity {
 public:
  using CurrencySpendAnalyticsData = Tournaments::CurrencySpendAnalyticsData;
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  template <class T>
  using ReadOnlyProperty = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  using Game = MultipassTournamentGamePm;

  struct Ctx {
    ReadOnlyProperty<Data::CommonConfigurationPtr> commonConfiguration;
    std::string tournamentApiHost;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    Property<uint32_t> tickets;
    Property<double> tokens;
    Property<uint32_t> gamesCount;
    std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games;
    Property<Data::TournamentPassDataPtr> tournamentPass;
    std::shared_ptr<MultipassTournamentsDictionary> tournaments;
    std::shared_ptr<MultipassParticipationsDictionary> tournamentsParticipations;
    Trigger repositoryInitialized;  // once the whole feature is ready
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateRepository;
    ReadOnlyProperty<bool> updateRepositoryOverTime;
    Trigger repositoryUpdated;
    Game::GameCompleteEvent tournamentGameCompleteWithScoreEvent;
    Game::GameCompleteEvent tournamentGameCompleteWithMedalsRewardEvent;
    Game::Command<PlayMultipassTournamentGameDataPtr> startNewTournamentParticipationCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Game::GameRequestPtr>> startGameEvent;
    Game::Command<MultipassTournamentParticipationDataPtr> showTournamentParticipationResultScreenCommand;
    Trigger tryToShowActivitiesResult;
    Game::Command<UI::ShowScreenCtx> showShopScreenCommand;
    Game::RetryEvent showGameNotConnectionScreenEvent;
    Game::RetryEvent showNoInternetConnectionScreenEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Trigger showLoadingScreen;
    Trigger hideLoadingScreen;
    ReadOnlyProperty<Data::TutorialStep> tutorialStep;
    Trigger completeTutorialStep;
    Property<Framework::DateTime> lastStepFinishDateTime;  // read, then set
    Framework::DateTime startLoadingDateTime;
    Property<MultipassTournamentDataPtr> combinedTournament;
    Trigger gameFinishTrigger;
    ReadOnlyProperty<AbTests::TournamentGroupConfig> tournamentAbGroupConfig;
    ReadOnlyProperty<AbTests::AdsGroupConfig> adsAbGroupConfig;
    std::shared_ptr<Advertisements::IMultipleAdsService> advertisement;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* INITIALIZED_STEP = "startup_tournaments_repository_initialized";

  // Throws ArgumentNullException for a missing member the entity itself uses; the parts
  // check theirs as they are built.
  static std::shared_ptr<MultipassTournamentsEntity> Create(Ctx ctx);

 private:
  explicit MultipassTournamentsEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void CreateSelectionAndGame();
  void CreateClaims();
  void OnClaimsInitialized();

  Ctx _ctx;
  std::shared_ptr<Networking::MultipassTournamentsApiClient> _apiClient;
  std::shared_ptr<CommandOf<CreateOrUpdateMultipassTournamentOperation>> _createOrUpdateTournamentCommand;
  std::shared_ptr<CommandOf<CreateOrUpdateMultipassTournamentParticipationOperation>>
      _createOrUpdateTournamentParticipationCommand;
  std::shared_ptr<CommandOf<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>>
      _createOrUpdateTournamentParticipationFromResponseCommand;
  std::shared_ptr<Framework::Rx::ReactiveEvent<CurrencySpendAnalyticsData>> _tournamentEntryCurrencySpendEvent;
};

}  // namespace Vornek::Quintar::Tournaments
