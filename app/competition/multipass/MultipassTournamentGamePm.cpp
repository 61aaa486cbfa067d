/*
 * Runs one tournament game from the player's request to the result screen, one run at a time. A
 * request enters free, by ads or by payment; each way buys a pass from the server, after which the
 * game is played, its score committed, and the ranked participation fetched, stored and shown. The
 * pass ties the steps together: it is held from the purchase until the server accepts a score or a
 * return, and a run that fails in between gives it back. A pass already held at start-up is
 * returned first, and requests are dropped until that succeeds.
 */
#include "app/competition/multipass/MultipassTournamentGamePm.h"
#include "app/competition/multipass/GameRunWaits.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "app/competition/multipass/MultipassTournamentMapping.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/core/NextFrameAwaiter.h"
#include "framework/text/Ascii.h"
#include "framework/text/Decimal.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tournaments {

namespace {

using Data::AdPlacementType;
using Framework::Decimal;
using Framework::LoadingScreenType;
using Framework::RequireNotNull;
using Framework::Advertisements::AdvertisementType;

// Works on its own copy, so "Bubble" gives "bubble" and the caller's game name stays as it was.
std::string Lower(std::string text) {
  for (char& c : text) c = Framework::Text::ToLowerAscii(c);
  return text;
}

// ADS leaves the switch and shares the final return with a value outside the enum, so there is an
// answer for any input.
const char* StartOption(EntryType type) {
  switch (type) {
    case EntryType::ONBOARDING_REAL_GAME: return "free";
    case EntryType::PAID: return "paid";
    case EntryType::ADS: break;
  }
  return "ads";
}

// A value without an entry in the JSON names comes back as its number, so the error thrown by
// AdsOf still tells what the configuration held.
std::string PlacementTypeName(AdPlacementType type) {
  for (const auto& entry : Framework::Json::EnumNamesOf<AdPlacementType>())
    if (entry.value == type) return entry.name;
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

// `analytics` is not among the checked members, so the code tests it before use.
std::shared_ptr<MultipassTournamentGamePm> MultipassTournamentGamePm::Create(Ctx ctx) {
  RequireNotNull(ctx.tickets, "tickets");
  RequireNotNull(ctx.tokens, "tokens");
  RequireNotNull(ctx.gamesCount, "gamesCount");
  RequireNotNull(ctx.tournamentPass, "tournamentPass");
  RequireNotNull(ctx.adsGroupConfig, "adsGroupConfig");
  RequireNotNull(ctx.apiClient, "apiClient");
  RequireNotNull(ctx.startNewTournamentParticipationCommand, "startNewTournamentParticipationCommand");
  RequireNotNull(ctx.startGameEvent, "startGameEvent");
  RequireNotNull(ctx.gameFinishTrigger, "gameFinishTrigger");
  RequireNotNull(ctx.repositoryInitialized, "repositoryInitialized");
  RequireNotNull(ctx.createOrUpdateTournamentParticipationFromResponseCommand,
                 "createOrUpdateTournamentParticipationFromResponseCommand");
  RequireNotNull(ctx.tournamentGameCompleteWithScoreEvent, "tournamentGameCompleteWithScoreEvent");
  RequireNotNull(ctx.tournamentGameCompleteWithMedalsRewardEvent, "tournamentGameCompleteWithMedalsRewardEvent");
  RequireNotNull(ctx.showTournamentParticipationResultScreenCommand, "showTournamentParticipationResultScreenCommand");
  RequireNotNull(ctx.tryToShowActivitiesResult, "tryToShowActivitiesResult");
  RequireNotNull(ctx.showShopScreenCommand, "showShopScreenCommand");
  RequireNotNull(ctx.showNoInternetConnectionScreenEvent, "showNoInternetConnectionScreenEvent");
  RequireNotNull(ctx.showGameNotConnectionScreenEvent, "showGameNotConnectionScreenEvent");
  RequireNotNull(ctx.setLoadingScreenType, "setLoadingScreenType");
  RequireNotNull(ctx.showLoadingScreen, "showLoadingScreen");
  RequireNotNull(ctx.hideLoadingScreen, "hideLoadingScreen");
  RequireNotNull(ctx.tutorialStep, "tutorialStep");
  RequireNotNull(ctx.completeTutorialStep, "completeTutorialStep");
  RequireNotNull(ctx.advertisementService, "advertisementService");
  RequireNotNull(ctx.tournamentEntryCurrencySpendEvent, "tournamentEntryCurrencySpendEvent");
  std::shared_ptr<MultipassTournamentGamePm> pm(new MultipassTournamentGamePm(std::move(ctx)));
  // Start hands out a shared pointer to this object, so it runs once `pm` owns it and not from the
  // constructor.
  pm->Start();
  return pm;
}

// The request subscription comes first, so a request can arrive during the start-up.
void MultipassTournamentGamePm::Start() {
  AddUnsafe(_ctx.startNewTournamentParticipationCommand->Subscribe(
      [this](const PlayMultipassTournamentGameDataPtr& request) { OnPlayRequested(request); }));
  ReturnHeldPassAtStartUpAsync(Self());
}

void MultipassTournamentGamePm::OnPlayRequested(const PlayMultipassTournamentGameDataPtr& request) {
  if (IsDisposed() || !request || !request->tournament) return;
  // A start-up return blocks new runs as well: the revoke call names no pass, so it must not
  // overlap with the purchase of another one.
  if (_isGameProcessAwait || _isStartUpPassReturnAwait) {
    DEBUG_LOG("MultipassTournamentGamePm: a game request while another runs is dropped");
    return;
  }
  // Set before the call because RunAsync clears it at its end; set afterwards, it could stay on
  // for good if the run finished without suspending.
  _isGameProcessAwait = true;
  RunAsync(Self(), request);
}

// ---- start-up ---------------------------------------------------------------------------

MultipassTournamentGamePm::Task<> MultipassTournamentGamePm::ReturnHeldPassAtStartUpAsync(
    std::shared_ptr<MultipassTournamentGamePm> self) {
  // With no pass left over there is nothing to return, and the repository may go ahead at once.
  if (!self->_ctx.tournamentPass->Value()) {
    self->_ctx.repositoryInitialized->Notify();
    co_return;
  }
  // Stays set when the return fails, as that path leaves before the reset below: play requests are
  // dropped until a retry gets through.
  self->_isStartUpPassReturnAwait = true;
  std::exception_ptr failure;
  try {
    auto revoke = self->KeepOperation(self->_ctx.apiClient->RevokeTournamentPassAsync());
    co_await revoke;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);
    // The screen keeps the retry action for as long as it likes, so the action holds a weak
    // pointer and does nothing once this object is gone.
    std::weak_ptr<MultipassTournamentGamePm> weak = self;
    self->_ctx.showNoInternetConnectionScreenEvent->Notify([weak] {
      if (auto pm = weak.lock(); pm && !pm->IsDisposed()) ReturnHeldPassAtStartUpAsync(pm);
    });
    co_return;
  }
  // The pass and the flag are cleared before the notification, so a listener that asks for a game
  // right away is not turned down.
  self->_ctx.tournamentPass->SetValue(nullptr);
  self->_isStartUpPassReturnAwait = false;
  self->_ctx.repositoryInitialized->Notify();
}

// ---- the run ----------------------------------------------------------------------------

MultipassTournamentGamePm::Task<> MultipassTournamentGamePm::RunAsync(std::shared_ptr<MultipassTournamentGamePm> self,
                                                                      PlayMultipassTournamentGameDataPtr request) {
  // State of the previous run: a leftover true would make a failure of this run return a pass it
  // never bought.
  self->_runHoldsPass = false;
  self->_loading.Reset();
  // co_await is not allowed inside a catch handler, so the exception is kept here and dealt with
  // after the block, where the pass can be returned.
  std::exception_ptr failure;
  try {
    EntryType type = EntryType::PAID;
    bool entered = false;
    // Tested before the ads branch, because both need adPayment: during the REAL_GAME step the ads
    // option starts the game without showing ads first.
    if (request->adPayment && self->_ctx.tutorialStep->Value() == Data::TutorialStep::REAL_GAME) {
      type = EntryType::ONBOARDING_REAL_GAME;
      auto entry = EnterFreeAsync(self, request);
      entered = co_await entry;
    } else if (request->adPayment || (request->tickets == 0 && request->tokens == 0)) {
      // A request without a price lands here too: 0 tickets and 0 tokens without adPayment still
      // enter as ADS.
      type = EntryType::ADS;
      auto entry = EnterByAdsAsync(self, request);
      entered = co_await entry;
    } else {
      auto entry = EnterPaidAsync(self, request);
      entered = co_await entry;
    }
    // False means the entry has already undone its own steps and holds no pass, so the run just
    // ends.
    if (entered) {
      auto play = PlayAsync(self, request, {type, request->tournament->entryCost.adCount, request->medalsMultiplier});
      co_await play;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    self->OnRunFailed(failure);
    // The server still holds the pass for this run: give it back before another run may
    // buy one (the return carries no pass id).
    if (self->_runHoldsPass) {
      auto giveBack = ReturnPassAsync(self);
      co_await giveBack;
    }
  }
  // Reached after success, refusal and failure alike, and after the pass has gone back, so the
  // next run cannot buy one while a return is under way.
  self->_isGameProcessAwait = false;
}

void MultipassTournamentGamePm::OnRunFailed(std::exception_ptr failure) {
  Debug::LogException(failure);
  _loading.HideAll();
}

MultipassTournamentGamePm::Task<bool> MultipassTournamentGamePm::EnterFreeAsync(
    std::shared_ptr<MultipassTournamentGamePm> self, PlayMultipassTournamentGameDataPtr request) {
  self->_loading.Show(LoadingScreenType::EnterTournament);
  auto buy = BuyPassAsync(self, request, true);
  if (const bool bought = co_await buy; !bought) {
    // This way shows the loading screen before buying, so it has to take it down itself; the ads
    // way shows it only after the ads.
    self->_loading.Hide();
    self->RequestRetry(request);
    co_return false;
  }
  co_return true;
}

MultipassTournamentGamePm::Task<bool> MultipassTournamentGamePm::EnterByAdsAsync(
    std::shared_ptr<MultipassTournamentGamePm> self, PlayMultipassTournamentGameDataPtr request) {
  const AbTests::AdPlacementConfig beforeGame = self->_ctx.adsGroupConfig->Value().beforeGame;
  // Leaves before anything is bought, so there is no pass to return and no screen to hide.
  if (beforeGame.type == AdPlacementType::banner) co_return false;

  auto buy = BuyPassAsync(self, request, true);
  if (const bool bought = co_await buy; !bought) {
    self->RequestRetry(request);
    co_return false;
  }

  // The current game is not counted yet, as PlayAsync adds it later: with a threshold of 3, ads
  // first appear before the fourth game.
  if (self->_ctx.gamesCount->Value() >= beforeGame.gamesCount) {
    if (auto ads = AdsOf(beforeGame, "before_game", false)) {
      auto show =
          self->KeepOperation(self->_ctx.advertisementService->ShowMultipleAdsAsync(*ads, BEFORE_GAME_PLACEMENT));
      const uint32_t watched = co_await show;
      // Partial watching does not count: 1 of 2 ads returns the pass and ends the entry without a
      // game.
      if (watched < ads->totalCount) {
        auto giveBack = ReturnPassAsync(self);
        co_await giveBack;
        co_return false;
      }
    }
  }
  self->_loading.Show(LoadingScreenType::EnterTournament);
  co_return true;
}

MultipassTournamentGamePm::Task<bool> MultipassTournamentGamePm::EnterPaidAsync(
    std::shared_ptr<MultipassTournamentGamePm> self, PlayMultipassTournamentGameDataPtr request) {
  // References to the live balances, which can change during the request; the two copies below
  // keep the amounts from before the payment for the refund and the analytics.
  auto& tickets = *self->_ctx.tickets;
  auto& tokens = *self->_ctx.tokens;
  const uint32_t ticketsBefore = tickets.Value();
  const double tokensBefore = tokens.Value();
  const Decimal price = Decimal::FromDouble(request->tokens);
  // A balance equal to the price is enough. The ticket test also keeps the unsigned subtraction
  // below from wrapping around.
  if (ticketsBefore < request->tickets || price > Decimal::FromDouble(tokensBefore)) {
    self->_ctx.showShopScreenCommand->Execute(UI::ShowScreenCtx{request->contextSource});
    co_return false;
  }
  // Paid in advance, before the request goes.
  const uint32_t ticketsPaid = ticketsBefore - request->tickets;
  const double tokensPaid = Framework::MoveBalance(tokensBefore, -price);
  tickets.SetValue(ticketsPaid);
  tokens.SetValue(tokensPaid);
  self->_loading.Show(LoadingScreenType::EnterTournament);

  auto buy = BuyPassAsync(self, request, false);
  if (const bool bought = co_await buy; !bought) {
    // The balance as it was when nothing else moved it meanwhile; else the price goes back
    // onto what is there now (a claim paid during the request stays paid).
    tickets.SetValue(tickets.Value() == ticketsPaid ? ticketsBefore : tickets.Value() + request->tickets);
    // With 10 tokens and a price of 3 the balance was set to 7: if it is still 7 it becomes
    // exactly 10 again, and if a claim made it 12 it becomes 15.
    tokens.SetValue(tokens.Value() == tokensPaid ? tokensBefore : Framework::MoveBalance(tokens.Value(), price));
    self->_loading.Hide();
    self->RequestRetry(request);
    co_return false;
  }
  const std::string& id = request->tournament->id;
  // Raised only after the purchase went through, so a refunded entry is not reported; a price in
  // both currencies gives two events.
  if (request->tickets > 0)
    self->_ctx.tournamentEntryCurrencySpendEvent->Notify({id, request->contextSource, double(request->tickets),
                                                          "tickets", double(ticketsBefore), double(tickets.Value())});
  if (request->tokens > 0)
    self->_ctx.tournamentEntryCurrencySpendEvent->Notify(
        {id, request->contextSource, request->tokens, "tokens", tokensBefore, tokens.Value()});
  co_return true;
}

MultipassTournamentGamePm::Task<bool> MultipassTournamentGamePm::BuyPassAsync(
    std::shared_ptr<MultipassTournamentGamePm> self, PlayMultipassTournamentGameDataPtr request, bool adPayment) {
  // The reference stays good across the await because the coroutine holds its own copy of the
  // request pointer.
  const std::string& id = request->tournament->id;
  std::shared_ptr<Networking::GameStartResponseData> answer;
  std::exception_ptr failure;
  try {
    auto start = adPayment ? self->KeepOperation(self->_ctx.apiClient->StartNewGameAsync(id, true))
                           : self->KeepOperation(self->_ctx.apiClient->StartNewGameAsync(id, request->tokens));
    answer = co_await start;
    // Thrown inside the try on purpose: an empty answer is handled like a failed call, and the
    // caller gets false with no pass held.
    if (!answer) throw InvalidMultipassAnswerError("The start answer has no pass");
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);
    co_return false;
  }
  self->HoldPass(answer->tournament_pass_id, id, adPayment);
  co_return true;
}

void MultipassTournamentGamePm::RequestRetry(const PlayMultipassTournamentGameDataPtr& request) {
  std::weak_ptr<MultipassTournamentGamePm> weak = Self();
  // The retry goes back through OnPlayRequested, so the disposal and busy checks apply again and
  // the entry starts from the beginning, with prices and balances compared anew.
  _ctx.showNoInternetConnectionScreenEvent->Notify([weak, request] {
    if (auto pm = weak.lock()) pm->OnPlayRequested(request);
  });
}

MultipassTournamentGamePm::Task<> MultipassTournamentGamePm::PlayAsync(std::shared_ptr<MultipassTournamentGamePm> self,
                                                                       PlayMultipassTournamentGameDataPtr request,
                                                                       TournamentEntryPayData payData) {
  const MultipassTournamentDataPtr tournament = request->tournament;
  // Checked before the game is counted; the exception reaches RunAsync, which returns the pass.
  if (!tournament->game) throw InvalidMultipassAnswerError("Tournament " + tournament->id + " has no game");
  auto& gamesCount = *self->_ctx.gamesCount;
  // Counted at the start, so a game whose score is never committed counts too.
  gamesCount.SetValue(gamesCount.Value() + 1);
  const AbTests::AdPlacementConfig afterGame = self->_ctx.adsGroupConfig->Value().afterGame;
  if (self->_ctx.analytics)
    self->_ctx.analytics->GameStart(tournament->id, StartOption(payData.type), payData.medalsMultiplier);

  // Here the current game is already counted: with a threshold of 3, the third game is the first
  // one followed by ads. Free and paid entries never get them.
  const bool afterGameAds =
      payData.type == EntryType::ADS && afterGame.count > 0 && gamesCount.Value() >= afterGame.gamesCount;
  auto game = std::make_shared<Games::GameExecutionContext>(tournament->game->scene, tournament->game->gameplay,
                                                            Games::GameScreensContext{afterGameAds});
  // The listeners receive the same context whose task is awaited below; that task delivers the
  // score and stats when the game ends.
  self->_ctx.startGameEvent->Notify(game);
  self->_loading.Hide();
  auto played = self->KeepOperation(game->GetTask());
  Games::GameResultData result = co_await played;

  self->_loading.Show(LoadingScreenType::ExitTournament);
  self->_ctx.gameFinishTrigger->Notify();
  if (!afterGameAds) {
    auto commit = CommitAsync(self, tournament, std::move(result));
    co_await commit;
    co_return;
  }

  // Lets a frame pass between the finish trigger and the moment the loading screen makes way for
  // the ads.
  Framework::Async::NextFrameAwaiter nextFrame;
  co_await nextFrame;
  self->_loading.Hide();
  if (auto ads = AdsOf(afterGame, "after_game", true)) {
    auto show = self->KeepOperation(self->_ctx.advertisementService->ShowMultipleAdsAsync(*ads, AFTER_GAME_PLACEMENT));
    const uint32_t watched = co_await show;
    if (watched < ads->totalCount) {
      // Unpaid: the score is not committed.
      auto giveBack = ReturnPassAsync(self);
      co_await giveBack;
      co_return;
    }
  }
  self->_loading.Show(LoadingScreenType::ExitTournament);
  auto commit = CommitAsync(self, tournament, std::move(result));
  co_await commit;
}

MultipassTournamentGamePm::Task<> MultipassTournamentGamePm::CommitAsync(
    std::shared_ptr<MultipassTournamentGamePm> self, MultipassTournamentDataPtr tournament,
    Games::GameResultData result) {
  std::shared_ptr<Networking::MultipassTournamentParticipationResponseData> answer;
  // Repeats with the same score until the server accepts it; after each failure the loading screen
  // comes down and the loop waits for the player to close the connection screen.
  for (;;) {
    std::exception_ptr failure;
    try {
      auto commit = self->KeepOperation(self->_ctx.apiClient->CommitScoreAsync(tournament->id, result.score));
      answer = co_await commit;
      if (!answer) throw InvalidMultipassAnswerError("The commit answer has no participation");
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) break;
    Debug::LogException(failure);
    self->_loading.Hide();
    auto closed = WaitForScreenCloseAsync(self, self->_ctx.showGameNotConnectionScreenEvent);
    co_await closed;
    self->_loading.Show(LoadingScreenType::ExitTournament);
  }
  // The accepted score ends the hold on the pass. Clearing it here keeps an error in the steps
  // below from making RunAsync return it.
  self->_runHoldsPass = false;
  self->_ctx.tournamentPass->SetValue(nullptr);
  auto& analytics = self->_ctx.analytics;
  const std::string participationId = answer->id;
  if (analytics) {
    // Only the stats are moved out; the score in `result` is still read further down.
    analytics->GameStats(tournament->id, participationId, Lower(tournament->game->name), result.score,
                         std::move(result.stats));
    analytics->GameEnd(tournament->id, participationId, result.score);
  }

  // The commit answer supplies just the id; places and rewards are read from a second request,
  // made after the server has had time to rank the room.
  auto ranked = WaitRealSecondsAsync(self, SERVER_RESULT_CALCULATE_DELAY_SECONDS);
  co_await ranked;
  auto fetch = self->KeepOperation(self->_ctx.apiClient->GetTournamentParticipationAsync(participationId));
  std::shared_ptr<const Networking::MultipassTournamentParticipationResponseData> fetched = co_await fetch;
  auto operation = std::make_shared<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>(
      CreateOrUpdateMultipassTournamentParticipationFromResponseContext{fetched});
  // The command only passes the operation on; the stored participation comes from awaiting that
  // same object.
  self->_ctx.createOrUpdateTournamentParticipationFromResponseCommand->Execute(operation);
  MultipassTournamentParticipationDataPtr participation = co_await operation;
  if (!participation) throw InvalidMultipassAnswerError("The participation " + participationId + " was not stored");

  // True for CLOSE (1) and CLAIMED (2); only then is the medals reward announced, as an open
  // room's result may still change.
  const bool closed = participation->state->Value() > MultipassTournamentParticipationState::OPEN;
  if (analytics)
    analytics->RoomStart(tournament->id, participation->id, participation->roomId, participation->roomCreateDateTime,
                         closed, participation->participantCount, tournament->maxParticipantCount);
  if (self->_ctx.tutorialStep->Value() == Data::TutorialStep::REAL_GAME) self->_ctx.completeTutorialStep->Notify();
  self->_ctx.tournamentGameCompleteWithScoreEvent->Notify(tournament->game, result.score);
  if (closed)
    self->_ctx.tournamentGameCompleteWithMedalsRewardEvent->Notify(tournament->game,
                                                                   participation->ownTotalReward.medals);
  self->_ctx.tryToShowActivitiesResult->Notify();
  self->_ctx.showTournamentParticipationResultScreenCommand->Execute(participation);
  // Comes down last, after the result screen has been asked for.
  self->_loading.Hide();
}

// ---- pass, screens, waits ---------------------------------------------------------------

MultipassTournamentGamePm::Task<> MultipassTournamentGamePm::ReturnPassAsync(
    std::shared_ptr<MultipassTournamentGamePm> self) {
  // Leaves only when the server has confirmed the return, so callers can rely on the pass being
  // gone afterwards.
  for (;;) {
    std::exception_ptr failure;
    try {
      auto revoke = self->KeepOperation(self->_ctx.apiClient->RevokeTournamentPassAsync());
      co_await revoke;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) break;
    Debug::LogException(failure);
    auto closed = WaitForScreenCloseAsync(self, self->_ctx.showGameNotConnectionScreenEvent);
    co_await closed;
  }
  self->_runHoldsPass = false;
  self->_ctx.tournamentPass->SetValue(nullptr);
}

void MultipassTournamentGamePm::HoldPass(const std::string& passId, const std::string& tournamentId, bool adPayed) {
  // The flag speaks for this run and steers its failure path; the shared property is what
  // ReturnHeldPassAtStartUpAsync looks at when the object starts.
  _runHoldsPass = true;
  _ctx.tournamentPass->SetValue(
      std::make_shared<Data::TournamentPassData>(Data::TournamentPassData{passId, tournamentId, adPayed}));
}

std::optional<Advertisements::MultipleAdsWatchData> MultipassTournamentGamePm::AdsOf(
    const AbTests::AdPlacementConfig& placement, const char* name, bool retryAllowed) {
  // No ads asked for (a group without an ads block has count 0): nothing to show, whatever the type.
  if (placement.count == 0) return std::nullopt;
  AdvertisementType type;
  switch (placement.type) {
    case AdPlacementType::interstitial: type = AdvertisementType::INTERSTITIAL; break;
    case AdPlacementType::rewarded: type = AdvertisementType::REWARDED; break;
    default:
      // Thrown while a pass is held, so the run ends through its failure path and the pass goes
      // back.
      throw std::runtime_error(
          fmt::format("Ads config {0} with type=\"{1}\" unsupported!", name, PlacementTypeName(placement.type)));
  }
  return Advertisements::MultipleAdsWatchData{type, placement.count, retryAllowed};
}

}  // namespace Vornek::Quintar::Tournaments
