// The leaderboard repository against a scripted loopback backend: the first load with its
// paging and rating chunks, what later updates keep, change and remove, the timer's due
// times, a failed start-up and its retry, a failed update, corrupt caches, the cache
// restart, the prediction after a game and the request for more rows.
#include <gtest/gtest.h>

#include <fstream>

#include "LeaderboardsRepoHarness.h"
#include "support/TestHttpServer.h"

namespace LeaderboardTests {
namespace {

using TestSupport::ScriptedAnswer;

// A scripted server answers the list, the periods and the ratings, and the harness starts a
// repository on it and counts its signals. Queued answers are used up first, in the order of the
// requests, and the fallback serves all later ones; many tests rest on this order, as leagues are
// asked about in the order of the list. Time moves only when a test advances it, which lets the
// timer be checked to the second. The cache files lie in the environment's folder, so a second
// repository on the same environment finds what the first one left. Most checks look at the store
// of participations, the request counts and the log.
ScriptedAnswer Ok(const Json& result) { return ScriptedAnswer::Ok(result.dump()); }

const char* kList = "leaderboard/list";
const char* kResult = "leaderboard/result";
const char* kRating = "leaderboard/rating";

// A missing file reads as an empty string, so a search in the result fails with a clear check and
// not with an exception.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

Json Body(const TestSupport::RecordedRequest& request) { return Json::parse(request.body); }

// Sets up one environment, server and repository per test. env stands before repo because the
// harness is built on a reference to it.
class LeaderboardsPmTest : public ::testing::Test {
 protected:
  // Each player has files of his own: for u-7 this one is leaderboards_cache_u-7.
  std::filesystem::path DefinitionsCache(const std::string& player = "u-7") const {
    return env.folder() / ("leaderboards_cache_" + player);
  }
  std::filesystem::path ParticipationsCache(const std::string& player = "u-7") const {
    return env.folder() / ("leaderboards_participations_cache_" + player);
  }
  // L1 (game score, best score) with one running period of the player, who is 2nd of 3.
  void ServeOneRunningPeriod(int64_t endsIn = 1800) {
    // Both times hang on the clock at the moment of the call. A negative endsIn gives a period
    // whose end has passed while the server still reports it as running.
    start = NowSeconds() - 600;
    end = NowSeconds() + endsIn;
    server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1")})));
    // State 0 is a running period and 3 the number of tries. Set as fallbacks, the three answers
    // also serve every later update for which a test queues nothing else.
    server.SetFallback(kResult, Ok(Json::array({UserState(start, end, 0, 3)})));
    server.SetFallback(kRating, Ok(Rows({{"a", 900}, {"u-7", 700}, {"b", 500}})));
  }
  // Gives the real id only after ServeOneRunningPeriod; before that, start is still 0.
  std::string Id() const { return "L1_" + std::to_string(start); }

  TestSupport::LoopbackTestEnv env;
  TestSupport::TestHttpServer server;
  LeaderboardsRepoHarness repo{env};
  int64_t start = 0;
  int64_t end = 0;
};

TEST_F(LeaderboardsPmTest, FirstLoadBuildsParticipationsWithTheirRatings) {
  ServeOneRunningPeriod();
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());

  EXPECT_EQ(Body(server.Requests(kList).at(0)), Json::parse(R"({"id":"u-7","token":"tok"})"));
  // The first page starts at skip 0 and asks for 255 periods; one came back, so no second page is
  // needed.
  EXPECT_EQ(Body(server.Requests(kResult).at(0)),
            Json::parse(R"({"id":"u-7","token":"tok","lb_id":"L1","cnt":255,"skip":0})"));
  ASSERT_EQ(server.RequestCount(kRating), 1u);  // 3 rows: fewer than the chunk
  EXPECT_EQ(Body(server.Requests(kRating).at(0)), Json({{"id", "u-7"},
                                                        {"token", "tok"},
                                                        {"lb_id", "L1"},
                                                        {"start_unix_time", start},
                                                        {"from_place", 0},
                                                        {"to_place", 255}}));

