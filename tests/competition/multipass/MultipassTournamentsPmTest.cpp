// The multipass repository against a scripted loopback backend: the first load, what it
// skips or refuses, a failed start-up and its retry, corrupt caches, the cache restart with
// numbering and slice removals, the refresh timer, the three operations and the cache
// write guard.
#include <gtest/gtest.h>

#include <fstream>

#include "MultipassRepoHarness.h"
#include "framework/json/JsonConverter.h"
#include "support/TestHttpServer.h"

namespace MultipassTests {
namespace {

using TestSupport::ScriptedAnswer;

// Takes parsed JSON and scripts its dumped text as a successful result, so tests can pass the
// harness's answer builders straight in.
ScriptedAnswer Ok(const Json& result) { return ScriptedAnswer::Ok(result.dump()); }

// These paths key both the scripted answers and the request counts. A path that differs between
// the two would make a count of zero pass for the wrong reason.
const char* kGames = "game/list";
const char* kInfo = "multipass-tournament/info";
const char* kSlice = "multipass-tournament/slice";
const char* kActive = "multipass-tournament/participation/active";
const char* kHistory = "multipass-tournament/participation/history";
const char* kParticipationInfo = "multipass-tournament/participation/info";

// A file that cannot be opened reads as an empty string, just like an empty file. Tests that care
// whether a cache is absent therefore check its existence separately.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a start-up skips (and goes on) and what it refuses (and asks for the retry).
TEST(MultipassTournamentsPmStartUp, SkippedAndRefusedAnswers) {
  // Each row varies the game catalogue, t2's game and the number of results in p2's room.
  // Participation p1 in t1 with game g1 stays valid throughout, so it shows whether trouble with
  // p2 stays with p2 or stops the whole start-up.
  struct Case {
    const char* name;
    Json games;
    std::string secondGame;  // t2's game
    uint32_t secondRoomResults;
    bool initializes;
    std::vector<std::string> participations;
    // Null means the row checks no log line. Otherwise the text must occur exactly once.
    const char* logged;
  };
  // The last two rows stand on either side of the size limit of 3 places: 3 results load, 4 refuse
  // the start-up. A refusal takes p1 with it, which is why that row expects no participations at
  // all, while an unknown game costs only p2.
  const Case cases[] = {
      {"game without tuning", Json::array({GameAnswer("g1"), GameAnswer("g2", false)}), "g2", 1, true, {"p1"},
       "Game g2 of tournament t2 is unknown. Participation p2 skipped."},
      {"game not in the catalogue", Json::array({GameAnswer("g1")}), "g9", 1, true, {"p1"},
       "Game g9 of tournament t2 is unknown. Participation p2 skipped."},
      {"room at its size", Json::array({GameAnswer("g1")}), "g1", 3, true, {"p1", "p2"}, nullptr},
      {"room over its size", Json::array({GameAnswer("g1")}), "g1", 4, false, {},
       "Room room-p2 of participation p2 has 4 results for 3 places"},
  };
  // Every row gets its own environment, server and repository, so log counts and caches do not
  // carry over. The repository is declared last and so destroyed first, while the server and
  // environment it uses still exist.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::LoopbackTestEnv env;
    TestSupport::TestHttpServer server;
    MultipassRepoHarness repo(env);
    std::vector<Line> lines;
    // The ids run x0, x1 and so on with scores from 10 up, so a row with 3 results gives x0 to x2
    // scoring 10, 11 and 12. None of them is the player u-7.
    for (uint32_t i = 0; i < c.secondRoomResults; ++i) lines.push_back({"x" + std::to_string(i), 10 + i});
    server.SetFallback(kGames, Ok(c.games));
    server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 5}}, 1000),
                                                ParticipationAnswer("p2", "t2", lines, 2000)})));
    server.SetFallback(kHistory, Ok(Json::array()));
    // Queued answers are handed out in order, so t1's must come first: p1 leads the active list
    // and its tournament is asked for first. Swapping the two lines would give each request the
    // other tournament's answer.
    server.Enqueue(kInfo, Ok(TournamentAnswer("t1", "g1")));
    server.Enqueue(kInfo, Ok(TournamentAnswer("t2", c.secondGame)));

    repo.Start("u-7", server.BaseUrl());
    EXPECT_EQ(repo.WaitInitialized(), c.initializes);
    EXPECT_EQ(repo.ParticipationIds(), c.participations);
    // A refused start-up must offer exactly one retry. A skipped participation must offer none,
    // since the start-up went on.
    EXPECT_EQ(repo.retries.size(), c.initializes ? 0u : 1u);
    if (c.logged) {
      EXPECT_EQ(env.CountContaining(c.logged), 1u) << env.AllText();
    }
    // Only the first row lists two games, and its g2 is the one without tuning, so the catalogue's
    // size is enough to pick that row out.
    if (c.games.size() == 2) {
      EXPECT_EQ(env.CountContaining("Gameplay null in game g2. Game initialize was skiped."), 1u);
    }
  }
}

