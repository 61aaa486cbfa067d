// The composition root of the single (round-based) tournaments, for a host that offers them
// (nothing in the app builds it yet). It makes the API client and then, each once the one
// before reports ready, the repository, the active-tournament selection with the game run,
// and the claims, and signals `repositoryInitialized` after the start-up step
// "startup_tournaments_repository_initialized".
//
//   auto tournaments = TournamentsEntity::Create({.commonConfiguration = ..., ...});
//   AddUnsafe(tournaments);
//   ctx.repositoryInitialized->SubscribeOneShot([this] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/competition/common/StagedEntity.h"
#include "app/competition/single/ActiveTournamentPm.h"
#include "app/competition/single/TournamentGamePm.h"
#include "app/competition/single/TournamentsClaimPm.h"
#include "app/competition/single/TournamentsPm.h"
#include "app/monetisation/ads/IMultipleAdsService.h"
#include "framework/http/AuthenticationData.h"
#include "framework/text/DateTime.h"

namespace Vornek::Quintar::Tournaments {

class TournamentsEntity : public Competition::StagedEntity {
 public:
  using AnalyticsCurrencySpendData = CurrencySpendAnalyticsData;
  using Game = TournamentGamePm;
  template <class T>
  using Property = Game::Property<T>;
  template <class T>
  using ReadOnlyProperty = Game::ReadOnlyProperty<T>;
  using Trigger = Game::Trigger;

  struct Ctx {
    ReadOnlyProperty<Data::CommonConfigurationPtr> commonConfiguration;
    std::string tournamentApiHost;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    Property<uint32_t> tickets;
    Property<double> tokens;
    Property<uint32_t> gamesCount;
    Property<uint32_t> adsViewed;
    Property<double> lifetimeAdsRevenue;
    Property<TournamentDataPtr> combinedTournament;
    std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games;
    std::shared_ptr<TournamentsDictionary> tournaments;
    std::shared_ptr<TournamentParticipationsDictionary> tournamentsParticipations;
    Trigger repositoryInitialized;  // once the whole stack is ready
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateRepository;
    ReadOnlyProperty<bool> updateRepositoryOverTime;
    Trigger repositoryUpdated;
    Game::GameCompleteEvent tournamentGameCompleteWithResultEvent;
    Game::GameCompleteEvent tournamentGameCompleteWithMedalsRewardEvent;
    Game::Command<::Rx::Unit> closeLoadingScreenCommand;
    Game::Command<bool> changeLoadingScreenCloseButtonState;
    Game::Command<Game::PlayRequestPtr> startNewTournamentParticipationCommand;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<TournamentParticipationDataPtr>>
        continueTournamentParticipationEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Game::GameRequestPtr>> startGameEvent;
    Game::Command<TournamentParticipationDataPtr> showTournamentParticipationResultScreenCommand;
    Trigger tryToShowActivitiesResult;
    Game::Command<UI::ShowScreenCtx> showShopScreenCommand;
    Game::Command<::Rx::Unit> showNoAdsScreenCommand;
    Game::RetryEvent showGameNotConnectionScreenEvent;
    Game::RetryEvent showNoInternetConnectionScreenEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Trigger showLoadingScreen;
    Trigger hideLoadingScreen;
    ReadOnlyProperty<Data::TutorialStep> tutorialStep;
    Trigger completeTutorialStep;
    Trigger gameFinishTrigger;
    std::shared_ptr<Advertisements::IMultipleAdsService> advertisementService;  // for an ad entry; no step uses it yet
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    Property<TournamentParticipationDataPtr> gameParticipation;
    Property<Framework::DateTime> lastStepFinishDateTime;  // read, then set
    Framework::DateTime startLoadingDateTime;
    AdvertisementSettings advertisementSettings;
  };

  static constexpr const char* INITIALIZED_STEP = "startup_tournaments_repository_initialized";

  // Throws ArgumentNullException for a missing member the entity itself uses; the parts
  // check theirs as they are built.
  static std::shared_ptr<TournamentsEntity> Create(Ctx ctx);

  // The game run, for a host's entry flow (StartGameAndCommitResult); null until it is built.
  std::shared_ptr<TournamentGamePm> GamePm() const { return _game; }

 private:
  explicit TournamentsEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void CreateSelectionAndGame();
  void CreateClaims();
  void OnClaimsInitialized();

  Ctx _ctx;
  std::shared_ptr<Networking::TournamentsApiClient> _apiClient;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> _playerId;
  std::shared_ptr<CommandOf<CreateOrUpdateTournamentParticipationFromResponseOperation>>
      _createOrUpdateTournamentParticipationFromResponseCommand;
  std::shared_ptr<CommandOf<UpdateTournamentParticipationOperation>> _updateTournamentParticipationCommand;
  std::shared_ptr<::Rx::ReactiveCommand<AnalyticsCurrencySpendData>> _currencySpendCommand;
  std::shared_ptr<TournamentGamePm> _game;
};

}  // namespace Vornek::Quintar::Tournaments
