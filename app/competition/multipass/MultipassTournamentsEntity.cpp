/*
 * Wires the multipass parts together in stages, each started by the ready signal of the one
 * before. Build makes the client, the commands and the repository; the repository's signal leads
 * to CreateSelectionAndGame, the game run's signal to CreateClaims, and the claims' signal to the
 * end of the start-up. The parts don't know each other: they share the API client, the
 * dictionaries, the balances and the commands handed to them here. Each later stage first checks
 * for disposal, since its signal can arrive after the entity has been disposed.
 */
#include "app/competition/multipass/MultipassTournamentsEntity.h"

#include <utility>

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Tournaments {

// Checks only what this class dereferences itself: Build reads `authData`, and OnClaimsInitialized
// dereferences the other two long after Create has returned, where a null would be much harder to
// trace back.
std::shared_ptr<MultipassTournamentsEntity> MultipassTournamentsEntity::Create(Ctx ctx) {
  Framework::RequireNotNull(ctx.authData, "authData");
  Framework::RequireNotNull(ctx.repositoryInitialized, "repositoryInitialized");
  Framework::RequireNotNull(ctx.lastStepFinishDateTime, "lastStepFinishDateTime");
  std::shared_ptr<MultipassTournamentsEntity> entity(new MultipassTournamentsEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void MultipassTournamentsEntity::Build() {
  // Not registered: nothing of the client needs releasing, and a request still running
  // keeps it as long as it needs it.
  _apiClient = std::make_shared<Networking::MultipassTournamentsApiClient>(_ctx.tournamentApiHost, _ctx.authData);

  // The commands and the spend event are registered before any part that uses them. Since disposal
  // runs in reverse, they outlive those parts.
  _createOrUpdateTournamentCommand =
      AddUnsafe(std::make_shared<CommandOf<CreateOrUpdateMultipassTournamentOperation>>());
  _createOrUpdateTournamentParticipationCommand =
      AddUnsafe(std::make_shared<CommandOf<CreateOrUpdateMultipassTournamentParticipationOperation>>());
  _createOrUpdateTournamentParticipationFromResponseCommand =
      AddUnsafe(std::make_shared<CommandOf<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>>());
  _tournamentEntryCurrencySpendEvent =
      AddUnsafe(std::make_shared<Framework::Rx::ReactiveEvent<CurrencySpendAnalyticsData>>());
  // The game run raises this event and the entity passes it on to analytics. Without an analytics
  // service the spend is dropped silently.
  AddUnsafe(_tournamentEntryCurrencySpendEvent->Subscribe([this](const CurrencySpendAnalyticsData& spend) {
    if (_ctx.analytics)
      _ctx.analytics->CurrencySpend(spend.source, spend.amount, spend.type, spend.balanceBefore, spend.balanceAfter,
                                    spend.tournamentId);
  }));

  // The player id is read once, here. Without authentication data it is an empty string, and a
  // later change of the data does not reach the repository.
  const auto& auth = _ctx.authData->Value();
  // Made before the repository, which takes the trigger in its context and fires it at the end of
  // its own initialization.
  auto repositoryReady = OneShot([this] { CreateSelectionAndGame(); });
  AddUnsafe(MultipassTournamentsPm::Create({
      .playerId = auth ? auth->userId : std::string(),
      .apiClient = _apiClient,
      .games = _ctx.games,
      .tournaments = _ctx.tournaments,
      .participations = _ctx.tournamentsParticipations,
      .repositoryInitialized = repositoryReady,
      .updateRepository = _ctx.updateRepository,
      .updateOverTime = _ctx.updateRepositoryOverTime,
      .repositoryUpdated = _ctx.repositoryUpdated,
      .historyParticipationsUpdate = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false)),
      .createOrUpdateTournamentCommand = _createOrUpdateTournamentCommand,
      .createOrUpdateTournamentParticipationFromResponseCommand =
          _createOrUpdateTournamentParticipationFromResponseCommand,
      .createOrUpdateTournamentParticipationCommand = _createOrUpdateTournamentParticipationCommand,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
  }));
}

// Runs once the repository has loaded and answers its commands, so the selection finds filled
// tournaments and can have one fetched right away.
void MultipassTournamentsEntity::CreateSelectionAndGame() {
  if (IsDisposed()) return;
  // Has no ready signal of its own, so the game run is built directly after it in the same call.
  AddUnsafe(ActiveMultipassTournamentPm::Create({
      .commonConfiguration = _ctx.commonConfiguration,
      .tournaments = _ctx.tournaments,
      .tournamentAbGroupConfig = _ctx.tournamentAbGroupConfig,
      .combinedTournament = _ctx.combinedTournament,
      .createOrUpdateTournamentCommand = _createOrUpdateTournamentCommand,
  }));
  // Each stage gets its own trigger. The field is called `repositoryInitialized` in every context,
  // but here it means that the game run is ready, not the repository or the feature.
  auto gameReady = OneShot([this] { CreateClaims(); });
  AddUnsafe(MultipassTournamentGamePm::Create({
      .tickets = _ctx.tickets,
      .tokens = _ctx.tokens,
      .gamesCount = _ctx.gamesCount,
      .tournamentPass = _ctx.tournamentPass,
      .adsGroupConfig = _ctx.adsAbGroupConfig,
      .apiClient = _apiClient,
      .startNewTournamentParticipationCommand = _ctx.startNewTournamentParticipationCommand,
      .startGameEvent = _ctx.startGameEvent,
      .gameFinishTrigger = _ctx.gameFinishTrigger,
      .repositoryInitialized = gameReady,
      .createOrUpdateTournamentParticipationFromResponseCommand =
          _createOrUpdateTournamentParticipationFromResponseCommand,
      .tournamentGameCompleteWithScoreEvent = _ctx.tournamentGameCompleteWithScoreEvent,
      .tournamentGameCompleteWithMedalsRewardEvent = _ctx.tournamentGameCompleteWithMedalsRewardEvent,
      .showTournamentParticipationResultScreenCommand = _ctx.showTournamentParticipationResultScreenCommand,
      .tryToShowActivitiesResult = _ctx.tryToShowActivitiesResult,
      .showShopScreenCommand = _ctx.showShopScreenCommand,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .showGameNotConnectionScreenEvent = _ctx.showGameNotConnectionScreenEvent,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .tutorialStep = _ctx.tutorialStep,
      .completeTutorialStep = _ctx.completeTutorialStep,
      .advertisementService = _ctx.advertisement,
      .tournamentEntryCurrencySpendEvent = _tournamentEntryCurrencySpendEvent,
      .analytics = _ctx.analytics,
  }));
}

// The claims come last because their start-up pass goes through the participations just once, so
// these have to be loaded by then.
void MultipassTournamentsEntity::CreateClaims() {
  if (IsDisposed()) return;
  auto claimsReady = OneShot([this] { OnClaimsInitialized(); });
  // Takes the same ticket and token properties as the game run, so rewards and entry costs move
  // one balance.
  AddUnsafe(MultipassTournamentsClaimPm::Create({
      .tickets = _ctx.tickets,
      .tokens = _ctx.tokens,
      .apiClient = _apiClient,
      .participations = _ctx.tournamentsParticipations,
      .repositoryInitialized = claimsReady,
      .analytics = _ctx.analytics,
  }));
}

// The end of the chain. The trigger passed on here is the one from the entity's own context, which
// tells the outside that the whole feature is ready; the triggers of the stages stay inside.
void MultipassTournamentsEntity::OnClaimsInitialized() {
  if (IsDisposed()) return;
  FinishStartUp(_ctx.analytics, INITIALIZED_STEP, *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime,
                *_ctx.repositoryInitialized);
}

}  // namespace Vornek::Quintar::Tournaments