// The member order matters: repo is built from env, and destruction runs in reverse, so the
// repository goes before the server and the environment. The server answers a queued reply first
// and then the path's fallback, which lets a test script one special answer on top of the
// defaults.
class MultipassTournamentsPmTest : public ::testing::Test {
 protected:
  // The file name ends in the player id given to Start. Both cache paths assume u-7, so a test
  // using them has to start the repository with that id.
  std::filesystem::path TournamentsCache() const { return env.folder() / "multipass_tournaments_cache_u-7"; }
  std::filesystem::path ParticipationsCache() const {
    return env.folder() / "multipass_tournaments_participations_cache_u-7";
  }
  // Games g1 (Blocks); empty lists unless a test says otherwise.
  void ServeDefaults() {
    // The tournament info path gets no default here. A test whose participations or operations
    // need a tournament has to script that answer itself.
    server.SetFallback(kGames, Ok(Json::array({GameAnswer("g1")})));
    server.SetFallback(kActive, Ok(Json::array()));
    server.SetFallback(kHistory, Ok(Json::array()));
    server.SetFallback(kSlice, Ok(Json::array()));
  }

  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  MultipassRepoHarness repo{env};
};

TEST_F(MultipassTournamentsPmTest, FirstStartBuildsTournamentsFromParticipations) {
  ServeDefaults();
  // Three participations share two tournaments: p1 and p3 belong to t1, p2 to t2. That is what
  // separates one info request per tournament from one per participation.
  server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 50}, {"x", 80}}, 1000),
                                              ParticipationAnswer("p2", "t2", {{"x", 10}}, 2000)})));
  server.SetFallback(kHistory, Ok(Json::array({ParticipationAnswer("p3", "t1", {{"u-7", 90}}, 500, State::CLOSE)})));
  server.Enqueue(kInfo, Ok(TournamentAnswer("t1", "g1")));
  server.Enqueue(kInfo, Ok(TournamentAnswer("t2", "g1")));

  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());

  EXPECT_EQ(server.RequestCount(kSlice), 0u);  // nothing known yet: no slice request
  EXPECT_EQ(server.RequestCount(kInfo), 2u);   // one per tournament, not per participation
  EXPECT_EQ(repo.TournamentIds(), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(repo.ParticipationIds(), (std::vector<std::string>{"p1", "p2", "p3"}));
  ASSERT_EQ(repo.games->Count(), 1u);
  EXPECT_EQ((*repo.games)[0]->gameplay.text, R"({"gameDurationSeconds":90})");
  EXPECT_EQ(repo.Tournament("t1")->game, (*repo.games)[0]);

  // Numbers follow arrival, the active list before the history. So p3 gets 3 although its creation
  // time of 500 is the earliest of the three.
  auto p1 = repo.Participation("p1");
  EXPECT_EQ(p1->number, 1u);
  EXPECT_EQ(repo.Participation("p2")->number, 2u);
  EXPECT_EQ(repo.Participation("p3")->number, 3u);
  // The player's 50 stands behind the 80 of x, so the best place is 2.
  EXPECT_EQ(p1->ownBestPlace, 2u);
  // The link back to the tournament is weak and must be locked. It has to lead to the very object
  // held in the dictionary, not to an equal copy.
  EXPECT_EQ(p1->tournament.lock(), repo.Tournament("t1"));
  EXPECT_EQ(repo.Participation("p3")->state->Value(), State::CLOSE);
  EXPECT_EQ(repo.Tournament("t1")->participations->Count(), 2u);
  EXPECT_FALSE(repo.historyUpdate->Value());
  EXPECT_EQ(repo.initializedCount, 1);
  // Start-up alone writes no cache. This has to be checked before the stop below, which does.
  EXPECT_FALSE(std::filesystem::exists(TournamentsCache()));

  repo.Stop();  // disposal writes both caches
  const std::string tournaments = ReadFile(TournamentsCache());
  // Searching backwards from position 0 can only match at the start, so this is a prefix test: t1
  // must be the first entry, with its fields in this order.
  EXPECT_EQ(tournaments.rfind(R"([{"id":"t1","name":"Tournament t1","systemName":"sys_t1","gameId":"g1",)", 0), 0u)
      << tournaments;
  const std::string participations = ReadFile(ParticipationsCache());
  EXPECT_NE(participations.find(R"("id":"p3","tournamentId":"t1")"), std::string::npos) << participations;
  EXPECT_EQ(repo.tournaments->Count(), 0u);  // emptied with the repository
}

