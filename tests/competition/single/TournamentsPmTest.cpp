// The single-tournament repository against a scripted loopback backend: the first load with
// its rooms, what it keeps of a planned tournament, what it skips, a tournament's vanished
// participation, the refresh timer, a failed start-up that keeps the caches, and a corrupt
// cache.
#include <gtest/gtest.h>

#include <fstream>

#include "app/competition/single/TournamentsPm.h"
#include "support/LoopbackTestEnv.h"
#include "support/TestHttpServer.h"

namespace SingleTests {
namespace {

using namespace Vornek::Quintar::Tournaments;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Vornek::Quintar::Data::RoomState;
using Vornek::Quintar::Data::TournamentState;
using Json = nlohmann::ordered_json;
using TestSupport::ScriptedAnswer;

ScriptedAnswer Ok(const Json& result) { return ScriptedAnswer::Ok(result.dump()); }

// These paths are the keys for scripted answers as well as for request counts, so a script under a
// wrong path would simply not be used.
const char* kGames = "game/list";
const char* kList = "tournament/list";
const char* kParticipations = "tournament/participation/list";
const char* kRoom = "tournament/room";

Json Game(const std::string& id) {
  return {{"id", id}, {"name", "Game"}, {"game_type", "Blocks"}, {"gameplay", {{"gameDurationSeconds", 90}}}};
}

// Two rounds of three players; first place 5 tickets, the others 1 token.
Json Tournament(const std::string& id, const std::string& state = "active", const std::string& name = "Cup",
                const std::string& game = "g1") {
  Json round = {{"start_price", {{"ticket", 1}, {"token", 0}, {"ad_allowed", false}, {"ad_count", 0}}},
                {"rewards", Json::array({{{"low_place", 0}, {"ticket", 5}, {"token", 0}, {"lb_medals_ad", 3}},
                                         {{"low_place", 2}, {"ticket", 0}, {"token", 1}, {"lb_medals_ad", 0}}})},
                {"lb_score_rate", 1.5},
                {"can_restart", false},
                {"winners", 1},
                {"max_players", 3}};
  // Both rounds are copies of one object, so expected rewards are the same whichever round a room
  // belongs to.
  return {
      {"id", id},       {"system_name", "sys_" + id}, {"name", name},          {"game", game},
      {"state", state}, {"start_unix_time", 1000},    {"end_unix_time", 9000}, {"rounds", Json::array({round, round})}};
}

// Pass Json::array() for no rooms: empty braces would make a null value in this JSON library, not
// an empty list.
Json Participation(const std::string& id, const std::string& tournament, Json rooms, const std::string& state) {
  return {{"_id", id},      {"tour_id", tournament}, {"start_unix_time", 1500}, {"rooms", std::move(rooms)},
          {"state", state}, {"ad_payment", false}};
}

Json Room(const std::string& id, const std::string& state, std::vector<std::pair<std::string, uint32_t>> players) {
  // Created as an array up front, so that a room without players would still send a list and not
  // null.
  Json profs = Json::array();
  for (const auto& [player, score] : players)
    profs.push_back({{"id", player}, {"name", "N" + player}, {"avatar_image", "av"}, {"score", score}});
  return {{"id", id}, {"create_unix_time", 2000}, {"end_unix_time", 2600}, {"state", state}, {"profs", profs}};
}

// The collections, triggers and commands live in the fixture and are handed to the repository by
// Start. A test can therefore Stop and Start again and find the same model, as after a restart
// within one session. The repository is the only part that is rebuilt, together with its client.
class TournamentsPmTest : public ::testing::Test {
 protected:
  template <class Op>
  using Command = ::Rx::ReactiveCommand<std::shared_ptr<Op>>;

  // Listeners are attached before any test calls Start, so no early event is missed. The default
  // script knows one game and no tournaments or participations. Tests replace a fallback for
  // lasting answers, or enqueue answers that are used up first, one per request.
  void SetUp() override {
    subscriptions.push_back(initialized->Subscribe([this] { ++initializedCount; }));
    subscriptions.push_back(updated->Subscribe([this] { ++updatedCount; }));
    // Each failed load hands over a retry callback. The tests count these as the sign of failure
    // and do not call them.
    subscriptions.push_back(
        noInternet->Subscribe([this](const std::function<void()>& retry) { retries.push_back(retry); }));
    server.SetFallback(kGames, Ok(Json::array({Game("g1")})));
    server.SetFallback(kList, Ok(Json::array()));
    server.SetFallback(kParticipations, Ok(Json::array()));
  }
  // The repository goes first, so whatever its disposal raises still meets live listeners.
  void TearDown() override {
    Stop();
    for (auto& s : subscriptions) s->Dispose();
  }

