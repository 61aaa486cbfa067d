/*
 * Carries one onboarding game from the play command to a stored ranking through coroutines that
 * hand over to each other. StartGameAsync asks which game to run and waits for it to be played,
 * CompleteGameAsync commits the score, and CompleteGameStepAsync fetches the ranking, credits the
 * prize and announces the finished step. Each coroutine takes a shared_ptr to the object and so
 * keeps it alive while suspended, whereas the retry callbacks given to the error screens hold a
 * weak one. Both fetch paths end in Store, which publishes the table and writes the file that
 * LoadCache reads at a later start.
 */
#include "app/competition/onboarding/TutorialTournamentPm.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Random.h"
#include "engine/Timers.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/json/JsonConverter.h"
#include "framework/text/Decimal.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Tutorial {

using Data::TutorialRoomPlacementData;
using Data::TutorialStep;
using Data::TutorialTournamentParticipationData;
using Framework::LoadingScreenType;
using Framework::RequireNotNull;
using Framework::Serialization::JsonConverter;

TutorialTournamentPm::TutorialTournamentPm(Ctx ctx) : _ctx(std::move(ctx)) {}

// Construction has two phases: Initialize may call shared_from_this(), which works only once a
// shared_ptr owns the object, so it cannot run in the constructor. `analytics` is the one member
// not checked here; it may be null, and each use tests it first.
std::shared_ptr<TutorialTournamentPm> TutorialTournamentPm::Create(Ctx ctx) {
  RequireNotNull(ctx.tutorialApiClient, "tutorialApiClient");
  RequireNotNull(ctx.authData, "authData");
  RequireNotNull(ctx.userAvatarImage, "userAvatarImage");
  RequireNotNull(ctx.tokens, "tokens");
  RequireNotNull(ctx.gamesCount, "gamesCount");
  RequireNotNull(ctx.avatarsList, "avatarsList");
  RequireNotNull(ctx.games, "games");
  RequireNotNull(ctx.playTutorialGameCommand, "playTutorialGameCommand");
  RequireNotNull(ctx.startGameEvent, "startGameEvent");
  RequireNotNull(ctx.participationData, "participationData");
  RequireNotNull(ctx.setLoadingScreenType, "setLoadingScreenType");
  RequireNotNull(ctx.showLoadingScreen, "showLoadingScreen");
  RequireNotNull(ctx.hideLoadingScreen, "hideLoadingScreen");
  RequireNotNull(ctx.showNoInternetConnectionScreenEvent, "showNoInternetConnectionScreenEvent");
  RequireNotNull(ctx.showGameNotConnectionScreenEvent, "showGameNotConnectionScreenEvent");
  RequireNotNull(ctx.onInitializationComplete, "onInitializationComplete");
  RequireNotNull(ctx.currentStep, "currentStep");
  RequireNotNull(ctx.completeStep, "completeStep");
  RequireNotNull(ctx.gameFinishTrigger, "gameFinishTrigger");
  RequireNotNull(ctx.updateLeaderboards, "updateLeaderboards");
  auto pm = std::shared_ptr<TutorialTournamentPm>(new TutorialTournamentPm(std::move(ctx)));
  // The user id is read once, so the file stays the same for the object's life: id "42" gives
  // "tutorial_participation_cache_42", and without authentication data the name ends in the
  // underscore. This must come before Initialize, which may read the file.
  pm->_profileParticipationsCacheFilePath =
      Engine::CacheFile::ForName(std::string(PARTICIPATION_CACHE_FILE_NAME) + "_" + pm->UserId());
  auto* raw = pm.get();
  // Subscribed before Initialize can announce completion, so a play command raised in answer to
  // that is not missed. The lambda takes a raw pointer because a shared_ptr in the object's own
  // subscription would make it keep itself alive.
  pm->AddUnsafe(
      pm->_ctx.playTutorialGameCommand->Subscribe([raw](const Data::PlayTournamentGameData&) { raw->StartGame(); }));
  pm->Initialize();
  return pm;
}

// Empty without authentication data; BuildTable then treats no row as the player's own.
std::string TutorialTournamentPm::UserId() const {
  const auto& auth = _ctx.authData->Value();
  return auth ? auth->userId : std::string();
}

