// The single-tournament flows beside the repository, against a scripted loopback backend
// and a hand-made model: the active-tournament choice, the entry price steps, the start-up
// settling of a game left open, a round whose commit or refresh fails, and the claims.
#include <gtest/gtest.h>

#include "app/competition/single/ActiveTournamentPm.h"
#include "app/competition/single/TournamentGamePm.h"
#include "app/competition/single/TournamentsClaimPm.h"
#include "support/AppAnalyticsScope.h"
#include "support/LoopbackTestEnv.h"
#include "support/ReactiveMakers.h"
#include "support/TestHttpServer.h"

namespace SingleTests {
namespace {

using namespace Vornek::Quintar::Tournaments;
using Vornek::Framework::LoadingScreenType;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Vornek::Framework::Rx::ReactiveEvent;
using Vornek::Framework::Rx::ReactiveTrigger;
using Vornek::Quintar::Data::RoomState;
using Vornek::Quintar::Data::TournamentState;
using Json = nlohmann::ordered_json;
using TestSupport::ScriptedAnswer;
namespace Data = Vornek::Quintar::Data;

using TestSupport::Make;
using TestSupport::New;

// A tournament of `rounds` rounds whose participation p1 is at `round` in `state`, its own
// place paying `reward`.
struct Model {
  TournamentDataPtr tournament;
  TournamentParticipationDataPtr participation;
};
// The round counts from 0 and must be below rounds, as the index is not checked. There is a room
// for each round, numbered from 1, but just the current one gets the state, reward, score and
// place: MakeModel(2, 1, LOSE) leaves r1 as RoomData makes it and gives r2 as lost, with score 70
// and place 2.
Model MakeModel(size_t rounds, size_t round, RoomState state, Data::RewardData reward = {}) {
  Model m;
  m.tournament = std::make_shared<TournamentData>();
  m.tournament->id = "t1";
  m.tournament->systemName = "cup";
  m.tournament->state = TournamentState::IN_PROGRESS;
  auto game = std::make_shared<Data::GameData>();
  game->id = "g1";
  game->scene = "Blocks";
  for (size_t i = 0; i < rounds; ++i) {
    auto r = std::make_shared<RoundData>();
    r->index = static_cast<uint16_t>(i);
    r->tournament = m.tournament;
    r->game = game;
    r->participantCount = 3;
    m.tournament->rounds.push_back(r);
  }
  m.participation = std::make_shared<TournamentParticipationData>();
  m.participation->id = "p1";
  m.participation->tournament = m.tournament;
  for (size_t i = 0; i < rounds; ++i) {
    auto room = std::make_shared<RoomData>();
    room->id = "r" + std::to_string(i + 1);
    room->participation = m.participation;
    room->round = m.tournament->rounds[i];
    m.participation->rooms.push_back(room);
  }
  auto& current = m.participation->rooms[round];
  current->state->SetValue(state);
  current->ownReward = reward;
  current->ownScore = 70;
  current->ownPlace = 2;
  // The same object as in rooms, not a copy, so a state set through currentRoom is seen in rooms
  // as well.
  m.participation->currentRoom->SetValue(current);
  return m;
}

std::shared_ptr<Networking::TournamentsApiClient> Client(TestSupport::TestHttpServer& server) {
  return std::make_shared<Networking::TournamentsApiClient>(
      server.BaseUrl(), Make<AuthenticationDataPtr>(std::make_shared<const AuthenticationData>("u-7", "tok")));
}

// A new object on each call, so setting the same id again still gives the property a different
// pointer. The test below uses this to have the choice made once more.
Data::CommonConfigurationPtr Naming(const std::string& id) {
  auto configuration = std::make_shared<Data::CommonConfiguration>();
  configuration->tournamentId = id;
  return configuration;
}

// One instance goes through planned, added, replaced, renamed and removed. Each step starts from
// what the last one left, so their order matters.
TEST(ActiveTournament, FollowsTheConfigurationsTournamentWhileItIsInProgress) {
  TestSupport::LoopbackTestEnv env;
  auto configuration = Make<Data::CommonConfigurationPtr>(Naming("t1"));
  auto tournaments = New<TournamentsDictionary>();
  auto combined = Make<TournamentDataPtr>();
  auto planned = MakeModel(1, 0, RoomState::NOT_READY).tournament;
  planned->state = TournamentState::PLANNED;
  tournaments->Set("t1", planned);
  auto pm = ActiveTournamentPm::Create({configuration, tournaments, combined});
  EXPECT_EQ(combined->Value(), nullptr) << "planned";

  auto running = MakeModel(1, 0, RoomState::NOT_READY).tournament;
  // Removed first so that Set adds a key. Set on a key already there is a replacement, which the
  // next step shows to be treated differently.
  tournaments->Remove("t1");
  tournaments->Set("t1", running);
  EXPECT_EQ(combined->Value(), running) << "added in progress";

  auto replaced = MakeModel(1, 0, RoomState::NOT_READY).tournament;
  tournaments->Set("t1", replaced);
  EXPECT_EQ(combined->Value(), running) << "a replacement waits for the next configuration";
  configuration->SetValue(Naming("t1"));
  EXPECT_EQ(combined->Value(), replaced);

  configuration->SetValue(Naming("other"));
  EXPECT_EQ(combined->Value(), nullptr);
  // Brings the choice back to t1. Without it combined would be null already, and the check after
  // Remove would prove nothing.
  configuration->SetValue(Naming("t1"));
  tournaments->Remove("t1");
  EXPECT_EQ(combined->Value(), nullptr) << "removed";
  pm->Dispose();
}

// The game flow's members, with the participation command answered from a prepared model.
class TournamentGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    subscriptions.push_back(ready->Subscribe([this] { ++readyCount; }));
    subscriptions.push_back(showLoading->Subscribe([this] { ++shown; }));
    subscriptions.push_back(hideLoading->Subscribe([this] { ++hidden; }));
    subscriptions.push_back(
        notConnected->Subscribe([this](const std::function<void()>& close) { screens.push_back(close); }));
    subscriptions.push_back(startGame->Subscribe([this](const TournamentGamePm::GameRequestPtr& r) { request = r; }));
    subscriptions.push_back(
        resultScreen->Subscribe([this](const TournamentParticipationDataPtr& p) { results.push_back(p); }));
    // Stands in for the repository: whatever the response says, the current room goes to waiting
    // and the operation ends within the same call. The model is read at the time of the call, so a
    // test may replace it before Create. The state is set before SetResult, so whoever waits for
    // the result finds it changed.
    subscriptions.push_back(fromResponse->Subscribe(
        [this](const std::shared_ptr<CreateOrUpdateTournamentParticipationFromResponseOperation>& op) {
          model.participation->currentRoom->Value()->state->SetValue(RoomState::WAITING_PLAYERS);
          op->SetResult(model.participation);
        }));
  }
  // The flow is disposed before the listeners it reports to, and the zero-length frame comes while
  // the members still exist.
  void TearDown() override {
    if (pm) pm->Dispose();
    for (auto& s : subscriptions) s->Dispose();
    env.runtime.StepFrame(0);
  }
  // Kept apart from SetUp so that a test can first swap the model and script the server. The
  // participation is stored before the flow is created because a game left open is looked for at
  // start-up.
  void Create() {
    participations->Set(model.participation->id, model.participation);
    pm = TournamentGamePm::Create({
        .tickets = tickets,
        .tokens = tokens,
        .apiClient = Client(server),
        .gamesCount = Make<uint32_t>(0),
        .adsViewed = nullptr,
        .lifetimeAdsRevenue = nullptr,
        .participations = participations,
        .advertisementSettings = {},
        .closeLoadingScreenCommand = nullptr,
        .changeLoadingScreenCloseButtonState = nullptr,
        .startNewTournamentParticipationCommand = New<::Rx::ReactiveCommand<TournamentGamePm::PlayRequestPtr>>(),
        .continueTournamentParticipationEvent = New<ReactiveEvent<TournamentParticipationDataPtr>>(),
        .startGameEvent = startGame,
        .repositoryInitialized = ready,
        .createOrUpdateTournamentParticipationFromResponseCommand = fromResponse,
        .tournamentGameCompleteWithResultEvent = New<ReactiveEvent<Data::GameDataPtr, uint32_t>>(),
        .tournamentGameCompleteWithMedalsRewardEvent = New<ReactiveEvent<Data::GameDataPtr, uint32_t>>(),
        .showTournamentParticipationResultScreenCommand = resultScreen,
        .tryToShowActivitiesResult = New<ReactiveTrigger>(),
        .showShopScreenCommand = shop,
        .showNoAdsScreenCommand = nullptr,
        .showNoInternetConnectionScreenEvent = nullptr,
        .showGameNotConnectionScreenEvent = notConnected,
        .setLoadingScreenType = New<ReactiveEvent<LoadingScreenType>>(),
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .tutorialStep = Make<Data::TutorialStep>(Data::TutorialStep::COMPLETED),
        .completeTutorialStep = New<ReactiveTrigger>(),
        .onParticipationWithCurrencySpend = nullptr,
        .gameFinishTrigger = New<ReactiveTrigger>(),
        .analytics = nullptr,
        .gameParticipation = Make<TournamentParticipationDataPtr>(),
    });
  }
  // Lists of a key and a value become an object, while {"r1"}, with its single string, becomes an
  // array.
  static Json ParticipationAnswer() {
    return {{"_id", "p1"}, {"tour_id", "t1"}, {"rooms", {"r1"}}, {"state", "commit"}};
  }