  // Player "u-7" has to agree in four places: the player id, the authentication, the cache file
  // suffix in Cache, and the players inside scripted rooms, where it marks the own entry.
  void Start() {
    auto auth = std::make_shared<::Rx::ReactiveProperty<AuthenticationDataPtr>>(
        std::make_shared<const AuthenticationData>("u-7", "tok"));
    pm = TournamentsPm::Create({
        .playerId = std::make_shared<::Rx::ReactiveProperty<std::string>>("u-7"),
        .apiClient = std::make_shared<Networking::TournamentsApiClient>(server.BaseUrl(), auth),
        .games = games,
        .tournaments = tournaments,
        .participations = participations,
        .repositoryInitialized = initialized,
        .updateRepository = updateRepository,
        .updateOverTime = updateOverTime,
        .repositoryUpdated = updated,
        .createOrUpdateTournamentParticipationFromResponseCommand = fromResponse,
        .updateTournamentParticipationCommand = updateParticipation,
        .showNoInternetConnectionScreenEvent = noInternet,
    });
  }
  // Ends on either outcome, so a failing start does not have to run into the time limit. Failures
  // are counted from entry: after one failed start the list holds one retry, and only a second
  // would end the next wait. The success count is not reset, so this tells about the first
  // successful start in a test.
  bool WaitInitialized() {
    const size_t failures = retries.size();
    EXPECT_TRUE(env.PumpUntil([&] { return initializedCount > 0 || retries.size() > failures; }));
    return initializedCount > 0;
  }
  // Does nothing without a repository, which lets a test stop early and TearDown call it again.
  void Stop() {
    if (!pm) return;
    pm->Dispose();
    pm.reset();
    // A frame of zero length after the disposal, which leaves the virtual time where it was.
    env.runtime.StepFrame(0);
  }
  // Goes second by second and settles after each, so a request started by a timer is answered
  // before more time passes. One long step would blur which second a refresh belongs to.
  void Advance(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      env.runtime.StepFrame(1.0);
      env.Settle();
    }
  }
  // Returns null when the id is absent, since the pointer then stays empty. The result is shared,
  // so a test can still inspect a participation after it has left the dictionary.
  TournamentParticipationDataPtr Find(const std::string& id) {
    TournamentParticipationDataPtr found;
    participations->TryGetValue(id, found);
    return found;
  }
  // One file per player, for example the stem followed by "_u-7".
  std::filesystem::path Cache(const char* stem) const { return env.folder() / (std::string(stem) + "_u-7"); }