void TutorialTournamentPm::Initialize() {
  // The order of the test matters: the cache is read only at the REGISTER step. At other steps
  // completion is announced at once and no table is published from here.
  if (_ctx.currentStep->Value() != TutorialStep::REGISTER || LoadCache()) {
    _ctx.onInitializationComplete->Notify();
    return;
  }
  FetchTableAtStartAsync(std::static_pointer_cast<TutorialTournamentPm>(shared_from_this()));
}

// A failed fetch asks again through the no-internet screen: without the table no onboarding
// screen would open until the next start.
TutorialTournamentPm::Task<> TutorialTournamentPm::FetchTableAtStartAsync(std::shared_ptr<TutorialTournamentPm> self) {
  auto fetch = FetchRowsAsync(self);
  std::optional<Rows> rows = co_await fetch;
  if (!rows) {
    // Passes itself as the retry, so a second failure raises the screen again. Completion is not
    // announced until one of the attempts has stored a table.
    self->RetryThrough(self->_ctx.showNoInternetConnectionScreenEvent, FetchTableAtStartAsync);
    co_return;
  }
  // The server credited the prize with the score, and the profile loaded that balance.
  self->Store(self->BuildTable(*rows, false));
  self->_ctx.onInitializationComplete->Notify();
}

// An empty optional means the request failed; an empty list of rows is still a success, and the
// callers go on to store a table without places.
TutorialTournamentPm::Task<std::optional<TutorialTournamentPm::Rows>> TutorialTournamentPm::FetchRowsAsync(
    std::shared_ptr<TutorialTournamentPm> self) {
  std::exception_ptr failure;
  Rows rows;
  try {
    auto fetch = self->KeepOperation(self->_ctx.tutorialApiClient->GetTutorialGameResultsAsync());
    rows = co_await fetch;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);
    co_return std::nullopt;
  }
  co_return rows;
}

void TutorialTournamentPm::RetryThrough(const RetryEvent& screen,
                                        Task<> (*again)(std::shared_ptr<TutorialTournamentPm>)) {
  // The screen may hold the callback longer than this object lives, so it gets a weak reference
  // and does nothing once the object is gone or disposed. When the lock succeeds, the shared_ptr
  // is passed on as `self` and the new coroutine holds the object from there.
  std::weak_ptr<TutorialTournamentPm> weak = Weak();
  screen->Notify([weak, again] {
    if (auto pm = weak.lock(); pm && !pm->IsDisposed()) again(pm);
  });
}

void TutorialTournamentPm::StartGame() {
  if (IsDisposed()) return;
  StartGameAsync(std::static_pointer_cast<TutorialTournamentPm>(shared_from_this()));
}

TutorialTournamentPm::Task<> TutorialTournamentPm::StartGameAsync(std::shared_ptr<TutorialTournamentPm> self) {
  self->ShowLoading(LoadingScreenType::EnterTournament);
  std::shared_ptr<OnboardingInfoResponseData> info;
  std::exception_ptr failure;
  try {
    auto ask = self->KeepOperation(self->_ctx.tutorialApiClient->GetOnboardingGameIdAsync());
    info = co_await ask;
    // Turned into an exception so that an empty answer takes the same path as a failed request:
    // logged, overlay hidden, retry offered.
    if (!info) throw std::runtime_error("The onboarding answer has no game");
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);
    self->HideLoading();
    self->RetryThrough(self->_ctx.showNoInternetConnectionScreenEvent, StartGameAsync);
    co_return;
  }
  Data::GameDataPtr game;
  // Kept apart from the request above because the outcome differs: a failed request offers a
  // retry, a game that cannot be found ends the attempt. `failure` is still null here, since the
  // earlier branch has returned.
  try {
    game = self->FindGame(info->gameId);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Nothing to retry with: the overlay goes, so the player is not left behind it.
    Debug::LogException(failure);
    self->HideLoading();
    co_return;
  }
  auto request =
      std::make_shared<Games::GameExecutionContext>(game->scene, game->gameplay, Games::GameScreensContext{false});
  // Counted only once the game is known to be playable, so failed requests and their retries leave
  // the number alone: 4 becomes 5 just before the start event.
  auto& gamesCount = *self->_ctx.gamesCount;
  gamesCount.SetValue(gamesCount.Value() + 1);
  // The listener receives the same request object whose task is awaited below; that task is how
  // the result comes back.
  self->_ctx.startGameEvent->Notify(request);
  self->HideLoading();
  self->Report("core_blocks_load_screen_close");

  auto played = self->KeepOperation(request->GetTask());
  Games::GameResultData result = co_await played;
  // Marks the end of play, not the acceptance of the score: it is raised before the commit is
  // tried, and a repeated commit does not raise it again.
  self->_ctx.gameFinishTrigger->Notify();
  auto complete = CompleteGameAsync(self, result.score);
  co_await complete;
}