  // Declared first and so destroyed last, after the server, the flow and the properties below it.
  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  Model model = MakeModel(2, 0, RoomState::READY_TO_GAME);
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets = Make<uint32_t>(3);
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = Make<double>(2.5);
  std::shared_ptr<TournamentParticipationsDictionary> participations = New<TournamentParticipationsDictionary>();
  std::shared_ptr<ReactiveTrigger> ready = New<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> showLoading = New<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> hideLoading = New<ReactiveTrigger>();
  std::shared_ptr<ReactiveEvent<std::function<void()>>> notConnected = New<ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<ReactiveEvent<TournamentGamePm::GameRequestPtr>> startGame =
      New<ReactiveEvent<TournamentGamePm::GameRequestPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<TournamentParticipationDataPtr>> resultScreen =
      New<::Rx::ReactiveCommand<TournamentParticipationDataPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<Vornek::Quintar::UI::ShowScreenCtx>> shop =
      New<::Rx::ReactiveCommand<Vornek::Quintar::UI::ShowScreenCtx>>();
  std::shared_ptr<::Rx::ReactiveCommand<std::shared_ptr<CreateOrUpdateTournamentParticipationFromResponseOperation>>>
      fromResponse =
          New<::Rx::ReactiveCommand<std::shared_ptr<CreateOrUpdateTournamentParticipationFromResponseOperation>>>();
  std::shared_ptr<TournamentGamePm> pm;
  // The latest game asked for. No host runs in these tests, so a test ends the game itself with
  // TrySetResult.
  TournamentGamePm::GameRequestPtr request;
  std::vector<std::function<void()>> screens;
  std::vector<TournamentParticipationDataPtr> results;
  std::vector<::Rx::DisposablePtr> subscriptions;
  int readyCount = 0;
  int shown = 0;
  int hidden = 0;
};