TEST_F(MultipassTournamentsPmTest, FailedStartUpClearsAndItsRetryUpdatesGamesById) {
  ServeDefaults();
  // The active list arrives, the history fails: the first try had numbered p1 already.
  server.Enqueue(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 5}}, 1000)})));
  // Only the first history request fails. The retry finds the queue empty and gets the default
  // empty list.
  server.Enqueue(kHistory, ScriptedAnswer::Fail("server_error", "Try later"));
  server.SetFallback(kInfo, Ok(TournamentAnswer("t1", "g1")));
  // Subscribed before the start so that both attempts are counted. The first attempt adds g1 and
  // the retry replaces it, which makes one replacement in total.
  size_t replaced = 0;
  auto sub = repo.games->ObserveReplace()->Subscribe([&](const auto&) { ++replaced; });

  repo.Start("u-7", server.BaseUrl());
  ASSERT_FALSE(repo.WaitInitialized());
  // The games outlive the failed attempt while participations and tournaments are cleared. The
  // retry therefore has to match games by id instead of adding g1 a second time.
  EXPECT_EQ(repo.games->Count(), 1u);
  EXPECT_EQ(repo.initializedCount, 0);
  EXPECT_EQ(repo.participations->Count(), 0u);
  EXPECT_EQ(repo.tournaments->Count(), 0u);
  EXPECT_EQ(env.CountContaining("Try later"), 2u);  // the client's line and the repository's

  // The queued active list was used up by the first attempt. Without this fallback the retry would
  // get the default empty list and p1 would never come back.
  server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 5}}, 1000)})));
  auto firstGame = (*repo.games)[0];
  repo.retries.at(0)();
  ASSERT_TRUE(repo.WaitInitialized());
  EXPECT_EQ(repo.games->Count(), 1u);
  EXPECT_EQ(replaced, 1u);
  EXPECT_EQ((*repo.games)[0], firstGame);  // the same object, updated in place
  EXPECT_EQ(repo.Tournament("t1")->game, firstGame);
  EXPECT_EQ(repo.ParticipationIds(), std::vector<std::string>{"p1"});
  // Numbering starts over with the retry. Had the count survived the failure, p1 would now be 2.
  EXPECT_EQ(repo.Participation("p1")->number, 1u);
  repo.retries.at(0)();  // a stale retry after success starts nothing
  env.Settle();
  // One game list request for each of the two attempts. A third would mean that the stale retry
  // had started another load.
  EXPECT_EQ(server.RequestCount(kGames), 2u);
  sub->Dispose();
}