  ASSERT_EQ(repo.Ids(), std::vector<std::string>{Id()});
  auto p = repo.Participation(Id());
  EXPECT_EQ(p->state->Value(), State::IN_PROGRESS);
  EXPECT_EQ(p->tryCount, 3u);
  EXPECT_EQ(Vornek::Framework::ToUnixSeconds(p->finishTime), end);
  EXPECT_EQ(p->ownPlace->Value(), 2u);
  EXPECT_EQ(p->ownScore, 700u);
  // The player's reward follows from his place: second place earns 2 tokens, while the 3 tickets
  // belong to the first row.
  EXPECT_DOUBLE_EQ(p->ownReward->Value().tokens, 2);
  ASSERT_EQ(p->placements->Value().size(), 3u);
  EXPECT_EQ(p->placements->Value()[0].reward.tickets, 3u);
  EXPECT_TRUE(p->placements->Value()[1].user.isOwn);
  auto leaderboard = repo.pm->Leaderboard("L1");
  ASSERT_TRUE(leaderboard);
  EXPECT_EQ(leaderboard->totalReward.tickets, 3u);
  // The total counts each band once for every place it covers: two places at 2 tokens and seven at
  // 0.5 make 4 + 3.5 = 7.5.
  EXPECT_DOUBLE_EQ(leaderboard->totalReward.tokens, 2 * 2 + 7 * 0.5);
  // The first load gives the readiness signal only; it does not count as an update.
  EXPECT_EQ(repo.initializedCount, 1);
  EXPECT_EQ(repo.updatedCount, 0);
}

TEST_F(LeaderboardsPmTest, PagesOfPeriodsAndChunksOfRows) {
  const int64_t base = NowSeconds() - 100000;
  Json full = Json::array();
  for (int i = 0; i < 255; ++i) full.push_back(UserState(base + i, base + i + 1, 2));  // claimed: no rating kept
  server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1")})));
  server.Enqueue(kResult, Ok(full));
  // The first page was full with 255 periods, so a second one is asked for, and this short page
  // ends the paging.
  server.Enqueue(kResult, Ok(Json::array({UserState(NowSeconds(), NowSeconds() + 60, 0)})));
  server.SetFallback(kRating, Ok(Json::array()));
  std::vector<std::pair<std::string, uint32_t>> many;
  // The scores fall from 10000 to 9746, all above the player's 5, so he must come last.
  for (int i = 0; i < 255; ++i) many.push_back({"x" + std::to_string(i), 10000u - i});
  // The last participation's rating: a full chunk, then a short one.
  for (int i = 0; i < 255; ++i) server.Enqueue(kRating, Ok(Json::array()));
  // The 255 empty answers queued before this go to the claimed periods, which are asked about once
  // each. This full chunk answers request 256 and makes the repository ask for one more.
  server.Enqueue(kRating, Ok(Rows(many)));
  server.Enqueue(kRating, Ok(Rows({{"u-7", 5}})));

  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  ASSERT_EQ(server.RequestCount(kResult), 2u);
  EXPECT_EQ(Body(server.Requests(kResult)[1])["skip"], 255);
  EXPECT_EQ(repo.participations->Count(), 256u);
  const auto ratings = server.Requests(kRating);
  // 255 claimed periods with one request each and two for the last period make 257, so index 256
  // is the second chunk.
  ASSERT_EQ(ratings.size(), 257u);
  EXPECT_EQ(Body(ratings[256])["from_place"], 255);
  EXPECT_EQ(Body(ratings[256])["to_place"], 510);
  // The id matches only if the clock still shows the second at which the period was queued above.
  auto last = repo.Participation("L1_" + std::to_string(NowSeconds()));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->placements->Value().size(), 256u);
  // Places run on across chunks: 255 rows before him and his own, the first of the second chunk,
  // make 256.
  EXPECT_EQ(last->ownPlace->Value(), 256u);
  EXPECT_EQ(repo.Participation("L1_" + std::to_string(base))->state->Value(), State::CLOSED);
}

