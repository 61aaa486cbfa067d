// What the game-run tests share: the game run built on a scripted loopback backend with the
// members the composition root would hand it, an ad service that answers as scripted, a
// host that ends each requested game at once with `nextResult` (or holds it), the
// repository's participation operation answered from the server's record, and what went
// out through the run's outputs.
//
//   MultipassGameHarness run;
//   run.server.SetFallback("multipass-tournament/start", ScriptedAnswer::Ok(R"({"tournament_pass_id":"pass-1"})"));
//   run.Start();
//   run.Play({.tournament = run.tournament, .adPayment = true});
//   run.Settle(5);
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MultipassRepoHarness.h"
#include "app/competition/multipass/MultipassTournamentGamePm.h"
#include "support/AppAnalyticsScope.h"
#include "support/TestHttpServer.h"

namespace MultipassTests {

using TestSupport::ScriptedAnswer;
using Vornek::Framework::LoadingScreenType;
using Vornek::Quintar::AbTests::AdPlacementConfig;
using Vornek::Quintar::AbTests::AdsGroupConfig;
using Vornek::Quintar::Advertisements::MultipleAdsWatchData;
using Vornek::Quintar::Data::AdPlacementType;
using Vornek::Quintar::Data::TutorialStep;
using Vornek::Quintar::Games::GameExecutionContext;
using Vornek::Quintar::Games::GameResultData;

// Inline, so that several test sources can include this header without defining the same variable
// twice.
inline const char* kStart = "multipass-tournament/start";
inline const char* kCommit = "multipass-tournament/commit";
inline const char* kStop = "multipass-tournament/stop";
inline const char* kParticipation = "multipass-tournament/participation/info";

// Stands in for the ad service without any waiting: each call is recorded and answered with a task
// that is already completed, so a run goes on past its ads without virtual time passing.
class ScriptedAds : public Vornek::Quintar::Advertisements::IMultipleAdsService {
 public:
  struct Call {
    MultipleAdsWatchData data;
    std::string placement;
  };
  Vornek::Framework::Async::Task<uint32_t> ShowMultipleAdsAsync(MultipleAdsWatchData data,
                                                                std::string placement) override {
    calls.push_back({data, placement});
    // Without a script the whole series counts as watched. Otherwise each call uses up one entry:
    // with `watched` = {1, 0} and series of 3, the calls return 1, 0 and then 3 again. Entries are
    // returned as they are, without a check against totalCount.
    uint32_t n = data.totalCount;
    if (!watched.empty()) {
      n = watched.front();
      watched.pop_front();
    }
    return Vornek::Framework::Async::Task<uint32_t>::FromResult(n);
  }
  std::vector<Call> calls;
  std::deque<uint32_t> watched;  // per series; all of them when empty
};

// A test constructs it, adjusts the public members and server answers, calls Start(), then Play()
// and Settle(), and reads the recorded outputs. The pm gets the same shared properties, commands
// and events that the harness holds, so a test can also change an input during a run.
class MultipassGameHarness {
 public:
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  using Trigger = std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger>;
  template <class T>
  using Command = std::shared_ptr<::Rx::ReactiveCommand<T>>;
  using GameCompleteEvent = MultipassTournamentGamePm::GameCompleteEvent;
  using FromResponseOp = CreateOrUpdateMultipassTournamentParticipationFromResponseOperation;