TEST_F(TournamentGameTest, GameLeftOpenIsCommittedWithZeroBeforeTheFlowIsReady) {
  // Replaced before Create stores it. The room is GAMING though no game runs, which is how an
  // interrupted round looks at start-up.
  model = MakeModel(2, 0, RoomState::GAMING);
  server.SetFallback("tournament/commit", ScriptedAnswer::Ok(ParticipationAnswer().dump()));
  Create();
  EXPECT_EQ(readyCount, 0);
  ASSERT_TRUE(env.PumpUntil([&] { return readyCount > 0; }));
  ASSERT_EQ(server.RequestCount("tournament/commit"), 1u);
  // The model's own score is 70, yet 0 is sent: the score of an abandoned game is not taken from
  // the room.
  EXPECT_NE(server.Requests("tournament/commit")[0].body.find(R"("tournament_id":"t1","score":0)"), std::string::npos);
}

TEST_F(TournamentGameTest, EntryPriceIsTakenWholeOrNotAtAll) {
  Create();
  ASSERT_TRUE(env.PumpUntil([&] { return readyCount > 0; }));
  std::vector<Vornek::Quintar::UI::ShowScreenCtx> shops;
  subscriptions.push_back(shop->Subscribe([&](const auto& ctx) { shops.push_back(ctx); }));
  struct Case {
    uint32_t tickets;
    double tokens;
    bool paid;
  };
  // Against 3 tickets and 2.5 tokens: 5 tickets are too many; 1 ticket would do, but 3 tokens are
  // 0.5 too many, so the ticket must stay as well; 2 tickets and exactly 2.5 tokens are paid,
  // leaving 1 and 0.
  for (const Case& c : {Case{5, 0, false}, Case{1, 3, false}, Case{2, 2.5, true}}) {
    tickets->SetValue(3);
    tokens->SetValue(2.5);
    // Tokens come before tickets here, the other way round from Case.
    const PlayTournamentGameData play{model.tournament, "tour_screen", false, c.tokens, c.tickets};
    EXPECT_EQ(pm->TryEnterByCurrencyVariant(play), c.paid);
    EXPECT_EQ(tickets->Value(), c.paid ? 1u : 3u);
    EXPECT_EQ(tokens->Value(), c.paid ? 0.0 : 2.5);
    if (c.paid) {
      pm->RevertPayEntryCost(play);
      EXPECT_EQ(tickets->Value(), 3u);
      EXPECT_EQ(tokens->Value(), 2.5);
    }
  }
  // One shop for each of the two refused entries and none for the paid one.
  ASSERT_EQ(shops.size(), 2u);
  EXPECT_EQ(shops[0].source, "tour_screen");
}