TEST_F(MultipassTournamentsPmTest, CorruptCachesAreLoggedDeletedAndRefetched) {
  ServeDefaults();
  {
    // The two files break in different ways: this one is valid JSON with text where a number
    // belongs, the next is not JSON at all. Each temporary stream closes at the end of its
    // statement, so the text is on disk before the repository starts.
    std::ofstream(TournamentsCache()) << R"([{"id":"t1","gameId":"g1","maxParticipantCount":"many"}])";
    std::ofstream(ParticipationsCache()) << "{not json";
  }
  server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 5}}, 1000)})));
  server.Enqueue(kInfo, Ok(TournamentAnswer("t1", "g1")));

  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  EXPECT_EQ(env.CountContaining("Exception occurred on load tournaments cache. Cache file corrupted and was be "
                                "deleted. Exception: "),
            1u);
  EXPECT_EQ(env.CountContaining("Exception occurred on load tournaments participations cache. Cache file corrupted"),
            1u);
  // The files are still gone after a successful start-up, so loading deletes them and does not
  // write them anew.
  EXPECT_FALSE(std::filesystem::exists(TournamentsCache()));
  EXPECT_FALSE(std::filesystem::exists(ParticipationsCache()));
  // With nothing restored there are no known tournaments to ask a slice for, so the start-up goes
  // the way of a first run.
  EXPECT_EQ(server.RequestCount(kSlice), 0u);
  EXPECT_EQ(repo.Participation("p1")->tournament.lock(), repo.Tournament("t1"));

  env.runtime.SetPaused(true);  // the pause writes sound caches again
  env.runtime.StepFrame(0);
  EXPECT_NE(ReadFile(ParticipationsCache()).find(R"("id":"p1")"), std::string::npos);
}

TEST_F(MultipassTournamentsPmTest, RestartRestoresCachesRenumbersAndDropsWhatTheSliceLacks) {
  // A first run leaves t1 and t2 (same game type) and three participations in the caches.
  ServeDefaults();
  // The history is deliberately out of creation order: 3000, 1000, 2000. Numbering by arrival and
  // numbering by creation then give different results, and the two runs can be told apart.
  server.SetFallback(kHistory, Ok(Json::array({ParticipationAnswer("p-late", "t2", {{"u-7", 1}}, 3000, State::CLAIMED),
                                               ParticipationAnswer("p-early", "t1", {{"u-7", 2}}, 1000, State::CLAIMED),
                                               ParticipationAnswer("p-mid", "t2", {{"u-7", 3}}, 2000, State::CLAIMED)})));
  // The info for t2 is queued first because p-late, the first entry of the history, belongs to t2.
  // The same order shows up later in the slice request's ids.
  server.Enqueue(kInfo, Ok(TournamentAnswer("t2", "g1")));
  server.Enqueue(kInfo, Ok(TournamentAnswer("t1", "g1")));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  EXPECT_EQ(repo.Participation("p-late")->number, 1u);  // first run: numbered as they came
  // The stop writes the caches, so it must come before the second repository starts.
  repo.Stop();

  // The second run: the server no longer lists the history.
  TestSupport::TestHttpServer restarted;
  restarted.SetFallback(kGames, Ok(Json::array({GameAnswer("g1")})));
  restarted.SetFallback(kHistory, Ok(Json::array()));
  restarted.Enqueue(kSlice, Ok(Json::array({TournamentAnswer("t1", "g1"), TournamentAnswer("t2", "g1")})));
  restarted.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p-new", "t1", {{"u-7", 4}}, 4000)})));
  // Sharing the environment means sharing its folder, which is how this repository finds the
  // caches of the first.
  MultipassRepoHarness second(env);
  // Both dictionaries report into one list, so the order of removals across them can be checked as
  // well as the removals themselves.
  std::vector<std::string> removed;
  auto subT = second.tournaments->ObserveRemove()->Subscribe([&](const auto& e) { removed.push_back(e.Key); });
  auto subP = second.participations->ObserveRemove()->Subscribe([&](const auto& e) { removed.push_back(e.Key); });
  second.Start("u-7", restarted.BaseUrl());
  ASSERT_TRUE(second.WaitInitialized());

  EXPECT_EQ(restarted.RequestCount(kInfo), 0u);  // both came from the cache
  ASSERT_EQ(restarted.RequestCount(kSlice), 1u);
  EXPECT_NE(restarted.Requests(kSlice)[0].body.find(R"("tournament_ids":["t2","t1"])"), std::string::npos)
      << restarted.Requests(kSlice)[0].body;
  // Kept from the cache although the server lists them no more; renumbered by creation,
  // then the new one after them.
  auto early = second.Participation("p-early");
  ASSERT_TRUE(early);
  EXPECT_EQ(early->state->Value(), State::CLAIMED);
  EXPECT_EQ(early->ownBestScore, 2u);
  // The leaderboard place's weak link to its participation has to be set up again on loading. It
  // must point to the restored object itself.
  EXPECT_EQ(early->leaderboardPlaces.at(0).participation.lock(), early);
  // Creation times 1000, 2000 and 3000 become numbers 1, 2 and 3, where arrival had given p-late
  // the 1. The newcomer p-new continues with 4.
  EXPECT_EQ(early->number, 1u);
  EXPECT_EQ(second.Participation("p-mid")->number, 2u);
  EXPECT_EQ(second.Participation("p-late")->number, 3u);
  EXPECT_EQ(second.Participation("p-new")->number, 4u);

  // t2 leaves the next slice: its participations go first, then t2 itself.
  restarted.SetFallback(kSlice, Ok(Json::array({TournamentAnswer("t1", "g1")})));
  second.updateRepository->Notify();
  ASSERT_TRUE(second.WaitUpdated(1));
  // Removing participations before their tournament means that an observer of a removed
  // participation still finds the tournament in its dictionary. Both of t2's participations go,
  // although neither was reported as gone by itself.
  EXPECT_EQ(removed, (std::vector<std::string>{"p-late", "p-mid", "t2"}));
  EXPECT_EQ(second.TournamentIds(), std::vector<std::string>{"t1"});
  EXPECT_EQ(second.ParticipationIds(), (std::vector<std::string>{"p-early", "p-new"}));
  subT->Dispose();
  subP->Dispose();
}