  // Sets up a run that succeeds without further scripting: entry costs one ad, the start hands out
  // a pass, and both the commit and the participation query return an open participation. Tests
  // override only what they are about.
  MultipassGameHarness() {
    tournament->id = "t1";
    tournament->name = "Daily";
    tournament->systemName = "daily";
    tournament->game = std::make_shared<Vornek::Quintar::Data::GameData>();
    tournament->game->id = "blocks";
    tournament->game->name = "Blocks";
    tournament->game->scene = "Blocks";
    tournament->game->gameplay = Vornek::Framework::Json::RawJson{R"({"gameDurationSeconds":60})"};
    tournament->entryCost.adCount = 1;
    tournament->maxParticipantCount = 5;
    server.SetFallback(kStart, ScriptedAnswer::Ok(R"({"tournament_pass_id":"pass-1"})"));
    server.SetFallback(kCommit, ScriptedAnswer::Ok(Participation(false).dump()));
    server.SetFallback(kParticipation, ScriptedAnswer::Ok(Participation(false).dump()));
    server.SetFallback(kStop, ScriptedAnswer::Ok());
    // Subscribed here and not in Start(), so that whatever the pm sends while it is being created
    // is recorded too.
    Watch();
  }
  // The pm may be null if Start() was not called. It is disposed while the recorders are still
  // subscribed, and the final frame runs before any member is destroyed, so that queued work still
  // finds them.
  ~MultipassGameHarness() {
    if (pm) pm->Dispose();
    for (auto& s : _subscriptions) s->Dispose();
    env.runtime.StepFrame(0);
  }
  // The subscriptions capture `this`, so a copy would leave them writing into the original.
  // Deleting the copy operations also keeps the compiler from generating moves.
  MultipassGameHarness(const MultipassGameHarness&) = delete;
  MultipassGameHarness& operator=(const MultipassGameHarness&) = delete;

  // The server's record of the player's participation "p1" in a room of t1.
  static Json Participation(bool closed) {
    // The user id matches the one Start() signs in with, and 900 is also the score in
    // `nextResult`, so the default commit answer agrees with the default game.
    return ParticipationAnswer("p1", "t1", {{"u-7", 900}}, 1000, closed ? State::CLOSE : State::OPEN);
  }

  // Separate from the constructor so that balances, configuration and answers can be set before
  // the pm sees them. Call it once per harness, since the destructor disposes only the pm stored
  // last.
  void Start() {
    auto auth =
        std::make_shared<MultipassRepoHarness::AuthProperty>(std::make_shared<const AuthenticationData>("u-7", "tok"));
    // This is the real client talking to the scripted server, so the tests also cover how requests
    // are written and answers are parsed.
    client = std::make_shared<Networking::MultipassTournamentsApiClient>(server.BaseUrl(), auth);
    pm = MultipassTournamentGamePm::Create({
        .tickets = tickets,
        .tokens = tokens,
        .gamesCount = gamesCount,
        .tournamentPass = tournamentPass,
        .adsGroupConfig = adsGroupConfig,
        .apiClient = client,
        .startNewTournamentParticipationCommand = play,
        .startGameEvent = startGameEvent,
        .gameFinishTrigger = gameFinished,
        .repositoryInitialized = initialized,
        .createOrUpdateTournamentParticipationFromResponseCommand = fromResponse,
        .tournamentGameCompleteWithScoreEvent = scoreEvent,
        .tournamentGameCompleteWithMedalsRewardEvent = medalsEvent,
        .showTournamentParticipationResultScreenCommand = resultScreen,
        .tryToShowActivitiesResult = activities,
        .showShopScreenCommand = shop,
        .showNoInternetConnectionScreenEvent = noInternet,
        .showGameNotConnectionScreenEvent = gameNotConnected,
        .setLoadingScreenType = loadingType,
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .tutorialStep = tutorialStep,
        .completeTutorialStep = completeTutorialStep,
        .advertisementService = ads,
        .tournamentEntryCurrencySpendEvent = spend,
        .analytics = analytics.facade,
    });
  }

  // A request without a tournament gets the harness's own, so a test needs to name one only when
  // it wants another. The command hands the request over; call Settle() before checking what came
  // of it.
  void Play(PlayMultipassTournamentGameData request) {
    if (!request.tournament) request.tournament = tournament;
    play->Execute(std::make_shared<PlayMultipassTournamentGameData>(std::move(request)));
  }
  // Exchanges finish, then `virtualSeconds` more, one at a time.
  void Settle(int virtualSeconds = 0) { env.Settle(virtualSeconds); }
  // Closes the oldest open game-not-connected screen, as the player does.
  void CloseGameNotConnected() {
    // On an empty list this fails the test and returns, so front() is never called on an empty
    // vector.
    ASSERT_FALSE(gameNotConnectedScreens.empty());
    // The callback is copied out and erased before it runs, because closing may open another
    // screen. That would append to this same vector while the stored function was still executing.
    auto close = gameNotConnectedScreens.front();
    gameNotConnectedScreens.erase(gameNotConnectedScreens.begin());
    close();
  }
  std::string Body(const char* path, size_t index = 0) const {
    auto requests = server.Requests(path);
    return index < requests.size() ? requests[index].body : "<none>";
  }
  Json BodyJson(const char* path, size_t index = 0) const { return Json::parse(Body(path, index)); }
  // 0 means that every show had its hide: shown 2 and hidden 1 gives 1, a screen still up. A
  // negative value means more hides than shows.
  int LoadingShownNow() const { return shown - hidden; }