TEST_F(TournamentGameTest, FailedCommitGoesAgainAfterTheScreenAndAFailedRefreshLeavesNothingUp) {
  Create();
  ASSERT_TRUE(env.PumpUntil([&] { return readyCount > 0; }));
  // Enqueued answers are used up first and the fallback serves what comes after, so the first
  // commit and the first refresh fail while repeats of either succeed.
  server.Enqueue("tournament/commit", ScriptedAnswer::Fail("busy", "Try later"));
  server.SetFallback("tournament/commit", ScriptedAnswer::Ok(ParticipationAnswer().dump()));
  server.Enqueue("tournament/participation/info", ScriptedAnswer::Fail("gone", "No participation"));
  server.SetFallback("tournament/participation/info", ScriptedAnswer::Ok(ParticipationAnswer().dump()));

  showLoading->Notify();  // the entry's loading screen, hidden once the game is up
  ASSERT_TRUE(pm->StartGameAndCommitResult(model.participation, {}));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->SceneName(), "Blocks");
  // Refused while the first run waits for its game. No second start event may come either, since
  // it would overwrite request, which the next line completes for the first run.
  EXPECT_FALSE(pm->StartGameAndCommitResult(model.participation, {})) << "one run at a time";
  request->TrySetResult({77, {}});
  ASSERT_TRUE(env.PumpUntil([&] { return !screens.empty(); }));
  EXPECT_EQ(shown, hidden) << "hidden while the game-not-connected screen is up";
  // Closing the screen is what sends the commit again, taking the count from 1 to 2.
  screens[0]();
  ASSERT_TRUE(env.PumpUntil([&] { return server.RequestCount("tournament/commit") == 2; }));
  // Lets the second commit be handled first, so that the ranking wait has begun before the clock
  // moves. The 3.5 seconds then pass its end in one frame.
  env.Settle();
  env.runtime.StepFrame(3.5);  // the server's ranking time, then the refresh fails
  env.Settle();
  ASSERT_TRUE(env.PumpUntil([&] { return server.RequestCount("tournament/participation/info") == 1; }));
  env.Settle();
  env.runtime.StepFrame(0);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(shown, hidden) << "no loading screen left up";
  // A failed run must count as over, or the next start would be refused like the second one above.
  EXPECT_FALSE(pm->IsGameProcessAwait());

  // The next run goes through.
  showLoading->Notify();
  ASSERT_TRUE(pm->StartGameAndCommitResult(model.participation, {}));
  request->TrySetResult({80, {}});
  // At 0.5 a step, six steps cover the three seconds of ranking time.
  ASSERT_TRUE(env.PumpUntil([&] {
    env.runtime.StepFrame(0.5);
    return !results.empty();
  }));
  EXPECT_EQ(results[0], model.participation);
  EXPECT_EQ(shown, hidden);
}

// The claim flow with the repository's refresh answered by the test.
class TournamentsClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    subscriptions.push_back(
        refresh->Subscribe([this](const std::shared_ptr<UpdateTournamentParticipationOperation>& op) {
          // Counted before the choice to fail, so failed refreshes are in the number too.
          ++refreshes;
          if (failRefresh) {
            op->SetError(std::make_exception_ptr(std::runtime_error("refresh failed")));
            return;
          }
          // The server's answer: claimed, stored again (a replacement).
          TournamentParticipationDataPtr stored;
          participations->TryGetValue(op->Context().participationId, stored);
          // Set before the participation is stored again, so the replacement the claim flow hears
          // of is already settled. Storing it while still won would offer the same reward once
          // more.
          stored->currentRoom->Value()->state->SetValue(RoomState::CLAIMED);
          participations->Set(stored->id, stored);
          op->SetResult(stored);
        }));
    // The answer carries no amounts, so what is credited has to come from the room's ownReward.
    server.SetFallback("tournament/participation/claim", ScriptedAnswer::Ok());
  }
  void TearDown() override {
    if (pm) pm->Dispose();
    for (auto& s : subscriptions) s->Dispose();
    env.runtime.StepFrame(0);
  }
  void Create() {
    pm = TournamentsClaimPm::Create(
        {tickets, tokens, Client(server), participations, ready, refresh, nullptr, scope.facade});
    ASSERT_TRUE(env.PumpUntil([&] { return initialized; }));
  }

  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  TestSupport::AppAnalyticsScope scope{"u-7"};
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets = Make<uint32_t>(1);
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = Make<double>(2);
  std::shared_ptr<TournamentParticipationsDictionary> participations = New<TournamentParticipationsDictionary>();
  std::shared_ptr<ReactiveTrigger> ready = New<ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<std::shared_ptr<UpdateTournamentParticipationOperation>>> refresh =
      New<::Rx::ReactiveCommand<std::shared_ptr<UpdateTournamentParticipationOperation>>>();
  std::shared_ptr<TournamentsClaimPm> pm;
  bool initialized = false;
  bool failRefresh = false;
  int refreshes = 0;
  // Members are initialised in the order they are declared, so this has to stay below ready and
  // initialized, both of which it uses.
  std::vector<::Rx::DisposablePtr> subscriptions{ready->Subscribe([this] { initialized = true; })};
};

