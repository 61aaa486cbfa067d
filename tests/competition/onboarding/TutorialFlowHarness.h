// What the onboarding flow tests share: the members a start-up state hands the tutorial
// tournament and step machine (made here), a scripted loopback backend, a host that keeps
// each requested game until the test ends it, and counters of what went out.
//
//   TutorialFlowHarness flow;
//   flow.ScriptInfo("g-blocks");
//   flow.StartTournament(TutorialStep::TUTORIAL_GAME);
//   flow.playTutorialGame->Execute({});
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/competition/onboarding/TutorialPm.h"
#include "app/competition/onboarding/TutorialTournamentPm.h"
#include "support/AppAnalyticsScope.h"
#include "support/LoopbackTestEnv.h"
#include "support/TestHttpServer.h"

namespace OnboardingTests {

using namespace Vornek::Quintar;
using Data::TutorialStep;
using TestSupport::ScriptedAnswer;
using Tutorial::TutorialTablePtr;
using Tutorial::TutorialTournamentPm;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Json = nlohmann::ordered_json;
namespace FRx = Vornek::Framework::Rx;

// Builds in one object what a tutorial tournament and a step machine are given, and records what
// they send out. The constructor fills the catalogue and subscribes the counters; the two Start
// methods then make the objects under test on the same current step and completion trigger. A test
// scripts the server's answers first, starts, executes the play command, ends the recorded request
// with EndGame, and calls Settle before it looks at results that depend on the server. Failures
// arrive as stored retry callbacks, which the test runs when it wants the error screen to close.
inline const char* kInfo = "onboarding/info";
inline const char* kCommit = "onboarding/commit-score";
inline const char* kResult = "onboarding/game-result";

class TutorialFlowHarness {
  std::vector<::Rx::DisposablePtr> _subscriptions;  // first: the members below subscribe into it

 public:
  template <class T>
  using Prop = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  using Trigger = std::shared_ptr<FRx::ReactiveTrigger>;
  using RetryEvent = std::shared_ptr<FRx::ReactiveEvent<std::function<void()>>>;

  TutorialFlowHarness() {
    auto blocks = std::make_shared<Data::GameData>();
    blocks->id = "g-blocks";
    blocks->scene = "Blocks";
    // Tests compare the started game's balance with this exact text.
    blocks->gameplay = {R"({"duration":60})"};
    games->Add(blocks);
    // Listed but left without gameplay, so a start finds the game and then fails on its balance.
    // An id that is not listed fails one step earlier.
    auto empty = std::make_shared<Data::GameData>();
    empty->id = "g-empty";
    empty->scene = "Blocks";
    games->Add(empty);
    for (const char* key : {"a1", "a2", "a3"}) avatars->Add(key);
    Watch(
        startGame->Subscribe([this](const std::shared_ptr<Games::GameExecutionContext>& g) { requests.push_back(g); }));
    Watch(showLoading->Subscribe([this] { ++shown; }));
    Watch(hideLoading->Subscribe([this] { ++hidden; }));
    // The retry is kept, not run, so a test can check the state while the error screen is up and
    // then call it.
    Watch(noInternet->Subscribe([this](const std::function<void()>& retry) { noInternetRetries.push_back(retry); }));
    Watch(gameNotConnected->Subscribe(
        [this](const std::function<void()>& retry) { notConnectedRetries.push_back(retry); }));
    Watch(completeStep->Subscribe([this] { ++completed; }));
    Watch(updateLeaderboards->Subscribe([this] { ++leaderboardUpdates; }));
    Watch(gameFinished->Subscribe([this] { ++gamesFinished; }));
    // Subscribed before any tournament exists, because a start at the game step reports its
    // initialization while it is being created.
    Watch(initialized->Subscribe([this] { ++initializations; }));
    Watch(analytics.tryTrackTutorialStep->Subscribe(
        [this](const Analytics::TutorialAnalyticsData& data, const Analytics::TutorialStepAnswer&) {
          // Keeps the name as it was asked, before any correction, and leaves the question
          // unanswered.
          steps.push_back(data.stepName);
        }));
  }
  // The tested objects and the subscriptions go before the games are cancelled, so nothing that
  // the cancelling sets off can reach the counters.
  ~TutorialFlowHarness() {
    if (stepMachine) stepMachine->Dispose();
    if (tournament) tournament->Dispose();
    for (auto& s : _subscriptions) s->Dispose();
    for (auto& r : requests) r->TrySetCanceled();
  }
  // The subscriptions capture `this`, so a copy would share callbacks that still write into the
  // first harness.
  TutorialFlowHarness(const TutorialFlowHarness&) = delete;
  TutorialFlowHarness& operator=(const TutorialFlowHarness&) = delete;