  // Declared first and thus destroyed last, after the server, the repository and the collections.
  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  std::shared_ptr<::Rx::ReactiveCollection<Vornek::Quintar::Data::GameDataPtr>> games =
      std::make_shared<::Rx::ReactiveCollection<Vornek::Quintar::Data::GameDataPtr>>();
  std::shared_ptr<TournamentsDictionary> tournaments = std::make_shared<TournamentsDictionary>();
  std::shared_ptr<TournamentParticipationsDictionary> participations =
      std::make_shared<TournamentParticipationsDictionary>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> initialized =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> updateRepository =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  // Stays true in every test here, so timed refreshes are on throughout.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> updateOverTime = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> updated =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Command<CreateOrUpdateTournamentParticipationFromResponseOperation>> fromResponse =
      std::make_shared<Command<CreateOrUpdateTournamentParticipationFromResponseOperation>>();
  std::shared_ptr<Command<UpdateTournamentParticipationOperation>> updateParticipation =
      std::make_shared<Command<UpdateTournamentParticipationOperation>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>> noInternet =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<TournamentsPm> pm;
  int initializedCount = 0;
  int updatedCount = 0;
  std::vector<std::function<void()>> retries;
  std::vector<::Rx::DisposablePtr> subscriptions;
};

TEST_F(TournamentsPmTest, FirstLoadBuildsRoundsRoomsAndRankings) {
  server.SetFallback(kList, Ok(Json::array({Tournament("t1"), Tournament("t2", "active", "Other", "g9")})));
  // p1 won round 1 (its room closed) and waits in round 2; p2 belongs to no known tournament.
  server.SetFallback(kParticipations, Ok(Json::array({Participation("p1", "t1", {"r1", "r2"}, "commit"),
                                                      Participation("p2", "t9", Json::array(), "open")})));
  server.SetFallback(kRoom, Ok(Room("r1", "end", {{"x", 10}, {"u-7", 30}, {"y", 20}})));
  // Answers are queued by path, not by room id, so they fit only if r1 is requested before r2.
  // Later requests fall back to the r1 answer above.
  server.Enqueue(kRoom, Ok(Room("r1", "end", {{"x", 10}, {"u-7", 30}, {"y", 20}})));
  server.Enqueue(kRoom, Ok(Room("r2", "close", {{"u-7", 5}, {"z", 8}})));
  Start();
  ASSERT_TRUE(WaitInitialized());

  EXPECT_EQ(tournaments->Count(), 1u) << "t2's game is not in the list";
  EXPECT_EQ(env.CountContaining("Game g9 of tournament t2 is unknown. Tournament skipped."), 1u) << env.AllText();
  EXPECT_EQ(env.CountContaining("Cannot find tournament for this state p2. Participation processing was skip."), 1u);
  auto p1 = Find("p1");
  ASSERT_TRUE(p1);
  EXPECT_EQ(participations->Count(), 1u);
  // Sorted, the scores are 30, 20 and 10: the own entry is first and takes the 5 tickets, and x
  // ends at index 2.
  const auto& r1 = *p1->rooms[0];
  EXPECT_EQ(r1.state->Value(), RoomState::WIN) << "first seen closed";
  EXPECT_EQ(r1.ownPlace, 1u);
  EXPECT_EQ(r1.ownReward.tickets, 5u);
  EXPECT_EQ(r1.leaderboardPlaces[2].user.id, "x");
  // The server calls r2 closed, yet the participation says commit, and that is what counts for the
  // current room. Its own entry has 5 points against z's 8, so it is second and falls into the
  // 1-token tier.
  const auto& r2 = p1->rooms[1];
  EXPECT_EQ(p1->currentRoom->Value(), r2);
  EXPECT_EQ(r2->state->Value(), RoomState::WAITING_PLAYERS) << "the current room takes the participation's state";
  EXPECT_EQ(r2->ownPlace, 2u);
  EXPECT_EQ(r2->ownReward.tokens, 1.0);
  // Two of three seats are taken, so index 2 has no player yet.
  EXPECT_EQ(r2->participantCount, 2);
  EXPECT_EQ(r2->leaderboardPlaces[2].reward.tokens, 1.0) << "an empty place keeps its reward";
}

TEST_F(TournamentsPmTest, PlannedTournamentKeepsWhatWasFirstReadAndAWaitingOneIsRebuilt) {
  // The queued answer serves the first load, the fallback every refresh after it. Both tournaments
  // are renamed in between, so the names tell which one was mapped again.
  server.Enqueue(kList, Ok(Json::array({Tournament("t1", "construct", "First"), Tournament("t2", "wait", "Draft")})));
  server.SetFallback(kList,
                     Ok(Json::array({Tournament("t1", "finish", "Renamed"), Tournament("t2", "wait", "Draft 2")})));
  Start();
  ASSERT_TRUE(WaitInitialized());
  auto t1 = (*tournaments)["t1"];
  EXPECT_EQ(t1->state, TournamentState::PLANNED);
  // A copy of the list taken before the refresh. Comparing it later checks that the very same
  // round objects are still in place, not merely equal ones.
  const auto rounds = t1->rounds;
  updateRepository->Notify();
  ASSERT_TRUE(env.PumpUntil([&] { return updatedCount > 0; }));
  EXPECT_EQ((*tournaments)["t1"], t1) << "the same object";
  EXPECT_EQ(t1->name, "First");
  EXPECT_EQ(t1->rounds, rounds);
  // The state is the one thing taken over from the second answer.
  EXPECT_EQ(t1->state, TournamentState::COMLETED);
  EXPECT_EQ((*tournaments)["t2"]->name, "Draft 2");
}

TEST_F(TournamentsPmTest, RefreshDropsWhatTheServerNoLongerListsAndTimesItselfByWaitingRooms) {
  server.SetFallback(kList, Ok(Json::array({Tournament("t1")})));
  // Three answers in order: the start lists p1 and p2, the first refresh only p2, and from then on
  // p2 has lost.
  server.Enqueue(
      kParticipations,
      Ok(Json::array({Participation("p1", "t1", Json::array(), "open"), Participation("p2", "t1", {"r1"}, "commit")})));
  server.Enqueue(kParticipations, Ok(Json::array({Participation("p2", "t1", {"r1"}, "commit")})));
  server.SetFallback(kParticipations, Ok(Json::array({Participation("p2", "t1", {"r1"}, "end_lose")})));
  server.SetFallback(kRoom, Ok(Room("r1", "open", {{"u-7", 5}})));
  Start();
  ASSERT_TRUE(WaitInitialized());
  auto p1 = Find("p1");
  ASSERT_TRUE(p1);
  EXPECT_EQ(p1->rooms[0]->state->Value(), RoomState::READY_TO_GAME);
  // With no rooms named, an open participation starts in its first round.
  EXPECT_EQ(p1->rooms[1]->state->Value(), RoomState::NOT_READY);

  // p2 waits for players: a refresh two minutes on, which no longer lists p1.
  Advance(119);
  EXPECT_EQ(server.RequestCount(kList), 1u);
  // The checks sit a second on either side of the two minutes: 119 seconds bring no request, 121
  // bring one.
  Advance(2);
  EXPECT_EQ(server.RequestCount(kList), 2u);
  EXPECT_FALSE(Find("p1"));
  // The pointer held by this test keeps the object readable after the repository has let it go.
  EXPECT_TRUE(p1->currentRoom->IsDisposed()) << "disposed with its removal";
  // Still waiting: the next one two minutes later finds the round lost; then nothing waits.
  Advance(120);
  // 241 seconds have now passed, one beyond the second period.
  EXPECT_EQ(server.RequestCount(kList), 3u);
  EXPECT_EQ(Find("p2")->currentRoom->Value()->state->Value(), RoomState::LOSE);
  // More than two further periods without a request: a lost round leaves nothing to wait for, so
  // no timer is set again.
  Advance(250);
  EXPECT_EQ(server.RequestCount(kList), 3u);
}

TEST_F(TournamentsPmTest, FailedStartUpOffersARetryAndLeavesTheCachesAsTheyWere) {
  {
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // Start reads the folder. The "kept" record is a marker that is compared byte for byte later.
    std::ofstream(Cache(TournamentsPm::TOURNAMENTS_CACHE_FILE_NAME)) << "[]";
    std::ofstream(Cache(TournamentsPm::PARTICIPATIONS_CACHE_FILE_NAME)) << "[{\"id\":\"kept\"}]";
  }
  // Queued only once, so the second start gets past it to the fallback.
  server.Enqueue(kList, ScriptedAnswer::Fail("down", "Down for maintenance"));
  Start();
  EXPECT_FALSE(WaitInitialized());
  ASSERT_EQ(retries.size(), 1u);
  // The games arrived before the tournament list failed, and they stay. That is why the second
  // start must not add them again.
  EXPECT_EQ(games->Count(), 1u);
  Stop();  // a disposal writes the caches only once they were read in
  // Had the stop saved the still empty model, the marker would be gone here.
  std::ifstream in(Cache(TournamentsPm::PARTICIPATIONS_CACHE_FILE_NAME));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[{\"id\":\"kept\"}]");

  server.SetFallback(kList, Ok(Json::array({Tournament("t1")})));
  Start();
  ASSERT_TRUE(WaitInitialized());
  EXPECT_EQ(tournaments->Count(), 1u);
  EXPECT_EQ(games->Count(), 1u) << "updated by id, not appended again";
}

TEST_F(TournamentsPmTest, CorruptCacheIsDeletedWithTheErrorAndTheServerFillsTheModel) {
  // Only the tournaments file is broken. The start must still succeed, since the server's list can
  // replace what the cache would have given.
  std::ofstream(Cache(TournamentsPm::TOURNAMENTS_CACHE_FILE_NAME)) << "{not json";
  server.SetFallback(kList, Ok(Json::array({Tournament("t1")})));
  Start();
  ASSERT_TRUE(WaitInitialized());
  EXPECT_EQ(
      env.CountContaining("Exception occurred on load tournaments cache. Cache file corrupted and was be deleted."), 1u)
      << env.AllText();
  EXPECT_EQ(tournaments->Count(), 1u);
  // The corrupt file was deleted during the load, so a file found after this stop was written by
  // the disposal.
  Stop();
  EXPECT_TRUE(std::filesystem::exists(Cache(TournamentsPm::TOURNAMENTS_CACHE_FILE_NAME))) << "written anew";
}

}  // namespace
}  // namespace SingleTests
