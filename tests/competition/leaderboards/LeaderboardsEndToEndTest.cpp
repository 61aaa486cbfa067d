// The leaderboards feature (entity, repository, claims, active leagues) with the real
// client against the backend stand-in in-process, its clock and the app's agreeing, on the
// virtual clock: the player's tournament scores reach the leagues, the first load lists
// and rates them, and a finished period is ranked, claimed and paid once.
#include <gtest/gtest.h>

#include "LeaderboardsRepoHarness.h"
#include "app/competition/leaderboards/LeaderboardsEntity.h"
#include "app/competition/multipass/MultipassTournamentsApiClient.h"
#include "support/AppAnalyticsScope.h"
#include "support/BackendFixture.h"

namespace LeaderboardTests {
namespace {

using TestSupport::BackendCredentials;
using TestSupport::BackendFixture;
using TestSupport::LoopbackTestEnv;
using Vornek::Framework::DateTime;
using Vornek::Framework::Rx::ReactiveTrigger;
using Vornek::Quintar::Tournaments::Networking::MultipassTournamentsApiClient;
using Property = ::Rx::ReactiveProperty<std::string>;

// Games are played through the tournament client, and the backend turns their scores into league
// periods that the feature then loads, refreshes and claims. Each test first plays, then calls
// StartEntity, then pumps the runtime until a counter or a state shows that the step is done. The
// entity shares its reactive properties and triggers with the fixture, so the tests read results
// and ask for updates without reaching into it. What the server believes is checked separately,
// from its database and from the log of requests.
const std::string kHourly = "league-blocks-hourly";  // best score, row 0: 2 tickets + 10 tokens
const std::string kDaily = "league-blocks-daily";    // scores add up

// Counts lines of the log, and only requests answered with 200. The path is followed by the arrow
// in the text searched for, so a longer path that merely begins the same way is not counted.
size_t Requests(const LoopbackTestEnv& env, const std::string& path) {
  return env.CountContaining("POST " + path + " -> 200");
}

// Keeps backend, player, shared properties and entity together for one test. SetUp leaves the
// entity out, so that a test can play games, or plant a fault, before the first load.
class LeaderboardsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tournament client and the entity use the same credentials, so the games played count for
    // the player whose leagues are loaded.
    auth = std::make_shared<LeaderboardsRepoHarness::AuthProperty>(
        std::make_shared<const AuthenticationData>(player.id, player.token));
    multipass = std::make_shared<MultipassTournamentsApiClient>(backend.BaseUrl(), auth);
    // The counters are attached before the entity exists, so no signal of the first load can be
    // missed.
    subs.push_back(ready->Subscribe([this] { ++readyCount; }));
    subs.push_back(updated->Subscribe([this] { ++updatedCount; }));
  }
  void TearDown() override {
    // The entity goes first, while the triggers it was given are still alive; it is null if the
    // test stopped before StartEntity.
    if (entity) entity->Dispose();
    for (auto& sub : subs) sub->Dispose();
    for (auto& trigger : {ready, updateRepository, updated}) trigger->Dispose();
    env.runtime.StepFrame(0);
  }

  // A tournament game through the client: a start by ads, then the score.
  void Play(uint32_t score) {
    auto start = multipass->StartNewGameAsync("combined-main", true);
    // The start must be answered before the score is sent, as the score belongs to the game that
    // was started.
    env.Complete(start);
    // An empty fault text means success. A failed ASSERT ends only this helper; the test is marked
    // as failed, but goes on after the call.
    ASSERT_EQ(TestSupport::FaultText(start), "");
    auto commit = multipass->CommitScoreAsync("combined-main", score);
    env.Complete(commit);
    ASSERT_EQ(TestSupport::FaultText(commit), "");
  }

  // Hands over the fixture's own pointers: whatever the entity writes into store, balances or
  // active leagues is visible to the test at once. The two times at the end are taken from the
  // same clock that the tests move by frames.
  void StartEntity() {
    entity = LeaderboardsEntity::Create({
        .apiHost = backend.BaseUrl(),
        .authData = auth,
        .playerName = std::make_shared<Property>("Me"),
        .playerAvatarImage = std::make_shared<Property>("av"),
        .tickets = tickets,
        .tokens = tokens,
        .leaderboards = store,
        .leaderboardActivities = activities,
        .activeGameScoreLeaderboard = activeGameScore,
        .activeMedalsLeaderboard = activeMedals,
        .repositoryInitialized = ready,
        .updateRepository = updateRepository,
        .updateOverTime = updateOverTime,
        .repositoryUpdated = updated,
        .updateLeaderboardPlacementsCommand = moreRows,
        .updateGameScoreParticipationsAfterGame = gameScore,
        .updateMedalsParticipationsAfterGame = medals,
        .showNoInternetConnectionScreenEvent = noInternet,
        .analytics = analytics.facade,
        .lastStepFinishDateTime = lastStep,
        .startLoadingDateTime = Engine::Time::UtcNow(),
    });
  }