TEST_F(MultipassTournamentsPmTest, RefreshEveryTwoMinutesWhileAllowed) {
  ServeDefaults();
  server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 5}}, 1000)})));
  server.SetFallback(kInfo, Ok(TournamentAnswer("t1", "g1")));
  server.SetFallback(kSlice, Ok(Json::array({TournamentAnswer("t1", "g1")})));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());

  // Stops one second short of the 120 second interval, so the next single second is the one that
  // triggers the refresh.
  repo.Advance(119);
  EXPECT_EQ(server.RequestCount(kSlice), 0u);
  repo.Advance(1);
  ASSERT_TRUE(repo.WaitUpdated(1));
  EXPECT_EQ(server.RequestCount(kSlice), 1u);
  // One active list request from the start-up and one from the refresh.
  EXPECT_EQ(server.RequestCount(kActive), 2u);
  EXPECT_EQ(server.RequestCount(kHistory), 1u);  // the history is fetched at start-up only

  // A game runs: no refresh however long it takes...
  repo.updateOverTime->SetValue(false);
  // 300 seconds would hold two full intervals, so an unchanged count shows that refreshes are held
  // back and not merely late.
  repo.Advance(300);
  EXPECT_EQ(server.RequestCount(kSlice), 1u);
  // ...but a completed operation arms the timer again.
  server.SetFallback(kParticipationInfo, Ok(ParticipationAnswer("p1", "t1", {{"u-7", 9}}, 1000)));
  // The flag is still false here. The refresh 120 seconds after this operation comes from the
  // operation arming the timer, not from permission being given back.
  auto op = repo.Send(*repo.participationCommand, CreateOrUpdateMultipassTournamentParticipationContext{"p1"});
  ASSERT_TRUE(env.PumpUntil([&] { return op->IsSettled(); }));
  repo.Advance(120);
  EXPECT_EQ(server.RequestCount(kSlice), 2u);

  // A failed refresh is logged and tried again two minutes later.
  server.Enqueue(kSlice, ScriptedAnswer::Fail("down", "Slice unavailable"));
  repo.updateOverTime->SetValue(true);
  repo.Advance(120);
  EXPECT_EQ(server.RequestCount(kSlice), 3u);
  // The failure text appears twice, as in the failed start-up: once from the client and once from
  // the repository.
  EXPECT_EQ(env.CountContaining("Slice unavailable"), 2u);
  repo.Advance(120);
  // The fourth request comes one interval after the failed third, so a failure does not stop the
  // timer.
  EXPECT_EQ(server.RequestCount(kSlice), 4u);

  // An explicit request refreshes at once.
  repo.updateRepository->Notify();
  env.Settle();
  EXPECT_EQ(server.RequestCount(kSlice), 5u);
}