  void ScriptInfo(const std::string& gameId) {
    // A fallback answers once the queued answers for the path are used up, so a test can Enqueue a
    // failure and still call this just once.
    server.SetFallback(kInfo, ScriptedAnswer::Ok(Json{{"game_id", gameId}}.dump()));
  }
  // The player ("p-1") and two bots; `playerReward` and `playerMedals` on the player's row.
  static std::string Table(double playerReward = 2.5, uint32_t playerMedals = 0, uint32_t playerPlace = 0) {
    Json rows = Json::array();
    // Places count from 0, and bot-1 takes the one the player leaves free: player 0 gives bot-1
    // place 1, player 1 gives it place 0. The other bot is fixed at 2, so `playerPlace` has to be
    // 0 or 1 to keep the places distinct.
    rows.push_back({{"id", "bot-1"},
                    {"name", "Bot One"},
                    {"place", playerPlace == 0 ? 1 : 0},
                    {"score", 90},
                    {"reward", 1.0},
                    {"medals", 0}});
    // The player is at index 1 whatever the place, so with the default place 0 the rows are not in
    // ranking order. Tests find the player by this index.
    rows.push_back({{"id", "p-1"},
                    {"name", "Me"},
                    {"place", playerPlace},
                    {"score", 120},
                    {"reward", playerReward},
                    {"medals", playerMedals}});
    rows.push_back({{"id", "bot-2"}, {"name", "Bot Two"}, {"place", 2}, {"score", 40}, {"reward", 0.0}, {"medals", 0}});
    return rows.dump();
  }
  void StartTournament(TutorialStep step) {
    // Set before Create, because the step decides how the tournament starts: at the game step
    // there is nothing to load, at the register step it needs the table first.
    currentStep->SetValue(step);
    client = std::make_shared<TutorialApiClient>(server.BaseUrl(), auth);
    tournament = TutorialTournamentPm::Create({
        .tutorialApiClient = client,
        .authData = auth,
        .userAvatarImage = avatar,
        .tokens = tokens,
        .gamesCount = gamesCount,
        .avatarsList = avatars,
        .games = games,
        .playTutorialGameCommand = playTutorialGame,
        .startGameEvent = startGame,
        .participationData = table,
        .setLoadingScreenType = loadingType,
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .showNoInternetConnectionScreenEvent = noInternet,
        .showGameNotConnectionScreenEvent = gameNotConnected,
        .onInitializationComplete = initialized,
        .currentStep = currentStep,
        .completeStep = completeStep,
        .gameFinishTrigger = gameFinished,
        .updateLeaderboards = updateLeaderboards,
        .analytics = analytics.facade,
    });
  }
  // The step machine on the same step and trigger, opening into the four screen triggers.
  void StartStepMachine() {
    // Shares the tournament's client when that was started first; a step machine on its own gets a
    // new one.
    if (!client) client = std::make_shared<TutorialApiClient>(server.BaseUrl(), auth);
    // The screens are passed by position, so their order here has to match the names in
    // MakeScreens: welcome, result, profile, real.
    stepMachine = Tutorial::TutorialPm::Create(
        {client, screens[0], screens[1], screens[2], screens[3], currentStep, completeStep});
  }
  // Which screens opened, by name, in order.
  std::vector<std::string> opened;

  // The running game ends with `score`.
  void EndGame(uint32_t score) {
    // A failed assertion leaves only this method; the calling test runs on.
    ASSERT_FALSE(requests.empty()) << "no game was requested";
    requests.back()->TrySetResult({score, {}});
  }
  // The time is virtual, so waiting out the 3 s before the ranking takes no real seconds.
  // Successive calls add up.
  void Settle(int virtualSeconds = 0) { env.Settle(virtualSeconds); }
  // The file name ends with the player's id, so it has to change together with the id in `auth`.
  Engine::CacheFile Cache() const { return *Engine::CacheFile::ForName("tutorial_participation_cache_p-1"); }