  // Returns the first period of the league in the order of the store, or null if there is none.
  // With several periods of one league, the others would not be found.
  LeaderboardParticipationDataPtr Of(const std::string& leaderboardId) const {
    for (const auto& [id, p] : *store)
      if (p->leaderboard->id == leaderboardId) return p;
    return nullptr;
  }
  // Reads the balance from the backend's own table, under its lock, so it does not depend on what
  // the client believes. Next must come before Int, as it moves to the row.
  uint32_t BackendTickets() {
    return backend->Routes().Locked([&](Backend::Database& db) {
      auto row = db.Query("SELECT tickets FROM accounts WHERE id = ?", player.id);
      row.Next();
      return static_cast<uint32_t>(row.Int(0));
    });
  }

  LoopbackTestEnv env;
  BackendFixture backend{":memory:", Engine::Time::UtcNow()};
  // Members are built in the order they are declared: the account needs the backend above it, and
  // the analytics below need the account's id.
  const BackendCredentials player = backend.NewAccount();
  TestSupport::AppAnalyticsScope analytics{player.id, true};
  std::shared_ptr<LeaderboardsRepoHarness::AuthProperty> auth;
  std::shared_ptr<MultipassTournamentsApiClient> multipass;

  // The app's balance starts at zero whatever the new account holds, so after the claim it equals
  // the reward exactly.
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets = std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0);
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(0);
  std::shared_ptr<LeaderboardParticipationsDictionary> store = std::make_shared<LeaderboardParticipationsDictionary>();
  std::shared_ptr<::Rx::ReactiveCollection<LeaderboardParticipationDataPtr>> activities =
      std::make_shared<::Rx::ReactiveCollection<LeaderboardParticipationDataPtr>>();
  std::shared_ptr<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>> activeGameScore =
      std::make_shared<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>>();
  std::shared_ptr<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>> activeMedals =
      std::make_shared<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>>();
  std::shared_ptr<ReactiveTrigger> ready = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> updateRepository = std::make_shared<ReactiveTrigger>();
  // Timed updates are on, which is how the end of a period gets noticed in the first test without
  // any request for an update.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> updateOverTime = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<ReactiveTrigger> updated = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<LeaderboardParticipationDataPtr>> moreRows =
      std::make_shared<::Rx::ReactiveCommand<LeaderboardParticipationDataPtr>>();
  std::shared_ptr<GameEvent> gameScore = std::make_shared<GameEvent>();
  std::shared_ptr<GameEvent> medals = std::make_shared<GameEvent>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>> noInternet =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<::Rx::ReactiveProperty<DateTime>> lastStep =
      std::make_shared<::Rx::ReactiveProperty<DateTime>>(Engine::Time::UtcNow());
  std::shared_ptr<LeaderboardsEntity> entity;
  std::vector<::Rx::DisposablePtr> subs;
  int readyCount = 0;
  int updatedCount = 0;
};