// A room that closes drops out of the active list: the refresh asks for each open one it
// no longer lists, by itself; one that cannot be read stays open and is asked again.
TEST_F(MultipassTournamentsPmTest, RefreshFollowsOpenParticipationsThatLeaveTheActiveList) {
  ServeDefaults();
  server.SetFallback(kInfo, Ok(TournamentAnswer("t1", "g1")));
  server.SetFallback(kSlice, Ok(Json::array({TournamentAnswer("t1", "g1")})));
  // Queued for the start-up alone. The fallback set further down serves the refreshes, which is
  // how p1 and p2 drop off the list between the two.
  server.Enqueue(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"u-7", 5}}, 1000),
                                          ParticipationAnswer("p2", "t1", {{"u-7", 6}}, 2000),
                                          ParticipationAnswer("p3", "t1", {{"u-7", 7}}, 3000)})));
  // p0 is never on the active list but is closed from the outset. The refresh must not ask about
  // it, so it guards against asking for everything that is unlisted.
  server.SetFallback(kHistory, Ok(Json::array({ParticipationAnswer("p0", "t1", {{"u-7", 4}}, 500, State::CLOSE)})));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  EXPECT_EQ(server.RequestCount(kParticipationInfo), 0u) << "the start-up reads the history instead";

  // p1's and p2's rooms closed; p3 still runs.
  server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p3", "t1", {{"u-7", 7}}, 3000)})));
  // The answers are queued in the order the refresh asks: p1 first, then p2.
  server.Enqueue(kParticipationInfo, Ok(ParticipationAnswer("p1", "t1", {{"u-7", 5}, {"x", 3}}, 1000, State::CLOSE)));
  server.Enqueue(kParticipationInfo, ScriptedAnswer::Fail("down", "Participation unavailable"));
  repo.Advance(120);
  ASSERT_TRUE(repo.WaitUpdated(1));
  // Of the four participations only p1 and p2 are asked for: p3 is still listed and p0 is not
  // open. The update was signalled although p2's read failed, so one unreadable participation does
  // not fail the refresh.
  EXPECT_EQ(server.RequestCount(kParticipationInfo), 2u);
  EXPECT_EQ(repo.Participation("p1")->state->Value(), State::CLOSE);
  // The closing answer brought a second result. A count of 2 shows that the whole answer was
  // applied and not only the new state.
  EXPECT_EQ(repo.Participation("p1")->participantCount, 2);
  EXPECT_EQ(repo.Participation("p2")->state->Value(), State::OPEN);
  EXPECT_EQ(repo.Participation("p3")->state->Value(), State::OPEN);
  EXPECT_EQ(env.CountContaining("Participation p2 left the active list and could not be read"), 1u) << env.AllText();

  server.Enqueue(kParticipationInfo, Ok(ParticipationAnswer("p2", "t1", {{"u-7", 6}}, 2000, State::CLAIMED)));
  repo.Advance(120);
  ASSERT_TRUE(repo.WaitUpdated(2));
  // Two requests from the first refresh plus one now. p1 is closed since then and is not asked for
  // again.
  EXPECT_EQ(server.RequestCount(kParticipationInfo), 3u) << "only p2 was still open and unlisted";
  EXPECT_EQ(repo.Participation("p2")->state->Value(), State::CLAIMED);
}