TEST_F(LeaderboardsPmTest, AServerIgnoringSkipDoesNotPageForever) {
  const int64_t base = NowSeconds() - 100000;
  Json full = Json::array();
  for (int i = 0; i < 255; ++i) full.push_back(UserState(base + i, base + i + 1, 2));
  server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1")})));
  server.SetFallback(kResult, Ok(full));  // the same full page whatever the skip
  server.SetFallback(kRating, Ok(Json::array()));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  // The second page brings no id that is new, and that ends the paging. A check for a short page
  // alone would never stop here.
  EXPECT_EQ(server.RequestCount(kResult), 2u);
  EXPECT_EQ(repo.participations->Count(), 255u);
  EXPECT_EQ(env.CountContaining("Leaderboard L1 answered a full page of periods already seen at skip 255"), 1u)
      << env.AllText();
}

TEST_F(LeaderboardsPmTest, UpdatesKeepChangeAndRemove) {
  start = NowSeconds() - 600;
  // Ids join league and start. The finished period starts an hour earlier and ends exactly when
  // the running one begins.
  const std::string running = "L1_" + std::to_string(start);
  const std::string finished = "L1_" + std::to_string(start - 3600);
  const std::string other = "L2_" + std::to_string(start);
  server.SetFallback(kRating, Ok(Rows({{"u-7", 100}})));
  server.Enqueue(kList, Ok(Json::array({LeaderboardAnswer("L1"), LeaderboardAnswer("L2", 1, false, 0)})));
  // The first queued answer goes to L1 and has two periods; the next one goes to L2.
  server.Enqueue(kResult, Ok(Json::array({UserState(start, start + 3600, 0), UserState(start - 3600, start, 1)})));
  server.Enqueue(kResult, Ok(Json::array({UserState(start, start + 3600, 0)})));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  ASSERT_EQ(repo.Ids(), (std::vector<std::string>{running, finished, other}));
  // Taken after the first load, so the checks below count only the ratings that the updates ask
  // for.
  const size_t ratingsBefore = server.RequestCount(kRating);

  std::vector<std::string> events;
  std::vector<::Rx::DisposablePtr> subs;
  // Subscribed after the first load, so only what the updates do is written down.
  subs.push_back(
      repo.participations->ObserveRemove()->Subscribe([&](const auto& e) { events.push_back("-" + e.Key); }));
  subs.push_back(
      repo.participations->ObserveReplace()->Subscribe([&](const auto& e) { events.push_back("=" + e.Key); }));

  // The server changes both definitions' bands, drops L2 and the finished period, and ranks
  // the running one.
  Json changed = LeaderboardAnswer("L1", 0, true, 2);
  changed["rewards"] = Json::array({{{"ticket", 50}, {"token", 0}, {"low_place", 0}}});
  changed["name"] = "Renamed";
  changed["game_id"] = "ufo";
  server.Enqueue(kList, Ok(Json::array({changed})));
  // The same period comes back with state 1, finished and ranked, while the earlier one is missing
  // from the answer.
  server.Enqueue(kResult, Ok(Json::array({UserState(start, start + 3600, 1)})));
  // The pointer is kept so that the entry can still be looked at once the store has dropped it.
  auto removed = repo.Participation(finished);
  repo.updateRepository->Notify();
  ASSERT_TRUE(repo.WaitUpdated(1));

  // The changed period is replaced before the missing one is removed. L2's period causes no event,
  // as its league is no longer in the list and its periods are not asked for.
  EXPECT_EQ(events, (std::vector<std::string>{"=" + running, "-" + finished}));
  // Removal also disposes the state property, so whoever still holds the entry gets no further
  // changes from it.
  EXPECT_TRUE(removed->state->IsDisposed());
  // A running league keeps what it offered; only its game and state follow the server.
  auto l1 = repo.pm->Leaderboard("L1");
  EXPECT_EQ(l1->name, "League L1");
  EXPECT_EQ(l1->placementsRewards.size(), 3u);
  EXPECT_EQ(l1->gameId, "ufo");
  EXPECT_FALSE(repo.pm->Leaderboard("L2"));
  EXPECT_TRUE(repo.Participation(other));  // stays until the next start
  EXPECT_EQ(repo.Participation(running)->state->Value(), State::COMPLETED);
  EXPECT_EQ(server.RequestCount(kRating), ratingsBefore + 1);  // re-rated while it was running

  // Once finished locally a period is not re-rated any more; an edited league takes new bands.
  Json edited = LeaderboardAnswer("L3", 0, true, 0);
  server.Enqueue(kList, Ok(Json::array({changed, edited})));
  // The first answer is for L1 and the empty one after it for L3, which therefore has no period of
  // its own.
  server.Enqueue(kResult, Ok(Json::array({UserState(start, start + 3600, 1)})));
  server.Enqueue(kResult, Ok(Json::array()));
  repo.updateRepository->Notify();
  ASSERT_TRUE(repo.WaitUpdated(2));
  EXPECT_EQ(server.RequestCount(kRating), ratingsBefore + 1);
  // With no running period in L3, nothing holds the old bands in place, and the next update takes
  // these.
  edited["rewards"] = Json::array({{{"ticket", 9}, {"token", 0}, {"low_place", 4}}});
  server.Enqueue(kList, Ok(Json::array({changed, edited})));
  server.SetFallback(kResult, Ok(Json::array()));
  repo.updateRepository->Notify();
  ASSERT_TRUE(repo.WaitUpdated(3));
  // low_place 4 covers the places 0 to 4, so the total is 5 times 9 tickets, 45.
  EXPECT_EQ(repo.pm->Leaderboard("L3")->totalReward.tickets, 45u);
  for (auto& sub : subs) sub->Dispose();
}