  // Members are destroyed in reverse order, so the environment declared first outlives the server,
  // the client and the pm that run on it.
  TestSupport::LoopbackTestEnv env;
  TestSupport::AppAnalyticsScope analytics{"u-7"};
  TestSupport::TestHttpServer server;
  std::shared_ptr<Networking::MultipassTournamentsApiClient> client;
  std::shared_ptr<MultipassTournamentGamePm> pm;
  MultipassTournamentDataPtr tournament = std::make_shared<MultipassTournamentData>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();

  Property<uint32_t> tickets = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(3);
  Property<double> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(10);
  Property<uint32_t> gamesCount = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0);
  // Default-constructed, so a run starts without a pass until a test sets one.
  Property<Vornek::Quintar::Data::TournamentPassDataPtr> tournamentPass =
      std::make_shared<::Rx::ReactiveProperty<Vornek::Quintar::Data::TournamentPassDataPtr>>();
  Property<AdsGroupConfig> adsGroupConfig = std::make_shared<::Rx::ReactiveProperty<AdsGroupConfig>>();
  // With the tutorial completed, ordinary runs stay clear of its steps. A test of the tutorial
  // sets another step.
  Property<TutorialStep> tutorialStep = std::make_shared<::Rx::ReactiveProperty<TutorialStep>>(TutorialStep::COMPLETED);
  Command<PlayMultipassTournamentGameDataPtr> play =
      std::make_shared<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<MultipassTournamentGamePm::GameRequestPtr>> startGameEvent =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<MultipassTournamentGamePm::GameRequestPtr>>();
  Trigger gameFinished = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  Trigger initialized = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  // No repository is behind this command; the handler in Watch() completes the operations sent
  // through it.
  Command<std::shared_ptr<FromResponseOp>> fromResponse =
      std::make_shared<::Rx::ReactiveCommand<std::shared_ptr<FromResponseOp>>>();
  // GameCompleteEvent is itself a shared pointer, so element_type names the event that make_shared
  // has to build.
  GameCompleteEvent scoreEvent = std::make_shared<GameCompleteEvent::element_type>();
  GameCompleteEvent medalsEvent = std::make_shared<GameCompleteEvent::element_type>();
  Command<MultipassTournamentParticipationDataPtr> resultScreen =
      std::make_shared<::Rx::ReactiveCommand<MultipassTournamentParticipationDataPtr>>();
  Trigger activities = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  Command<Vornek::Quintar::UI::ShowScreenCtx> shop =
      std::make_shared<::Rx::ReactiveCommand<Vornek::Quintar::UI::ShowScreenCtx>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>> noInternet =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>> gameNotConnected =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<LoadingScreenType>> loadingType =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<LoadingScreenType>>();
  Trigger showLoading = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  Trigger hideLoading = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  Trigger completeTutorialStep = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<CurrencySpendAnalyticsData>> spend =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<CurrencySpendAnalyticsData>>();

  // The game's end as the host reports it; `holdGames` keeps the requests open instead.
  GameResultData nextResult{900, std::nullopt};
  // Looked at when a request arrives, so clearing it later does not end a game already held. A
  // test ends that one through its entry in `games`. The same goes for `nextResult`, which is used
  // as it stands at that moment.
  bool holdGames = false;
  // Read when the operation arrives, so change it before the commit answer is handled.
  uint32_t stored_medals = 7;  // what the stored participation says the player earned