TEST_F(MultipassTournamentsPmTest, OperationsAnswerTheirSenderAndSignalUpdates) {
  ServeDefaults();
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());

  // This loads t1, which the participation further down relies on. Without it that operation would
  // first have to fetch the tournament and could not settle at once.
  server.Enqueue(kInfo, Ok(TournamentAnswer("t1", "g1")));
  auto tournamentOp = repo.Send(*repo.tournamentCommand, CreateOrUpdateMultipassTournamentContext{"t1"});
  ASSERT_TRUE(env.PumpUntil([&] { return tournamentOp->IsSettled(); }));
  MultipassTournamentDataPtr tournament;
  // The subscription comes after the operation has settled and still receives the value at once,
  // so a sender that subscribes late misses nothing.
  auto sub = tournamentOp->Subscribe([&](const MultipassTournamentDataPtr& t) { tournament = t; });
  EXPECT_EQ(tournament, repo.Tournament("t1"));
  EXPECT_EQ(repo.updatedCount, 1);

  // Parses the scripted JSON with snake case settings into the response type, which gives the
  // command a ready answer without a request to the server.
  auto answer = std::make_shared<Networking::MultipassTournamentParticipationResponseData>(
      Vornek::Framework::Serialization::JsonConverter::DeserializeFromJson<
          Networking::MultipassTournamentParticipationResponseData>(
          ParticipationAnswer("p1", "t1", {{"u-7", 70}}, 1000, State::CLOSE).dump(),
          Vornek::Framework::Serialization::JsonSettings::SnakeCaseSerializerSettings()));
  auto fromAnswer = repo.Send(*repo.fromResponseCommand, CreateOrUpdateMultipassTournamentParticipationFromResponseContext{answer});
  EXPECT_TRUE(fromAnswer->IsSettled());  // nothing to fetch: answered at once
  EXPECT_EQ(repo.Participation("p1")->ownBestScore, 70u);
  EXPECT_EQ(repo.Participation("p1")->state->Value(), State::CLOSE);
  EXPECT_EQ(repo.updatedCount, 2);

  // A failure goes to the sender only.
  server.Enqueue(kParticipationInfo, ScriptedAnswer::Fail("not_found", "No such participation"));
  auto failing = repo.Send(*repo.participationCommand, CreateOrUpdateMultipassTournamentParticipationContext{"p9"});
  ASSERT_TRUE(env.PumpUntil([&] { return failing->IsSettled(); }));
  std::string error;
  // The error is replayed to a late subscriber just as a value is. The empty first handler is
  // there because the error handler is the second argument.
  auto subError = failing->Subscribe([](const auto&) {}, [&](std::exception_ptr e) { error = Debug::ExceptionText(e); });
  EXPECT_NE(error.find("No such participation"), std::string::npos) << error;
  // Still 2 after the failure: an operation that changed nothing must not signal an update.
  EXPECT_EQ(repo.updatedCount, 2);
  sub->Dispose();
  subError->Dispose();
}

TEST_F(MultipassTournamentsPmTest, CachesSurviveAStartUpThatFails) {
  {
    std::ofstream(TournamentsCache()) << "[]";
    // The entry holds nothing but an id, so any rewrite by the repository would be likely to
    // change the text and show up in the comparison at the end.
    std::ofstream(ParticipationsCache()) << R"([{"id":"kept"}])";
  }
  server.SetFallback(kGames, ScriptedAnswer::Fail("down", "Games unavailable"));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_FALSE(repo.WaitInitialized());
  // A pause and a stop are the two occasions on which the caches are written. After a failed
  // start-up neither may write, or the cleared repository would replace the player's stored
  // participations.
  env.runtime.SetPaused(true);
  env.runtime.StepFrame(0);
  repo.Stop();
  EXPECT_EQ(ReadFile(ParticipationsCache()), R"([{"id":"kept"}])");
}

TEST_F(MultipassTournamentsPmTest, WithoutPlayerIdNoCacheIsReadOrWritten) {
  ServeDefaults();
  server.SetFallback(kActive, Ok(Json::array({ParticipationAnswer("p1", "t1", {{"", 5}}, 1000)})));
  server.Enqueue(kInfo, Ok(TournamentAnswer("t1", "g1")));
  { std::ofstream(env.folder() / "multipass_tournaments_cache_") << "[garbage"; }
  repo.Start("", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  EXPECT_EQ(repo.ParticipationIds(), std::vector<std::string>{"p1"});
  repo.Stop();
  // The garbage detects both reading and writing. A load would have deleted the file as corrupt,
  // and a write would have replaced its text.
  EXPECT_EQ(ReadFile(env.folder() / "multipass_tournaments_cache_"), "[garbage");
  // The participations file was never planted, so its absence shows that the stop did not write
  // one, even though p1 was loaded.
  EXPECT_FALSE(std::filesystem::exists(env.folder() / "multipass_tournaments_participations_cache_"));
}

}  // namespace
}  // namespace MultipassTests