// The expected delay is the smaller of 180 seconds and ten seconds past the end of a running
// period: an end in 30 seconds gives 40, an end in an hour would give 3610 and so stays at 180.
TEST(LeaderboardsPmTimer, DueAtThreeMinutesOrJustAfterARunningPeriodEnds) {
  struct Case {
    const char* name;
    bool running;
    int64_t endsIn;
    int dueAfter;
  };
  const Case cases[] = {
      {"nothing running", false, 0, 180},
      {"a period ending in 30 s", true, 30, 40},
      {"a period ending in an hour", true, 3600, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so that neither the clock nor cache files carry over to the next.
    TestSupport::LoopbackTestEnv env;
    TestSupport::TestHttpServer server;
    LeaderboardsRepoHarness repo(env);
    const int64_t start = NowSeconds() - 10;
    server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1")})));
    server.SetFallback(kResult, Ok(Json::array({UserState(start, NowSeconds() + c.endsIn, c.running ? 0 : 2)})));
    server.SetFallback(kRating, Ok(Json::array()));
    repo.Start("u-7", server.BaseUrl());
    ASSERT_TRUE(repo.WaitInitialized());
    // Stops one second short of the due time, then adds that second: together the two checks pin
    // the delay exactly.
    repo.Advance(c.dueAfter - 1);
    EXPECT_EQ(repo.updatedCount, 0);
    repo.Advance(1);
    EXPECT_TRUE(repo.WaitUpdated(1));
    // One list request for the first load and one for the update that was due.
    EXPECT_EQ(server.RequestCount(kList), 2u);
  }
}

TEST_F(LeaderboardsPmTest, APeriodStillRunningPastItsEndIsAskedAboutEveryTenSecondsNotEveryFrame) {
  ServeOneRunningPeriod(-60);  // ended a minute ago, the server has not ranked it yet
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  // Nine seconds in steps of one pass without a request, and the tenth brings it. Without a
  // minimum wait, the end already passed would make an update due at every frame.
  for (int frame = 0; frame < 9; ++frame) repo.Advance(1);
  EXPECT_EQ(server.RequestCount(kList), 1u);
  repo.Advance(1);
  ASSERT_TRUE(repo.WaitUpdated(1));
  // The wait starts again after the answer, so five more seconds bring nothing.
  repo.Advance(5);
  EXPECT_EQ(server.RequestCount(kList), 2u);
}

TEST_F(LeaderboardsPmTest, TimerStopsWhileUpdatesAreNotAllowedAndAnUpdateRequestIsIgnoredWhileOneRuns) {
  ServeOneRunningPeriod();
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  repo.updateOverTime->SetValue(false);
  // 400 seconds hold more than two of the timer's 180 second intervals, so a timer still running
  // would have asked by now.
  repo.Advance(400, 20);
  EXPECT_EQ(server.RequestCount(kList), 1u);
  repo.updateOverTime->SetValue(true);
  repo.updateRepository->Notify();
  repo.updateRepository->Notify();  // while the first waits for the server
  ASSERT_TRUE(repo.WaitUpdated(1));
  env.Settle();
  // One list request from the start and one from the two notifications: the second is dropped and
  // not kept for later.
  EXPECT_EQ(server.RequestCount(kList), 2u);
  EXPECT_EQ(repo.updatedCount, 1);
}

TEST_F(LeaderboardsPmTest, FailedStartUpEmptiesTheStoresAndRetriesFromTheNoInternetScreen) {
  ServeOneRunningPeriod();
  // The rating answer is malformed: a row without its fields' types.
  server.Enqueue(kRating, ScriptedAnswer::Ok(R"([{"prof_id":"a","score":"lots"}])"));
  repo.Start("u-7", server.BaseUrl());
  EXPECT_FALSE(repo.WaitInitialized());
  ASSERT_EQ(repo.retries.size(), 1u);
  // List and periods had arrived before the rating failed, and both stores are emptied again, so
  // the retry begins from nothing.
  EXPECT_EQ(repo.participations->Count(), 0u);
  EXPECT_FALSE(repo.pm->Leaderboard("L1"));
  EXPECT_GE(env.CountContaining("score"), 1u) << env.AllText();
  // A pause meanwhile writes no empty caches over the last run's.
  env.runtime.SetPaused(true);
  // A frame has to pass while paused, so that anything tied to the pause gets its turn.
  env.runtime.StepFrame(0);
  env.runtime.SetPaused(false);
  EXPECT_FALSE(std::filesystem::exists(ParticipationsCache()));

  repo.retries[0]();
  repo.retries[0]();  // a stale second screen's retry starts nothing more
  ASSERT_TRUE(repo.WaitInitialized());
  // One request from the failed start and one from the retry; the second call of the same function
  // added none.
  EXPECT_EQ(server.RequestCount(kList), 2u);
  EXPECT_EQ(repo.Ids(), std::vector<std::string>{Id()});
}

TEST_F(LeaderboardsPmTest, FailedUpdateIsLoggedAndTriedAgainWithTheTimer) {
  ServeOneRunningPeriod();
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  // Queued once, so this update alone fails and the next one gets the usual answers.
  server.Enqueue(kList, ScriptedAnswer::Fail("internal_error", "database is down"));
  repo.updateRepository->Notify();
  env.Settle();
  EXPECT_EQ(repo.updatedCount, 0);
  EXPECT_EQ(repo.retries.size(), 0u);  // no screen for a refresh
  EXPECT_GE(env.CountContaining("database is down"), 1u) << env.AllText();
  // A failed update leaves the loaded periods as they were, unlike a failed start, which empties
  // the store.
  EXPECT_EQ(repo.Ids(), std::vector<std::string>{Id()});
  // After the failure the timer goes on, and the next try comes within its usual 180 seconds.
  repo.Advance(180, 20);
  EXPECT_TRUE(repo.WaitUpdated(1));
}

TEST(LeaderboardsPmCaches, CorruptCachesAreLoggedDeletedAndTheStartGoesOn) {
  struct Case {
    const char* name;
    std::string definitions;
    std::string participations;
    // The log is searched for this text letter by letter, so its wording has to change together
    // with the code that writes it.
    const char* logged;
  };
  // One file is bad in each case and the other is valid but empty, which shows that the two are
  // read and deleted independently.
  const Case cases[] = {
      {"definitions not JSON", "{not json", "[]",
       "Exception occurred on load leaderboards cache. Cache file corrupted and was be deleted. Exception: "},
      {"participations of the wrong shape", "{}", R"({"id":5})",
       "Exception occurred on load leaderboards participations cache. Cache file corrupted and was be deleted. "
       "Exception: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::LoopbackTestEnv env;
    TestSupport::TestHttpServer server;
    LeaderboardsRepoHarness repo(env);
    // Both files must be there before Start, which reads them for this player id.
    WriteFile(env.folder() / "leaderboards_cache_u-7", c.definitions);
    WriteFile(env.folder() / "leaderboards_participations_cache_u-7", c.participations);
    server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1")})));
    server.SetFallback(kResult, Ok(Json::array({UserState(NowSeconds(), NowSeconds() + 60, 0)})));
    server.SetFallback(kRating, Ok(Json::array()));
    repo.Start("u-7", server.BaseUrl());
    ASSERT_TRUE(repo.WaitInitialized());
    EXPECT_EQ(env.CountContaining(c.logged), 1u) << env.AllText();
    EXPECT_EQ(repo.participations->Count(), 1u);
    // The case with definitions other than "{}" is the one where that file is broken. The broken
    // file must be gone and the valid one still there.
    const bool definitionsBad = c.definitions != "{}";
    EXPECT_EQ(std::filesystem::exists(env.folder() / "leaderboards_cache_u-7"), !definitionsBad);
    EXPECT_EQ(std::filesystem::exists(env.folder() / "leaderboards_participations_cache_u-7"), definitionsBad);
  }
}

TEST_F(LeaderboardsPmTest, RestartFromTheCachesKeepsAFinishedPeriodsRating) {
  start = NowSeconds() - 7200;
  server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1"), LeaderboardAnswer("L9")})));
  server.SetFallback(kResult, Ok(Json::array({UserState(start, start + 3600, 1)})));
  // The two queued answers go to L1, finished, and to L9, still running. The fallback above stays
  // unused until the second start.
  server.Enqueue(kResult, Ok(Json::array({UserState(start, start + 3600, 1)})));
  server.Enqueue(kResult, Ok(Json::array({UserState(start, start + 3600, 0)})));  // L9
  server.SetFallback(kRating, Ok(Rows({{"a", 900}, {"u-7", 700}})));
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  // Stopping writes the caches and empties the store, which is why both files are read only after
  // it.
  repo.Stop();
  const std::string cached = ReadFile(ParticipationsCache());
  // A cached period names its league by id only; the definitions lie in the other file under that
  // id, and the next start has to join the two.
  EXPECT_NE(cached.find(R"("leaderboardId":"L1")"), std::string::npos) << cached;
  EXPECT_NE(ReadFile(DefinitionsCache()).find(R"("L1":{"id":"L1")"), std::string::npos);
  EXPECT_EQ(repo.participations->Count(), 0u);  // disposal empties the store

  // Next start: L9 is gone from the list, so its cached period is skipped; L1's is not
  // re-rated, its cached rating stays.
  server.SetFallback(kList, Ok(Json::array({LeaderboardAnswer("L1")})));
  const size_t ratings = server.RequestCount(kRating);
  // A new repository on the same environment sees the same folder, so the files are all it has
  // from the first run.
  LeaderboardsRepoHarness second(env);
  second.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(second.WaitInitialized());
  EXPECT_EQ(server.RequestCount(kRating), ratings);
  ASSERT_EQ(second.Ids(), std::vector<std::string>{"L1_" + std::to_string(start)});
  auto p = second.Participation("L1_" + std::to_string(start));
  EXPECT_EQ(p->ownPlace->Value(), 2u);
  EXPECT_EQ(p->placements->Value().size(), 2u);
  // The link from a row back to its period is weak and has to be set again after reading from the
  // file; otherwise lock would give null here.
  EXPECT_EQ(p->placements->Value()[0].participation.lock(), p);
}

TEST_F(LeaderboardsPmTest, AnEmptyPlayerIdNamesTheCachesWithNothingAfterTheStem) {
  ServeOneRunningPeriod();
  repo.Start("", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  // The files are looked for only after Stop, which saves them.
  repo.Stop();
  EXPECT_TRUE(std::filesystem::exists(env.folder() / "leaderboards_participations_cache_"));
  EXPECT_TRUE(std::filesystem::exists(env.folder() / "leaderboards_cache_"));
}

TEST_F(LeaderboardsPmTest, PredictionAfterAGameAndMoreRowsOnRequest) {
  ServeOneRunningPeriod();
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  auto p = repo.Participation(Id());
  int placementsNotified = 0;
  int replaced = 0;
  std::vector<::Rx::DisposablePtr> subs;
  // A subscription first delivers the current value; Skip(1) drops it, so the counter shows only
  // changes made after this point.
  subs.push_back(p->placements->Skip(1)->Subscribe([&](const auto&) { ++placementsNotified; }));
  subs.push_back(repo.participations->ObserveReplace()->Subscribe([&](const auto&) { ++replaced; }));
  auto blocks = std::make_shared<Vornek::Quintar::Data::GameData>();
  blocks->id = "blocks";
  auto ufo = std::make_shared<Vornek::Quintar::Data::GameData>();
  ufo->id = "ufo";

  repo.gameScore->Notify(ufo, 5000);  // a game no league counts
  repo.gameScore->Notify(blocks, 0);  // a zero
  repo.medals->Notify(blocks, 5000);  // a medals result on a game-score league
  // None of the three results touches the league: no rows are published and the store sees no
  // replacement.
  EXPECT_EQ(placementsNotified, 0);
  EXPECT_EQ(replaced, 0);

  repo.gameScore->Notify(blocks, 600);  // best score: 700 stays
  // A score below the best changes no place, yet the rows are still published once and the entry
  // is stored once again.
  EXPECT_EQ(placementsNotified, 1);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(p->ownPlace->Value(), 2u);

  // 950 passes the leader's 900, so the own row moves from second to first, and place and reward
  // move with it.
  repo.gameScore->Notify(blocks, 950);
  EXPECT_EQ(p->placements->Value()[0].user.id, "u-7");
  EXPECT_EQ(p->placements->Value()[0].user.score, 950u);
  EXPECT_EQ(p->ownPlace->Value(), 1u);  // follows the own row
  EXPECT_EQ(p->ownReward->Value().tickets, 3u);
  EXPECT_EQ(replaced, 2);

  const size_t ratings = server.RequestCount(kRating);
  repo.moreRows->Execute(p);
  env.Settle();
  // Three rows came back where 53 were asked for, so no second chunk is requested.
  ASSERT_EQ(server.RequestCount(kRating), ratings + 1);
  EXPECT_EQ(Body(server.Requests(kRating).back())["to_place"], 53);  // 3 rows + 50
  EXPECT_EQ(p->placements->Value()[1].user.id, "u-7");               // the server's rating again
  // The callbacks count into locals by reference, so they are released before the test returns.
  for (auto& sub : subs) sub->Dispose();
}

TEST_F(LeaderboardsPmTest, AnEndedPeriodIsNotPredicted) {
  ServeOneRunningPeriod(1);
  repo.Start("u-7", server.BaseUrl());
  ASSERT_TRUE(repo.WaitInitialized());
  // With the timer off, the passing of the end brings no update from the server that could change
  // the rows.
  repo.updateOverTime->SetValue(false);
  repo.Advance(2);
  auto p = repo.Participation(Id());
  auto blocks = std::make_shared<Vornek::Quintar::Data::GameData>();
  blocks->id = "blocks";
  // The period ended a second ago. 5000 would easily beat the leader's 900, so an unchanged second
  // place shows that the score was ignored.
  repo.gameScore->Notify(blocks, 5000);
  EXPECT_EQ(p->ownPlace->Value(), 2u);
  EXPECT_EQ(p->placements->Value()[0].user.id, "a");
}

}  // namespace
}  // namespace LeaderboardTests