  // What went out.
  std::vector<std::shared_ptr<GameExecutionContext>> games;
  std::vector<LoadingScreenType> loadingTypes;
  // Plain totals since construction that are not reset between runs, so a test with two games must
  // expect the sum.
  int shown = 0, hidden = 0, finished = 0, initializedCount = 0, activitiesCount = 0, tutorialSteps = 0;
  std::vector<uint32_t> scores, medals;
  std::vector<MultipassTournamentParticipationDataPtr> resultScreens;
  std::vector<std::string> shopSources;
  // The retry callbacks are kept without being called; a test invokes one to act as the player
  // pressing retry.
  std::vector<std::function<void()>> noInternetRetries;
  std::vector<std::function<void()>> gameNotConnectedScreens;
  std::vector<CurrencySpendAnalyticsData> spends;

 private:
  void Watch() {
    auto& s = _subscriptions;
    s.push_back(startGameEvent->Subscribe([this](const MultipassTournamentGamePm::GameRequestPtr& game) {
      // Recorded before the result is set, because setting it may resume the waiting run at once,
      // and by then the game has to be in the list.
      games.push_back(game);
      if (!holdGames) game->TrySetResult(nextResult);
    }));
    // Takes the repository's part: it turns the server's record into a participation and completes
    // the operation within the same call. Nothing is stored, so two operations for "p1" give two
    // separate objects.
    s.push_back(fromResponse->Subscribe([this](const std::shared_ptr<FromResponseOp>& op) {
      const auto& record = *op->Context().participationResponseData;
      auto participation = std::make_shared<MultipassTournamentParticipationData>();
      participation->id = record.id;
      participation->roomId = record.room_id;
      // Counts the rows in the answer, so it does not depend on the tournament's
      // maxParticipantCount of 5.
      participation->participantCount = static_cast<int32_t>(record.room_results.size());
      // Comes from the harness and not from the server's record, so a medal count of 7 in an
      // output shows that the run used the stored participation.
      participation->ownTotalReward.medals = stored_medals;
      participation->tournament = tournament;
      // Only CLOSE or OPEN can come out of this; a test that needs a claimed participation has to
      // set that state itself.
      participation->state->SetValue(record.reward.is_rewarded ? State::CLOSE : State::OPEN);
      // Comes last because completing the operation may resume its waiter at once, which must find
      // every field filled in.
      op->SetResult(participation);
    }));
    s.push_back(loadingType->Subscribe([this](const LoadingScreenType& type) { loadingTypes.push_back(type); }));
    s.push_back(showLoading->Subscribe([this] { ++shown; }));
    s.push_back(hideLoading->Subscribe([this] { ++hidden; }));
    s.push_back(gameFinished->Subscribe([this] { ++finished; }));
    s.push_back(initialized->Subscribe([this] { ++initializedCount; }));
    s.push_back(activities->Subscribe([this] { ++activitiesCount; }));
    s.push_back(completeTutorialStep->Subscribe([this] { ++tutorialSteps; }));
    // Keeps the number alone; the event's first argument is dropped, so these lists cannot tell
    // which tournament a score or medal count belongs to.
    s.push_back(scoreEvent->Subscribe([this](const auto&, const uint32_t& score) { scores.push_back(score); }));
    s.push_back(medalsEvent->Subscribe([this](const auto&, const uint32_t& m) { medals.push_back(m); }));
    s.push_back(resultScreen->Subscribe([this](const auto& p) { resultScreens.push_back(p); }));
    s.push_back(shop->Subscribe([this](const auto& ctx) { shopSources.push_back(ctx.source); }));
    s.push_back(
        noInternet->Subscribe([this](const std::function<void()>& retry) { noInternetRetries.push_back(retry); }));
    // Screens stay open until CloseGameNotConnected() takes them from the front, so a run that
    // waits for the player stays waiting.
    s.push_back(gameNotConnected->Subscribe(
        [this](const std::function<void()>& close) { gameNotConnectedScreens.push_back(close); }));
    s.push_back(spend->Subscribe([this](const CurrencySpendAnalyticsData& data) { spends.push_back(data); }));
  }

  // Declared last and therefore destroyed first, ahead of the lists and counters that its
  // callbacks write to.
  std::vector<::Rx::DisposablePtr> _subscriptions;
};

}  // namespace MultipassTests