  // Declared ahead of the server and the reactive members, so it is built before them and
  // destroyed after them.
  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  TestSupport::AppAnalyticsScope analytics{"p-1"};
  std::shared_ptr<::Rx::ReactiveProperty<AuthenticationDataPtr>> auth =
      std::make_shared<::Rx::ReactiveProperty<AuthenticationDataPtr>>(
          std::make_shared<const AuthenticationData>("p-1", "tok"));
  Prop<std::string> avatar = std::make_shared<::Rx::ReactiveProperty<std::string>>("mine");
  // The starting balance makes a double credit visible: the default prize of 2.5 gives 12.5 once
  // and would give 15 twice.
  Prop<double> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(10.0);
  Prop<uint32_t> gamesCount = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0);
  std::shared_ptr<::Rx::ReactiveCollection<std::string>> avatars =
      std::make_shared<::Rx::ReactiveCollection<std::string>>();
  std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games =
      std::make_shared<::Rx::ReactiveCollection<Data::GameDataPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<Data::PlayTournamentGameData>> playTutorialGame =
      std::make_shared<::Rx::ReactiveCommand<Data::PlayTournamentGameData>>();
  std::shared_ptr<FRx::ReactiveEvent<std::shared_ptr<Games::GameExecutionContext>>> startGame =
      std::make_shared<FRx::ReactiveEvent<std::shared_ptr<Games::GameExecutionContext>>>();
  Prop<TutorialTablePtr> table = std::make_shared<::Rx::ReactiveProperty<TutorialTablePtr>>();
  std::shared_ptr<FRx::ReactiveEvent<Vornek::Framework::LoadingScreenType>> loadingType =
      std::make_shared<FRx::ReactiveEvent<Vornek::Framework::LoadingScreenType>>();
  Trigger showLoading = std::make_shared<FRx::ReactiveTrigger>();
  Trigger hideLoading = std::make_shared<FRx::ReactiveTrigger>();
  RetryEvent noInternet = std::make_shared<FRx::ReactiveEvent<std::function<void()>>>();
  RetryEvent gameNotConnected = std::make_shared<FRx::ReactiveEvent<std::function<void()>>>();
  Trigger initialized = std::make_shared<FRx::ReactiveTrigger>();
  Prop<TutorialStep> currentStep = std::make_shared<::Rx::ReactiveProperty<TutorialStep>>(TutorialStep::TUTORIAL_GAME);
  Trigger completeStep = std::make_shared<FRx::ReactiveTrigger>();
  Trigger gameFinished = std::make_shared<FRx::ReactiveTrigger>();
  Trigger updateLeaderboards = std::make_shared<FRx::ReactiveTrigger>();
  std::vector<Trigger> screens = MakeScreens();

  std::shared_ptr<TutorialApiClient> client;
  std::shared_ptr<TutorialTournamentPm> tournament;
  std::shared_ptr<Tutorial::TutorialPm> stepMachine;
  std::vector<std::shared_ptr<Games::GameExecutionContext>> requests;
  std::vector<std::function<void()>> noInternetRetries, notConnectedRetries;
  std::vector<std::string> steps;
  int shown = 0, hidden = 0, completed = 0, leaderboardUpdates = 0, gamesFinished = 0, initializations = 0;

 private:
  // Runs as the initializer of `screens`, before the constructor's body, and already adds to
  // `_subscriptions`. That vector must therefore stay declared above `screens`.
  std::vector<Trigger> MakeScreens() {
    std::vector<Trigger> made;
    for (const char* name : {"welcome", "result", "profile", "real"}) {
      auto t = std::make_shared<FRx::ReactiveTrigger>();
      // `name` is copied as a pointer, which is fine because it points to a string literal that
      // outlives the loop.
      _subscriptions.push_back(t->Subscribe([this, name] { opened.push_back(name); }));
      made.push_back(t);
    }
    return made;
  }
  void Watch(::Rx::DisposablePtr s) { _subscriptions.push_back(std::move(s)); }
};

}  // namespace OnboardingTests