// Walks the whole collection but keeps the first match and skips null entries. A match without
// gameplay data is refused as well, because StartGameAsync builds the game request from it.
Data::GameDataPtr TutorialTournamentPm::FindGame(const std::string& gameId) const {
  Data::GameDataPtr found;
  _ctx.games->ForEach([&](const Data::GameDataPtr& game) {
    if (!found && game && game->id == gameId) found = game;
  });
  if (!found) throw std::runtime_error("Game data not found (id = " + gameId + ")");
  if (found->gameplay.IsNull()) throw std::runtime_error("Game data empty gameplay balance (id = " + gameId + ")");
  return found;
}

TutorialTournamentPm::Task<> TutorialTournamentPm::CompleteGameAsync(std::shared_ptr<TutorialTournamentPm> self,
                                                                     uint32_t score) {
  self->ShowLoading(LoadingScreenType::ExitTournament);
  std::exception_ptr failure;
  try {
    auto commit = self->KeepOperation(self->_ctx.tutorialApiClient->CompleteTutorialGameStepAsync(score));
    co_await commit;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);
    // RetryThrough can pass on nothing but the object, so this callback is built by hand to carry
    // the score: a failed commit of 120 is sent again as 120.
    std::weak_ptr<TutorialTournamentPm> weak = self;
    self->_ctx.showGameNotConnectionScreenEvent->Notify([weak, score] {
      if (auto pm = weak.lock(); pm && !pm->IsDisposed()) CompleteGameAsync(pm, score);
    });
    self->HideLoading();
    co_return;
  }
  // Waited only after a successful commit, to give the server time to work out the ranking. A
  // later ranking retry enters at CompleteGameStepAsync, so it neither commits nor waits again.
  auto ranked = WaitSecondsAsync(self, SERVER_RESULT_CALCULATE_DELAY_SECONDS);
  co_await ranked;
  auto step = CompleteGameStepAsync(self);
  co_await step;
  self->HideLoading();
}

TutorialTournamentPm::Task<> TutorialTournamentPm::CompleteGameStepAsync(std::shared_ptr<TutorialTournamentPm> self) {
  // Requested here as well as in CompleteGameAsync, because a retry from the error screen enters
  // at this point with the overlay already hidden.
  self->ShowLoading(LoadingScreenType::ExitTournament);
  auto fetch = FetchRowsAsync(self);
  std::optional<Rows> rows = co_await fetch;
  if (!rows) {
    self->RetryThrough(self->_ctx.showGameNotConnectionScreenEvent, CompleteGameStepAsync);
    self->HideLoading();
    co_return;
  }
  // The one call that credits the prize. A failed fetch has returned before this line, so repeated
  // attempts do not add the prize twice. The table is published before the two triggers below, so
  // their listeners already find it.
  self->Store(self->BuildTable(*rows, true));
  self->_ctx.updateLeaderboards->Notify();
  self->_ctx.completeStep->Notify();
  self->HideLoading();
  self->Report("core_meta_load_screen_close");
}

TutorialTournamentPm::Task<> TutorialTournamentPm::WaitSecondsAsync(std::shared_ptr<TutorialTournamentPm> self,
                                                                    double seconds) {
  // Bridges the timer callback to co_await: Continue completes the awaiter that this coroutine is
  // suspended on. The lambda shares ownership, so the awaiter exists for as long as the timer can
  // fire.
  auto elapsed = std::make_shared<Framework::Async::ActionAwaiter<>>();
  // Real time: the wait is the server's, whatever the engine's time scale.
  auto timer = ::Rx::Observable::Timer(Engine::TimeKind::Real, seconds)->Subscribe([elapsed](const ::Rx::Unit&) {
    elapsed->Continue();
  });
  auto wait = self->KeepOperation(elapsed);
  co_await wait;
  timer->Dispose();
}