TEST_F(LeaderboardsEndToEnd, ListSyncAndTheClaimOfAFinishedPeriod) {
  // Two different scores tell the leagues apart: the hourly one keeps the best, 2400, and the
  // daily one adds up to 2400 + 1800 = 4200.
  Play(2400);
  Play(1800);
  // Read before the entity starts, so no claim can have changed it yet.
  const uint32_t ticketsBefore = BackendTickets();  // a new account's
  StartEntity();
  ASSERT_TRUE(env.PumpUntil([&] { return readyCount > 0; }));
  EXPECT_EQ(Requests(env, "leaderboard/list"), 1u);
  EXPECT_EQ(Requests(env, "leaderboard/result"), 3u);  // one page per league
  EXPECT_EQ(analytics.Count("first_loading_time"), 1u);
  EXPECT_EQ(analytics.Field("first_loading_time", "step"), "startup_leaderboards_repository_initialized");

  auto hourly = Of(kHourly);
  auto daily = Of(kDaily);
  ASSERT_TRUE(hourly && daily);
  EXPECT_EQ(store->Count(), 2u);  // no medals yet: no medals league period
  EXPECT_EQ(hourly->state->Value(), State::IN_PROGRESS);
  EXPECT_EQ(hourly->ownScore, 2400u);  // the best game
  EXPECT_EQ(daily->ownScore, 4200u);   // both games
  // Both games count as tries, although only the better one gives the score.
  EXPECT_EQ(hourly->tryCount, 2u);
  // A reference into the property, used only until the clock moves; after the period ends the rows
  // are fetched from the property again.
  const auto& rows = hourly->placements->Value();
  ASSERT_FALSE(rows.empty());
  // Places count from 1 and rows from 0, hence the minus one here and below.
  EXPECT_TRUE(rows[hourly->ownPlace->Value() - 1].user.isOwn);
  EXPECT_EQ(rows[hourly->ownPlace->Value() - 1].user.id, player.id);
  EXPECT_EQ(activeGameScore->Value(), hourly);  // the latest-started running league
  EXPECT_EQ(activeMedals->Value(), nullptr);

  // The period runs out; simulated players keep joining meanwhile.
  const double untilEnd = Vornek::Framework::TotalSeconds(hourly->finishTime - Engine::Time::UtcNow());
  ASSERT_GT(untilEnd, 0);
  // Short steps, each settled, give timed updates room to run and be answered on the way. With
  // 3600 seconds left the loop makes 241 steps, 3615 seconds, and so ends past the finish.
  for (double t = 0; t < untilEnd + 15; t += 15) {
    env.runtime.StepFrame(15);
    env.Settle();
  }
  ASSERT_TRUE(env.PumpUntil([&] { return hourly->state->Value() == State::CLOSED; }))
      << static_cast<int>(hourly->state->Value());
  EXPECT_GE(updatedCount, 1);
  // Read only after the period is closed, since joining players can move the place until then.
  const uint32_t place = hourly->ownPlace->Value();
  ASSERT_GT(place, 0u);
  EXPECT_EQ(hourly->placements->Value()[place - 1].user.id, player.id);
  const auto reward = hourly->ownReward->Value();
  // Starting from zero, the balances must equal the reward of the final place.
  EXPECT_EQ(tickets->Value(), reward.tickets);
  EXPECT_DOUBLE_EQ(tokens->Value(), reward.tokens);
  EXPECT_EQ(BackendTickets(), ticketsBefore + reward.tickets);  // paid on the server too
  EXPECT_EQ(analytics.Field("league_end_reward", "league_id"), kHourly);
  EXPECT_EQ(analytics.Field("league_end_reward", "final_place"), std::to_string(place));
  EXPECT_EQ(Requests(env, "leaderboard/claim"), 1u);

  // Later updates find it claimed and pay nothing more.
  updateRepository->Notify();
  ASSERT_TRUE(env.PumpUntil([&] { return updatedCount >= 2; }));
  // Settling gives an unwanted second claim time to reach the log before the requests are counted.
  env.Settle();
  EXPECT_EQ(Requests(env, "leaderboard/claim"), 1u);
  EXPECT_EQ(hourly->state->Value(), State::CLOSED);
  EXPECT_EQ(BackendTickets(), ticketsBefore + reward.tickets);
}

TEST_F(LeaderboardsEndToEnd, AMalformedAnswerAtStartAsksForTheNoInternetScreenWhoseRetryLoads) {
  Play(700);
  std::vector<std::function<void()>> retries;
  subs.push_back(noInternet->Subscribe([&](const std::function<void()>& retry) { retries.push_back(retry); }));
  // The fault covers a single rating call, so the first load breaks and the retry gets a proper
  // answer.
  backend->Faults().Add(Backend::Fault::Parse("leaderboard/rating:malformed,calls=1", backend.Now()));
  StartEntity();
  ASSERT_TRUE(env.PumpUntil([&] { return !retries.empty(); }));
  EXPECT_EQ(readyCount, 0);
  // The list was answered before the rating failed, yet nothing half loaded is left in the store.
  EXPECT_EQ(store->Count(), 0u);
  EXPECT_GE(env.CountContaining("JsonSerializationException: Malformed JSON"), 1u) << env.AllText();
  // Calls the function that came with the event, in place of the screen.
  retries[0]();
  ASSERT_TRUE(env.PumpUntil([&] { return readyCount > 0; }));
  EXPECT_EQ(store->Count(), 2u);
  EXPECT_EQ(Of(kHourly)->ownScore, 700u);
}

TEST_F(LeaderboardsEndToEnd, APredictionBeforeTheServerCountsTheGame) {
  Play(100);
  StartEntity();
  ASSERT_TRUE(env.PumpUntil([&] { return readyCount > 0; }));
  auto hourly = Of(kHourly);
  ASSERT_TRUE(hourly);
  auto blocks = std::make_shared<Vornek::Quintar::Data::GameData>();
  blocks->id = "blocks";
  // The backend already has this score, but the repository has not asked for it; all it learns
  // comes from the notification below.
  Play(9000);  // above every simulated player's score
  gameScore->Notify(blocks, 9000);
  // Checked with no pumping in between, so place and score can only come from the local
  // prediction.
  EXPECT_EQ(hourly->ownPlace->Value(), 1u);
  EXPECT_EQ(hourly->placements->Value()[0].user.score, 9000u);
  updateRepository->Notify();
  ASSERT_TRUE(env.PumpUntil([&] { return updatedCount >= 1; }));
  // The refresh has replaced the predicted rows with the server's; a wrong prediction would show
  // here as a change of place.
  EXPECT_EQ(hourly->ownPlace->Value(), 1u);  // the server agrees
  EXPECT_EQ(hourly->ownScore, 9000u);
}

}  // namespace
}  // namespace LeaderboardTests
