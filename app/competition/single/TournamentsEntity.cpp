/*
 * Builds the tournament parts in stages and wires them together through shared properties,
 * dictionaries and commands. Each stage passes a one-shot trigger as `repositoryInitialized` to
 * the part it waits for, and the trigger's callback builds the next stage: Build makes the
 * repository, CreateSelectionAndGame the selection and the game, CreateClaims the claims, and
 * OnClaimsInitialized ends the start-up. Game and claims hold no pointer to the repository; they
 * are given commands that TournamentsPm answers.
 */
#include "app/competition/single/TournamentsEntity.h"

#include <utility>

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Tournaments {

std::shared_ptr<TournamentsEntity> TournamentsEntity::Create(Ctx ctx) {
  // The trigger and the finish time are dereferenced only in OnClaimsInitialized, so without these
  // checks a null would surface after all the loading.
  Framework::RequireNotNull(ctx.authData, "authData");
  Framework::RequireNotNull(ctx.repositoryInitialized, "repositoryInitialized");
  Framework::RequireNotNull(ctx.lastStepFinishDateTime, "lastStepFinishDateTime");
  std::shared_ptr<TournamentsEntity> entity(new TournamentsEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void TournamentsEntity::Build() {
  _apiClient = std::make_shared<Networking::TournamentsApiClient>(_ctx.tournamentApiHost, _ctx.authData);
  // Made before the parts, because both ends receive the same object: TournamentsPm answers it,
  // and the game is given it to hand over a participation the server has returned.
  _createOrUpdateTournamentParticipationFromResponseCommand =
      AddUnsafe(std::make_shared<CommandOf<CreateOrUpdateTournamentParticipationFromResponseOperation>>());
  // TournamentsClaimPm executes this one with a participation id after a claim, and TournamentsPm
  // fetches that participation.
  _updateTournamentParticipationCommand =
      AddUnsafe(std::make_shared<CommandOf<UpdateTournamentParticipationOperation>>());
  _currencySpendCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<AnalyticsCurrencySpendData>>());
  // The game gets this command as `onParticipationWithCurrencySpend`; what it sends goes on to
  // analytics, or is dropped when there is none.
  AddUnsafe(_currencySpendCommand->Subscribe([this](const AnalyticsCurrencySpendData& spend) {
    if (_ctx.analytics)
      _ctx.analytics->CurrencySpend(spend.source, spend.amount, spend.type, spend.balanceBefore, spend.balanceAfter,
                                    spend.tournamentId);
  }));
  // Needed before TournamentsPm is created, whose constructor reads the id to name its cache
  // files.
  _playerId = FollowPlayerId(_ctx.authData);

  auto repositoryReady = OneShot([this] { CreateSelectionAndGame(); });
  AddUnsafe(TournamentsPm::Create({
      .playerId = _playerId,
      .apiClient = _apiClient,
      .games = _ctx.games,
      .tournaments = _ctx.tournaments,
      .participations = _ctx.tournamentsParticipations,
      .repositoryInitialized = repositoryReady,
      .updateRepository = _ctx.updateRepository,
      .updateOverTime = _ctx.updateRepositoryOverTime,
      .repositoryUpdated = _ctx.repositoryUpdated,
      .createOrUpdateTournamentParticipationFromResponseCommand =
          _createOrUpdateTournamentParticipationFromResponseCommand,
      .updateTournamentParticipationCommand = _updateTournamentParticipationCommand,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
  }));
}

void TournamentsEntity::CreateSelectionAndGame() {
  // The loads take time, and the entity may be disposed before the trigger fires; nothing must
  // then be built on it.
  if (IsDisposed()) return;
  AddUnsafe(ActiveTournamentPm::Create({
      .commonConfiguration = _ctx.commonConfiguration,
      .tournaments = _ctx.tournaments,
      .combinedTournament = _ctx.combinedTournament,
  }));
  auto gameReady = OneShot([this] { CreateClaims(); });
  // Kept for GamePm(), which therefore returns null until the repository has loaded.
  _game = AddUnsafe(TournamentGamePm::Create({
      .tickets = _ctx.tickets,
      .tokens = _ctx.tokens,
      .apiClient = _apiClient,
      .gamesCount = _ctx.gamesCount,
      .adsViewed = _ctx.adsViewed,
      .lifetimeAdsRevenue = _ctx.lifetimeAdsRevenue,
      .participations = _ctx.tournamentsParticipations,
      .advertisementSettings = _ctx.advertisementSettings,
      .closeLoadingScreenCommand = _ctx.closeLoadingScreenCommand,
      .changeLoadingScreenCloseButtonState = _ctx.changeLoadingScreenCloseButtonState,
      .startNewTournamentParticipationCommand = _ctx.startNewTournamentParticipationCommand,
      .continueTournamentParticipationEvent = _ctx.continueTournamentParticipationEvent,
      .startGameEvent = _ctx.startGameEvent,
      .repositoryInitialized = gameReady,
      .createOrUpdateTournamentParticipationFromResponseCommand =
          _createOrUpdateTournamentParticipationFromResponseCommand,
      .tournamentGameCompleteWithResultEvent = _ctx.tournamentGameCompleteWithResultEvent,
      .tournamentGameCompleteWithMedalsRewardEvent = _ctx.tournamentGameCompleteWithMedalsRewardEvent,
      .showTournamentParticipationResultScreenCommand = _ctx.showTournamentParticipationResultScreenCommand,
      .tryToShowActivitiesResult = _ctx.tryToShowActivitiesResult,
      .showShopScreenCommand = _ctx.showShopScreenCommand,
      .showNoAdsScreenCommand = _ctx.showNoAdsScreenCommand,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .showGameNotConnectionScreenEvent = _ctx.showGameNotConnectionScreenEvent,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .tutorialStep = _ctx.tutorialStep,
      .completeTutorialStep = _ctx.completeTutorialStep,
      .onParticipationWithCurrencySpend = _currencySpendCommand,
      .gameFinishTrigger = _ctx.gameFinishTrigger,
      .analytics = _ctx.analytics,
      .gameParticipation = _ctx.gameParticipation,
  }));
}

void TournamentsEntity::CreateClaims() {
  if (IsDisposed()) return;
  auto claimsReady = OneShot([this] { OnClaimsInitialized(); });
  // Built last, so that its start-up pass finds the participations the repository has loaded. It
  // shares the tickets and tokens properties with the game, so a credited reward shows in both.
  AddUnsafe(TournamentsClaimPm::Create({
      .tickets = _ctx.tickets,
      .tokens = _ctx.tokens,
      .apiClient = _apiClient,
      .participations = _ctx.tournamentsParticipations,
      .repositoryInitialized = claimsReady,
      .updateTournamentParticipationCommand = _updateTournamentParticipationCommand,
      .commonConfiguration = nullptr,
      .analytics = _ctx.analytics,
  }));
}

void TournamentsEntity::OnClaimsInitialized() {
  if (IsDisposed()) return;
  // By now the repository is loaded and each start-up claim has been tried. A failed claim was
  // only logged, so it does not hold back this signal.
  FinishStartUp(_ctx.analytics, INITIALIZED_STEP, *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime,
                *_ctx.repositoryInitialized);
}

}  // namespace Vornek::Quintar::Tournaments