TutorialTablePtr TutorialTournamentPm::BuildTable(const Rows& rows, bool credit) {
  auto table = std::make_shared<TutorialTournamentParticipationData>();
  const std::string userId = UserId();
  const auto& avatars = *_ctx.avatarsList;
  for (const auto& row : rows) {
    // Null rows are dropped, so the table can have fewer places than the answer has rows.
    if (!row) continue;
    auto place = std::make_shared<TutorialRoomPlacementData>(TutorialRoomPlacementData{
        .id = row->id,
        .name = row->name,
        .avatarImage = {},
        .place = row->place,
        .score = row->score,
        .reward = row->reward,
        .medals = row->medals,
    });
    // Without the empty check, a row with an empty id would pass for the player's own while no
    // user is known, and would take the avatar and the prize.
    if (!userId.empty() && row->id == userId) {
      place->avatarImage = _ctx.userAvatarImage->Value();
      if (credit) {
        auto& tokens = *_ctx.tokens;
        // Both balances are kept so that analytics reports exactly the change made here: 120
        // tokens and a reward of 30 give before 120 and after 150. Medals are only reported, with
        // 0 for both balances, as no medal balance is changed here.
        const double before = tokens.Value();
        const double after = Framework::MoveBalance(before, Framework::Decimal::FromDouble(row->reward));
        tokens.SetValue(after);
        if (_ctx.analytics) {
          _ctx.analytics->CurrencyEarn(CURRENCY_SOURCE, row->reward, "tokens", before, after);
          if (row->medals != 0) _ctx.analytics->CurrencyEarn(CURRENCY_SOURCE, row->medals, "medals", 0, 0);
        }
      }
    } else if (avatars.Count() > 0) {
      place->avatarImage =
          avatars[static_cast<size_t>(Engine::Random::Current().Range(0, static_cast<int>(avatars.Count())))];
    }
    table->places.push_back(std::move(place));
  }
  return table;
}

// Needs a non-null table, as it is dereferenced for the file. Without a cache file the table is
// still published.
void TutorialTournamentPm::Store(const TutorialTablePtr& table) {
  _ctx.participationData->SetValue(table);
  if (_profileParticipationsCacheFilePath)
    _profileParticipationsCacheFilePath->Write(JsonConverter::SerializeToJson(*table));
}

// A table with at least one place counts as loaded; an empty one leaves the file; one that
// cannot be read is logged and deleted.
bool TutorialTournamentPm::LoadCache() {
  if (!_profileParticipationsCacheFilePath || !_profileParticipationsCacheFilePath->Exists()) return false;
  auto text = _profileParticipationsCacheFilePath->Read();
  try {
    // Thrown inside the try so that a failed read ends in the same discard as malformed JSON.
    if (!text) throw std::runtime_error("the file cannot be read");
    auto table = std::make_shared<TutorialTournamentParticipationData>(
        JsonConverter::DeserializeFromJson<TutorialTournamentParticipationData>(*text));
    // Null places go before the emptiness test, so a file holding nothing but nulls counts as
    // empty and the server is asked instead.
    std::erase(table->places, nullptr);
    if (table->places.empty()) return false;
    _ctx.participationData->SetValue(table);
    return true;
  } catch (const std::exception& e) {
    _profileParticipationsCacheFilePath->Discard(
        std::string("TutorialTournamentPm: the tutorial table cache is unreadable and is deleted: ") + e.what());
    return false;
  }
}

void TutorialTournamentPm::ShowLoading(LoadingScreenType type) {
  // The type goes first, so the screen already knows which variant to show when it is told to
  // appear.
  _ctx.setLoadingScreenType->Notify(type);
  _ctx.showLoadingScreen->Notify();
}

void TutorialTournamentPm::HideLoading() { _ctx.hideLoadingScreen->Notify(); }

void TutorialTournamentPm::Report(const std::string& step) {
  if (_ctx.analytics) _ctx.analytics->TutorialStep(step);
}

}  // namespace Vornek::Quintar::Tutorial