TEST_F(TournamentsClaimTest, OnlyAnEndedLastRoundIsClaimedAndItsRewardCredited) {
  struct Case {
    const char* name;
    size_t rounds, round;
    RoomState state;
    bool claimed;
  };
  // Two things vary: whether the round is the last and whether the room has ended. A lost room
  // counts as ended, so it is claimed too.
  const Case cases[] = {
      {"win before the last round", 2, 0, RoomState::WIN, false},
      {"waiting on the last round", 2, 1, RoomState::WAITING_PLAYERS, false},
      {"lose on the last round", 2, 1, RoomState::LOSE, true},
      {"win on the only round", 1, 0, RoomState::WIN, true},
  };
  Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first number is tickets, the second tokens: a claimed row keeps its 1 ticket and goes
    // from 2 to 3.5 tokens.
    auto model = MakeModel(c.rounds, c.round, c.state, {0, 1.5, 4, {}, 0});
    // The name serves as the id, so each row adds a new key instead of replacing the row before.
    model.participation->id = c.name;
    const size_t before = server.RequestCount("tournament/participation/claim");
    tickets->SetValue(1);
    tokens->SetValue(2);
    participations->Set(model.participation->id, model.participation);
    env.Settle();
    // No time passes, so a claim must go through by itself, without waiting for a timer.
    env.runtime.StepFrame(0);
    EXPECT_EQ(server.RequestCount("tournament/participation/claim") - before, c.claimed ? 1u : 0u);
    EXPECT_EQ(tokens->Value(), c.claimed ? 3.5 : 2.0);
    EXPECT_EQ(tickets->Value(), 1u);
    EXPECT_EQ(model.participation->currentRoom->Value()->state->Value(), c.claimed ? RoomState::CLAIMED : c.state);
  }
  // One tokens earning, no tickets or medals (medalsTotal is 0), one room end per claim.
  EXPECT_EQ(scope.Count("currency_earn"), 2u);
  EXPECT_EQ(scope.Field("currency_earn", "type"), "tokens");
  EXPECT_EQ(scope.Field("currency_earn", "source"), "combined_tournament_reward");
  EXPECT_EQ(scope.Count("room_end"), 2u);
}

TEST_F(TournamentsClaimTest, ReplacementsDuringAClaimAndAFailedRefreshNeverPayTwice) {
  failRefresh = true;
  Create();
  auto model = MakeModel(1, 0, RoomState::WIN, {2, 0, 0, {}, 0});
  // Nothing is pumped between this and the two Sets below, so the claim's answer has not been
  // handled when they come.
  participations->Set("p1", model.participation);
  // Stored again twice while its claim is on the way.
  participations->Set("p1", model.participation);
  participations->Set("p1", model.participation);
  env.Settle();
  env.runtime.StepFrame(0);
  EXPECT_EQ(server.RequestCount("tournament/participation/claim"), 1u);
  // The 1 ticket held plus the 2 won: the reward is credited although the refresh failed, so
  // paying does not depend on it.
  EXPECT_EQ(tickets->Value(), 3u);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(env.CountContaining("refresh failed"), 1u);

  // The refresh failed, but the paid room is claimed: storing it again claims nothing more.
  participations->Set("p1", model.participation);
  env.Settle();
  env.runtime.StepFrame(0);
  EXPECT_EQ(server.RequestCount("tournament/participation/claim"), 1u);
  EXPECT_EQ(tickets->Value(), 3u);
}

}  // namespace
}  // namespace SingleTests
