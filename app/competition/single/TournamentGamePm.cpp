/*
 * Plays a tournament game and takes its score through to the result screen.
 * StartGameAndCommitResult admits one run at a time and launches RunAsync, which waits for the
 * game, commits the score until it is accepted, fetches the ranked participation and stores it
 * before announcing the result. Games still open at start-up are settled first, and
 * `repositoryInitialized` is raised only after that. Two flags are shared: `_isRunAwait` covers
 * the whole run, `_isGameProcessAwait` drops as soon as the game has been played. The entry cost
 * methods change the ticket and token balances directly, without asking the server.
 */
#include "app/competition/single/TournamentGamePm.h"
#include "app/competition/multipass/GameRunWaits.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/text/Decimal.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tournaments {

namespace {

using Data::RoomState;
using Framework::Decimal;
using Framework::LoadingScreenType;
using Framework::RequireNotNull;

// Gives an empty id for a participation without a tournament instead of dereferencing null.
std::string TournamentIdOf(const TournamentParticipationData& participation) {
  return participation.tournament ? participation.tournament->id : std::string();
}

}  // namespace

// `analytics` and `closeLoadingScreenCommand` are not checked because they may be null; they are
// tested where they are used. Start is called only after a shared_ptr owns the object, since it
// hands Self() to a coroutine.
std::shared_ptr<TournamentGamePm> TournamentGamePm::Create(Ctx ctx) {
  RequireNotNull(ctx.tickets, "tickets");
  RequireNotNull(ctx.tokens, "tokens");
  RequireNotNull(ctx.apiClient, "apiClient");
  RequireNotNull(ctx.gamesCount, "gamesCount");
  RequireNotNull(ctx.participations, "participations");
  RequireNotNull(ctx.startNewTournamentParticipationCommand, "startNewTournamentParticipationCommand");
  RequireNotNull(ctx.continueTournamentParticipationEvent, "continueTournamentParticipationEvent");
  RequireNotNull(ctx.startGameEvent, "startGameEvent");
  RequireNotNull(ctx.repositoryInitialized, "repositoryInitialized");
  RequireNotNull(ctx.createOrUpdateTournamentParticipationFromResponseCommand,
                 "createOrUpdateTournamentParticipationFromResponseCommand");
  RequireNotNull(ctx.tournamentGameCompleteWithResultEvent, "tournamentGameCompleteWithResultEvent");
  RequireNotNull(ctx.tournamentGameCompleteWithMedalsRewardEvent, "tournamentGameCompleteWithMedalsRewardEvent");
  RequireNotNull(ctx.showTournamentParticipationResultScreenCommand, "showTournamentParticipationResultScreenCommand");
  RequireNotNull(ctx.tryToShowActivitiesResult, "tryToShowActivitiesResult");
  RequireNotNull(ctx.showShopScreenCommand, "showShopScreenCommand");
  RequireNotNull(ctx.showGameNotConnectionScreenEvent, "showGameNotConnectionScreenEvent");
  RequireNotNull(ctx.setLoadingScreenType, "setLoadingScreenType");
  RequireNotNull(ctx.showLoadingScreen, "showLoadingScreen");
  RequireNotNull(ctx.hideLoadingScreen, "hideLoadingScreen");
  RequireNotNull(ctx.tutorialStep, "tutorialStep");
  RequireNotNull(ctx.completeTutorialStep, "completeTutorialStep");
  RequireNotNull(ctx.gameFinishTrigger, "gameFinishTrigger");
  RequireNotNull(ctx.gameParticipation, "gameParticipation");
  std::shared_ptr<TournamentGamePm> pm(new TournamentGamePm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The delay and the interval are scaled by 1000 and cut to whole numbers, so 1.5 is kept as 1500;
// the waiting time is kept as it is. The initializers read `_ctx` because `ctx` has already been
// moved from.
TournamentGamePm::TournamentGamePm(Ctx ctx)
    : _ctx(std::move(ctx)),
      _adRequestDelay(static_cast<int32_t>(_ctx.advertisementSettings.adRequestDelay * 1000)),
      _adRequestInterval(static_cast<int32_t>(_ctx.advertisementSettings.adRequestInterval * 1000)),
      _adMandatoryWaitingTime(_ctx.advertisementSettings.adCloseButtonWaitingTime) {}

// Own subscriptions: they may bind `this`.
void TournamentGamePm::Start() {
  AddUnsafe(_ctx.startNewTournamentParticipationCommand->Subscribe(
      [this](const PlayRequestPtr& playData) { OnStartNewTournamentParticipation(playData); }));
  AddUnsafe(
      _ctx.continueTournamentParticipationEvent->Subscribe([this](const TournamentParticipationDataPtr& participation) {
        OnContinueTournamentParticipation(participation);
      }));
  if (_ctx.closeLoadingScreenCommand)
    AddUnsafe(_ctx.closeLoadingScreenCommand->Subscribe([this](const ::Rx::Unit&) { OnLoadingScreenCloseCommand(); }));
  SettleOpenGamesAsync(Self());
}

// ---- start-up -------------------------------------------------------------------------------

TournamentGamePm::Task<> TournamentGamePm::SettleOpenGamesAsync(std::shared_ptr<TournamentGamePm> self) {
  // The loop suspends, and storing an answer may change `participations` meanwhile, which could
  // invalidate a live iterator. The copy also keeps each participation alive until its turn.
  std::vector<TournamentParticipationDataPtr> snapshot;
  for (const auto& [id, participation] : *self->_ctx.participations) snapshot.push_back(participation);
  std::exception_ptr failure;
  try {
    for (const auto& participation : snapshot) {
      if (!participation || !participation->tournament) continue;
      const RoomDataPtr room = participation->currentRoom->Value();
      // Only rooms still in GAMING are settled: they were entered, but no run in this new object
      // can deliver a score for them any more, so 0 is committed below.
      if (!room || room->state->Value() != RoomState::GAMING) continue;
      const std::string tournamentId = participation->tournament->id;
      auto commit = self->KeepOperation(self->_ctx.apiClient->CommitScoreAsync(tournamentId, 0));
      std::shared_ptr<Networking::TournamentParticipationResponseData> answer = co_await commit;
      auto store = StoreAsync(self, std::move(answer));
      TournamentParticipationDataPtr updated = co_await store;
      if (self->_ctx.analytics) self->_ctx.analytics->GameEnd(tournamentId, updated->id, 0);
      if (const auto& current = updated->currentRoom->Value()) self->SendRoomStart(*updated, *current);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);
    std::weak_ptr<TournamentGamePm> weak = self;
    // One failure stops the loop, and the retry starts over with a new snapshot. Rooms whose
    // stored state has moved on from GAMING are then passed over, so only the rest are committed.
    self->_ctx.showGameNotConnectionScreenEvent->Notify([weak] {
      if (auto pm = weak.lock(); pm && !pm->IsDisposed()) SettleOpenGamesAsync(pm);
    });
    co_return;
  }
  // Reached only when a pass ends without failure, including one that found nothing to settle.
  self->_ctx.repositoryInitialized->Notify();
}

// ---- entry commands and steps -----------------------------------------------------------------

void TournamentGamePm::OnStartNewTournamentParticipation(const PlayRequestPtr& playData) {
  if (IsDisposed() || !playData || !playData->tournament || _isGameProcessAwait) return;
  _isGameProcessAwait = true;
  [[maybe_unused]] const auto& firstRound =
      playData->tournament->rounds.empty() ? nullptr : playData->tournament->rounds.front();
  _isGameProcessAwait = false;
  _ctx.hideLoadingScreen->Notify();
}

void TournamentGamePm::OnContinueTournamentParticipation(const TournamentParticipationDataPtr& participation) {
  if (IsDisposed() || !participation || _isGameProcessAwait) return;
  _isGameProcessAwait = true;
  [[maybe_unused]] const auto& room = participation->currentRoom->Value();
  _isGameProcessAwait = false;
  _ctx.hideLoadingScreen->Notify();
}

void TournamentGamePm::OnLoadingScreenCloseCommand() {
  _isWaitingForAd = false;
  _ctx.hideLoadingScreen->Notify();
}

// All or nothing: both balances are tested before either changes. With 3 tickets and 10 tokens, a
// cost of 1 ticket and 2.5 tokens leaves 2 and 7.5, while a cost of 12 tokens returns false and
// changes nothing. The ticket test also keeps the unsigned subtraction from wrapping round.
bool TournamentGamePm::PredictPayEntryCost(const PlayTournamentGameData& playData) {
  const uint32_t tickets = _ctx.tickets->Value();
  const double tokens = _ctx.tokens->Value();
  const Decimal price = Decimal::FromDouble(playData.tokens);
  if (tickets < playData.tickets || price > Decimal::FromDouble(tokens)) return false;
  _ctx.tickets->SetValue(tickets - playData.tickets);
  _ctx.tokens->SetValue(Framework::MoveBalance(tokens, -price));
  return true;
}

bool TournamentGamePm::TryEnterByCurrencyVariant(const PlayTournamentGameData& playData) {
  if (PredictPayEntryCost(playData)) return true;
  _ctx.showShopScreenCommand->Execute(UI::ShowScreenCtx{playData.source});
  // Lowered so that the player can try to enter again after visiting the shop. On success the flag
  // is left as the caller set it.
  _isGameProcessAwait = false;
  return false;
}

// Adds the cost to the present balances instead of restoring remembered ones, so changes made in
// between survive: 7.5 tokens that have grown to 12.5 become 15 when 2.5 is returned. Call it once
// for each successful PredictPayEntryCost, as it does not check that anything was paid.
void TournamentGamePm::RevertPayEntryCost(const PlayTournamentGameData& playData) {
  _ctx.tickets->SetValue(_ctx.tickets->Value() + playData.tickets);
  _ctx.tokens->SetValue(Framework::MoveBalance(_ctx.tokens->Value(), Decimal::FromDouble(playData.tokens)));
}

Framework::Async::Task<bool> TournamentGamePm::TryEnterByAdsVariant(Data::EntryCostData) {
  return Task<bool>::FromException(
      std::make_exception_ptr(std::logic_error("The entry of a single tournament by ads is not implemented")));
}

Framework::Async::Task<> TournamentGamePm::CommitAdWatch(std::string, uint32_t, double) {
  return Task<>::CompletedTask();
}

void TournamentGamePm::OnAdOpenedListener(const std::string&, double) {}

double TournamentGamePm::GetAdsWaitingSeconds() const {
  return std::chrono::duration<double>(Engine::Time::UtcNow() - _adsStartDateTime).count();
}

// ---- the run --------------------------------------------------------------------------------

bool TournamentGamePm::StartGameAndCommitResult(TournamentParticipationDataPtr participation, TournamentEntryPayData) {
  if (IsDisposed() || !participation || !participation->currentRoom->Value()) return false;
  if (_isRunAwait) {
    DEBUG_LOG("TournamentGamePm: a game run while another runs is dropped");
    return false;
  }
  // Both flags go up before the call, because RunAsync can already be executing before it returns
  // here.
  _isRunAwait = true;
  _isGameProcessAwait = true;
  RunAsync(Self(), std::move(participation));
  return true;
}

TournamentGamePm::Task<> TournamentGamePm::RunAsync(std::shared_ptr<TournamentGamePm> self,
                                                    TournamentParticipationDataPtr participation) {
  self->_loading.Reset();
  std::exception_ptr failure;
  try {
    auto& gamesCount = *self->_ctx.gamesCount;
    gamesCount.SetValue(gamesCount.Value() + 1);
    self->_ctx.gameParticipation->SetValue(participation);
    // Held for the whole run, so `room` still means the one that was played even if storing the
    // answer gives the participation another current room.
    const RoomDataPtr room = participation->currentRoom->Value();
    const Data::GameDataPtr game = room->round ? room->round->game : nullptr;
    // A round without a game ends the run through the catch below, before any start event is
    // raised.
    if (!game) throw InvalidTournamentAnswerError("The round of participation " + participation->id + " has no game");
    const std::string tournamentId = TournamentIdOf(*participation);

    // The round's own game and tuning: a fixed scene would play another game than the one ranked.
    auto request =
        std::make_shared<Games::GameExecutionContext>(game->scene, game->gameplay, Games::GameScreensContext{});
    self->_ctx.startGameEvent->Notify(request);
    self->_ctx.hideLoadingScreen->Notify();
    auto played = self->KeepOperation(request->GetTask());
    Games::GameResultData result = co_await played;

    // Entry is open again once play has ended, but `_isRunAwait` stays up, so another run is
    // refused until this score has been dealt with.
    self->_isGameProcessAwait = false;
    self->_ctx.gameFinishTrigger->Notify();
    self->_loading.Show(LoadingScreenType::ExitTournament);
    if (self->_ctx.analytics) self->_ctx.analytics->GameEnd(tournamentId, participation->id, result.score);

    // Returns only when the server has taken the score, so the ranking below is never asked for
    // without it. The pause that follows gives the server time to calculate.
    auto commit = CommitUntilSentAsync(self, tournamentId, result.score);
    co_await commit;
    auto ranked = WaitRealSecondsAsync(self, SERVER_RESULT_CALCULATE_DELAY_SECONDS);
    co_await ranked;
    auto fetch = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationAsync(participation->id));
    std::shared_ptr<Networking::TournamentParticipationResponseData> answer = co_await fetch;
    auto store = StoreAsync(self, std::move(answer));
    TournamentParticipationDataPtr updated = co_await store;

    self->SendRoomStart(*updated, *room);
    if (self->_ctx.tutorialStep->Value() == Data::TutorialStep::REAL_GAME) self->_ctx.completeTutorialStep->Notify();
    // The overlay goes before the result screens are requested, so it does not cover them.
    self->_loading.Hide();
    self->_ctx.tryToShowActivitiesResult->Notify();
    self->_ctx.showTournamentParticipationResultScreenCommand->Execute(updated);
    self->_ctx.tournamentGameCompleteWithResultEvent->Notify(game, result.score);
    // Relies on the order of the RoomState enumerators: every state after WAITING_PLAYERS counts
    // as started, and medals are announced only then.
    if (room->state->Value() > RoomState::WAITING_PLAYERS)
      self->_ctx.tournamentGameCompleteWithMedalsRewardEvent->Notify(game, room->ownReward.medals);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Nothing is left up or held: the next run may start.
    Debug::LogException(failure);
    self->_loading.HideAll();
  }
  // Reached after success and failure alike, because the catch above takes every exception;
  // otherwise a failed run would block all later ones.
  self->_isGameProcessAwait = false;
  self->_isRunAwait = false;
}

// Hands the answer to whoever handles the command and then awaits the operation for the stored
// participation. A null answer or a null result becomes an exception, so callers may dereference
// what they get.
TournamentGamePm::Task<TournamentParticipationDataPtr> TournamentGamePm::StoreAsync(
    std::shared_ptr<TournamentGamePm> self, std::shared_ptr<Networking::TournamentParticipationResponseData> answer) {
  if (!answer) throw InvalidTournamentAnswerError("The answer has no participation");
  auto operation = std::make_shared<CreateOrUpdateTournamentParticipationFromResponseOperation>(
      CreateOrUpdateTournamentParticipationFromResponseContext{std::move(answer)});
  self->_ctx.createOrUpdateTournamentParticipationFromResponseCommand->Execute(operation);
  TournamentParticipationDataPtr stored = co_await operation;
  if (!stored) throw InvalidTournamentAnswerError("The participation was not stored");
  co_return stored;
}

// The id is taken by value, so the coroutine has its own copy through every suspension and repeat.
TournamentGamePm::Task<> TournamentGamePm::CommitUntilSentAsync(std::shared_ptr<TournamentGamePm> self,
                                                                std::string tournamentId, uint32_t score) {
  for (;;) {
    // Declared inside the loop so that each attempt starts without the previous error. The
    // exception is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the wait for the screen needs one.
    std::exception_ptr failure;
    try {
      auto commit = self->KeepOperation(self->_ctx.apiClient->CommitScoreAsync(tournamentId, score));
      co_await commit;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) co_return;
    // A played score is not given up: the player's close of the screen sends it again.
    Debug::LogException(failure);
    // The overlay comes down while the error screen waits for the player and goes up again before
    // the next attempt, which sends the same score.
    self->_loading.Hide();
    auto closed = WaitForScreenCloseAsync(self, self->_ctx.showGameNotConnectionScreenEvent);
    co_await closed;
    self->_loading.Show(LoadingScreenType::ExitTournament);
  }
}

void TournamentGamePm::SendRoomStart(const TournamentParticipationData& participation, const RoomData& room) {
  if (!_ctx.analytics) return;
  // Reports the room's own participant count beside the size its round allows for, for example 3
  // and 5; a room without a round reports 0 for the second. The flag before them is true for
  // states after WAITING_PLAYERS.
  _ctx.analytics->RoomStart(TournamentIdOf(participation), participation.id, room.id, room.startDateTime,
                            room.state->Value() > RoomState::WAITING_PLAYERS, room.participantCount,
                            room.round ? room.round->participantCount : 0);
}

}  // namespace Vornek::Quintar::Tournaments
