// ActivitiesPm over hand-made participation dictionaries, on a fresh data folder: what
// becomes a running row, a history entry and a new result, what a restart announces, what
// seeing a result clears, and the cache file's content and recovery.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/competition/activities/ActivitiesPm.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace ActivitiesTests {
namespace {

using namespace Vornek::Quintar;
namespace Framework = Vornek::Framework;
using Activities::ActivitiesPm;
using Activities::ActivityData;
using Activities::ActivityType;
using Activities::LeaderboardActivityData;
using Activities::TournamentActivityData;
using Data::LeaderboardParticipationState;
using Tournaments::MultipassTournamentParticipationState;
using ParticipationPtr = Data::ProfileData::ParticipationPtr;
using LeaguePtr = Data::ProfileData::LeaderboardParticipationPtr;
using Activity = Data::ProfileData::ActivityPtr;
using TState = MultipassTournamentParticipationState;
using LState = LeaderboardParticipationState;

// The explicit type argument matters at a call such as Prop<std::string>("player-1"), where
// deduction would take the literal's pointer type. Left out, the value is value-initialised, so a
// number starts at 0.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Prop(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}
template <class T>
using Collection = std::shared_ptr<::Rx::ReactiveCollection<T>>;
// Copies the collection into a vector so that == can check content and order at once. Shared
// pointers compare by identity there, so an expected record must be the very same object, not one
// with equal fields.
template <class T>
std::vector<T> Items(const Collection<T>& c) {
  std::vector<T> items;
  c->ForEach([&](const T& item) { items.push_back(item); });
  return items;
}

// Offsets from one fixed moment keep the dates independent of the clock: At(600) is ten minutes
// after At(0).
Framework::DateTime At(int64_t seconds) { return Framework::DateTimeFromUnixSeconds(1709251200 + seconds); }

class ActivitiesPmTest : public EngineFixture {
 protected:
  void TearDown() override {
    // Tests that use just the static creators never call Start, so pm may be null. Disposal writes
    // the cache file and therefore comes before the engine fixture is taken down.
    if (pm) pm->Dispose();
    EngineFixture::TearDown();
  }

  // A new Pm over the current dictionaries and a fresh set of written members (a restart).
  void Start() {
    // The old Pm goes first, so that its last write is in the cache file before the new one reads
    // it. The user id, the dictionaries, the commands and the pop-up flag are kept, as they stand
    // for what outlives the Pm.
    if (pm) pm->Dispose();
    // New collections and a new badge leave just what this Pm writes to be checked. A test must
    // read them through the members after Start, since a pointer taken earlier still leads to the
    // previous run's objects.
    running = std::make_shared<::Rx::ReactiveCollection<ParticipationPtr>>();
    leagues = std::make_shared<::Rx::ReactiveCollection<LeaguePtr>>();
    history = std::make_shared<::Rx::ReactiveCollection<Activity>>();
    badge = Prop<int32_t>(0);
    popups.clear();
    // The two repository triggers are created in place and not kept, so no test can fire them: the
    // tests drive the Pm through dictionary changes, the details event, the commands and tryShow.
    pm = ActivitiesPm::Create({
        .userId = userId,
        .tournamentParticipations = tournaments,
        .leaderboardParticipations = leaderboards,
        .tournamentParticipationActivities = running,
        .leaderboardActivities = leagues,
        .historyActivities = history,
        .newActivitiesCount = badge,
        .showActivityDetailsEvent = details,
        .showActivitiesHistoryScreenCommand = historyScreen,
        .tryToShowActivitiesResult = tryShow,
        .showActivitiesResultScreenCommand = resultCommand,
        .tournamentsRepositoryUpdated = std::make_shared<Framework::Rx::ReactiveTrigger>(),
        .leaderboardsRepositoryUpdated = std::make_shared<Framework::Rx::ReactiveTrigger>(),
        .activitiesResultScreenActive = popupActive,
    });
  }
  ActivitiesPmTest() {
    // Subscribed once for the whole test, because resultCommand survives a restart. Each announced
    // list is copied, so a later reset of the new results can't empty what was recorded.
    subs.push_back(resultCommand->Subscribe([this](const ActivitiesPm::Activities& a) { popups.push_back(a); }));
  }
  ~ActivitiesPmTest() override {
    // The subscriptions capture this, so they end before the members they write to are destroyed.
    for (auto& s : subs) s->Dispose();
  }

  // Place 2 and 1.5 tokens are marker values that tests look for in the resulting activity. The
  // room closes 600 seconds after creation, so created = 5 gives a finish of At(605).
  ParticipationPtr Tournament(const std::string& id, TState state, const std::string& scene = "Blocks",
                              int64_t created = 0) {
    auto tournament = std::make_shared<Tournaments::MultipassTournamentData>();
    tournament->id = "t-" + id;
    tournament->name = "Cup " + id;
    tournament->game = std::make_shared<Data::GameData>();
    tournament->game->scene = scene;
    tournament->game->activityIcon = "ic";
    // The participation does not keep its tournament alive, so the fixture does. Clearing this
    // vector is how a test makes the tournament disappear from under its record.
    keep.push_back(tournament);
    auto p = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    p->id = id;
    p->state->SetValue(state);
    p->tournament = tournament;
    p->ownBestPlace = 2;
    p->ownTotalReward.tokens = 1.5;
    p->createDateTime = At(created);
    p->roomCloseDateTime = At(created + 600);
    return p;
  }
  // A place of 0 means that the player has no place yet. Unlike a tournament, the leaderboard
  // needs no entry in keep, since its participation holds it.
  LeaguePtr League(const std::string& id, LState state, uint32_t place,
                   Data::LedaerboardType type = Data::LedaerboardType::GAME_SCORE) {
    auto p = std::make_shared<Data::LeaderboardParticipationData>();
    p->id = id;
    p->leaderboard = std::make_shared<Data::LeaderboardData>();
    p->leaderboard->name = "League " + id;
    p->leaderboard->type = type;
    p->state->SetValue(state);
    p->ownPlace->SetValue(place);
    return p;
  }

  // The path follows the current user id: after a switch of player it names the other player's
  // file, so a test that needs the earlier path must save it first.
  std::filesystem::path CacheFile() const { return dataPath() / ("activities_" + userId->Value()); }
  // A file that doesn't exist reads as an empty string, which keeps it distinct from a written
  // empty set, "[]".
  std::string CacheText() const {
    std::ifstream in(CacheFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of the statement, so the whole text is on disk before a
  // following Start reads it.
  void WriteCache(const std::string& text) const { std::ofstream(CacheFile()) << text; }
  // The ids come in the collection's order, so comparing them checks the order of the history too.
  std::vector<std::string> HistoryIds() const {
    std::vector<std::string> ids;
    for (const auto& a : Items(history)) ids.push_back(a->sourceId);
    return ids;
  }

  std::shared_ptr<::Rx::ReactiveProperty<std::string>> userId = Prop<std::string>("player-1");
  std::shared_ptr<::Rx::ReactiveDictionary<std::string, ParticipationPtr>> tournaments =
      std::make_shared<::Rx::ReactiveDictionary<std::string, ParticipationPtr>>();
  std::shared_ptr<::Rx::ReactiveDictionary<std::string, LeaguePtr>> leaderboards =
      std::make_shared<::Rx::ReactiveDictionary<std::string, LeaguePtr>>();
  std::shared_ptr<Framework::Rx::ReactiveEvent<std::string>> details =
      std::make_shared<Framework::Rx::ReactiveEvent<std::string>>();
  std::shared_ptr<::Rx::ReactiveCommand<>> historyScreen = std::make_shared<::Rx::ReactiveCommand<>>();
  std::shared_ptr<Framework::Rx::ReactiveTrigger> tryShow = std::make_shared<Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<ActivitiesPm::Activities>> resultCommand =
      std::make_shared<::Rx::ReactiveCommand<ActivitiesPm::Activities>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> popupActive = Prop<bool>(false);

  // These four stay null until the first Start, which replaces them each time.
  Collection<ParticipationPtr> running;
  Collection<LeaguePtr> leagues;
  Collection<Activity> history;
  std::shared_ptr<::Rx::ReactiveProperty<int32_t>> badge;
  std::vector<ActivitiesPm::Activities> popups;
  std::vector<std::shared_ptr<Tournaments::MultipassTournamentData>> keep;
  std::vector<::Rx::DisposablePtr> subs;
  std::shared_ptr<ActivitiesPm> pm;
};

// No cache file exists yet, so no earlier run can have seen these participations as running. The
// two finished ones are filed, tournament before league, but the badge stays 0, and just the open
// one becomes a candidate.
TEST_F(ActivitiesPmTest, AtAFirstStartFinishedParticipationsGoIntoTheHistoryUnannounced) {
  tournaments->Set("closed", Tournament("closed", TState::CLOSE));
  tournaments->Set("open", Tournament("open", TState::OPEN));
  leaderboards->Set("league", League("league", LState::COMPLETED, 4));
  Start();
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"closed", "league"}));
  EXPECT_EQ(badge->Value(), 0);
  ASSERT_EQ(running->Count(), 1u);
  EXPECT_EQ((*running)[0]->id, "open");
  EXPECT_EQ(pm->ActivityCandidateSet(), (std::set<std::string>{"open"}));
  tryShow->Notify();
  EXPECT_TRUE(popups.empty());
  EXPECT_FALSE(popupActive->Value()) << "nothing new: the pop-up flag stays";
}

// The cache file carries the candidates over a restart: t1 is written as running, finishes while
// no Pm exists, and is announced because the next start finds its id in the file.
TEST_F(ActivitiesPmTest, ARunningParticipationSeenInOneRunAndFinishedAtTheNextIsAnnounced) {
  auto p = Tournament("t1", TState::OPEN);
  tournaments->Set("t1", p);
  Start();
  // Pausing makes the Pm save its candidates, so they survive even if the app is never closed in
  // an orderly way. The step lets the pause take effect before the file is read.
  runtime().SetPaused(true);
  Step();
  EXPECT_EQ(CacheText(), R"(["t1"])");
  runtime().SetPaused(false);
  pm->Dispose();
  pm.reset();

  // The record is changed with no Pm alive, so the new one can learn of the finish just by
  // comparing the state it finds with the cached ids.
  p->state->SetValue(TState::CLOSE);  // finished while the app was closed
  Start();
  EXPECT_TRUE(pm->ActivityCandidateSet().empty());
  EXPECT_EQ(badge->Value(), 1);
  // Showing the pop-up passes on the new results, raises the flag and resets the badge, while the
  // history keeps the entry.
  tryShow->Notify();
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_EQ(popups[0].size(), 1u);
  EXPECT_EQ(popups[0][0]->sourceId, "t1") << "the pop-up's list outlives the reset";
  EXPECT_TRUE(popupActive->Value());
  EXPECT_EQ(badge->Value(), 0);
  EXPECT_EQ(HistoryIds(), (std::vector<std::string>{"t1"}));
  // The announced id has left the candidates, so the final file is empty and the next start would
  // not announce t1 again. TearDown disposes this Pm once more, so Dispose must bear a second
  // call.
  pm->Dispose();
  EXPECT_EQ(CacheText(), "[]") << "disposal writes the set once more";
}

// The same record is changed in place and set again under its id, which is how the Pm hears of a
// change.
TEST_F(ActivitiesPmTest, AFinishingParticipationWhileRunningIsAnnouncedOnceAndKeepsItsFirstResult) {
  auto p = Tournament("t1", TState::OPEN);
  tournaments->Set("t1", p);
  Start();
  p->state->SetValue(TState::CLOSE);
  tournaments->Set("t1", p);
  // Place and reward change after the result was taken, so an entry rebuilt on the later CLAIMED
  // update would show 9 and 99 instead of 2 and 1.5. The repeated Set would expose a duplicate
  // entry or a second count.
  p->ownBestPlace = 9;
  p->ownTotalReward.tokens = 99;
  p->state->SetValue(TState::CLAIMED);
  tournaments->Set("t1", p);
  tournaments->Set("t1", p);
  ASSERT_EQ(history->Count(), 1u);
  EXPECT_EQ((*history)[0]->place, 2u);
  EXPECT_EQ((*history)[0]->reward.tokens, 1.5);
  EXPECT_EQ(badge->Value(), 1);
  EXPECT_EQ(running->Count(), 1u) << "a finished participation stays listed until it is seen";
}

TEST_F(ActivitiesPmTest, ALeagueIsListedAndACandidateOnlyOnceItHasAPlace) {
  auto league = League("l1", LState::IN_PROGRESS, 0);
  leaderboards->Set("l1", league);
  Start();
  EXPECT_EQ(leagues->Count(), 0u);
  EXPECT_TRUE(pm->ActivityCandidateSet().empty());
  // This record has a place but is still in PREPARE, so the place alone must not be enough: the
  // state has to be running as well.
  leaderboards->Set("l1", League("l0", LState::PREPARE, 3));  // a league not started: nothing
  EXPECT_EQ(leagues->Count(), 0u);
  league->ownPlace->SetValue(3);
  leaderboards->Set("l1", league);
  // The second Set of an unchanged record must not list it twice.
  leaderboards->Set("l1", league);
  EXPECT_EQ(Items(leagues), std::vector<LeaguePtr>{league});
  EXPECT_EQ(pm->ActivityCandidateSet(), (std::set<std::string>{"l1"}));
  league->state->SetValue(LState::CLOSED);
  Data::RewardData reward;
  reward.tickets = 2;
  reward.tokens = 10;
  // The reward is in place before the Set that reports the finish, because the activity takes its
  // values at that moment.
  league->ownReward->SetValue(reward);
  leaderboards->Set("l1", league);
  EXPECT_EQ(badge->Value(), 1);
  ASSERT_EQ(history->Count(), 1u);
  // The history holds base pointers, so the cast proves that a league produced the league's own
  // activity type and gives access to its source.
  auto* activity = dynamic_cast<const LeaderboardActivityData*>((*history)[0].get());
  ASSERT_NE(activity, nullptr);
  EXPECT_EQ(activity->source, league);
  EXPECT_EQ(activity->type, ActivityType::GAME_SCORE_LEADERBOARD);
  EXPECT_EQ(activity->place, 3u);
  EXPECT_EQ(activity->reward.tokens, 10);
}

// Two results finish during the run, so the badge goes 2, 1, 0: one is cleared by opening its
// details, the other by opening the history screen.
TEST_F(ActivitiesPmTest, SeeingAResultClearsItFromTheNewResultsAndTheRunningList) {
  auto finished = Tournament("done", TState::OPEN);
  auto open = Tournament("open", TState::OPEN);
  auto league = League("l1", LState::IN_PROGRESS, 1);
  tournaments->Set("done", finished);
  tournaments->Set("open", open);
  leaderboards->Set("l1", league);
  Start();
  finished->state->SetValue(TState::CLOSE);
  tournaments->Set("done", finished);
  league->state->SetValue(LState::COMPLETED);
  leaderboards->Set("l1", league);
  ASSERT_EQ(badge->Value(), 2);

  details->Notify("open");  // a running participation: nothing changes
  EXPECT_EQ(badge->Value(), 2);
  EXPECT_EQ(running->Count(), 2u);
  // Seeing a result takes its row out of the running list, but leaves the open participation and
  // the finished league, whose result is still unseen.
  details->Notify("done");
  EXPECT_EQ(badge->Value(), 1);
  EXPECT_EQ(Items(running), std::vector<ParticipationPtr>{open});
  EXPECT_EQ(leagues->Count(), 1u);

  historyScreen->Execute();  // the notifications screen opens: everything is seen
  EXPECT_EQ(badge->Value(), 0);
  EXPECT_EQ(leagues->Count(), 0u);
  EXPECT_EQ(history->Count(), 2u) << "seen results stay in the history";
  tryShow->Notify();
  EXPECT_TRUE(popups.empty());
}

// By the time of removal t1 is a finished, announced result and t2 is still a running candidate,
// so removing both covers every list an id can be in.
TEST_F(ActivitiesPmTest, ARemovedParticipationLeavesTheHistoryTheNewResultsAndTheCandidates) {
  auto p = Tournament("t1", TState::OPEN);
  auto other = Tournament("t2", TState::OPEN);
  tournaments->Set("t1", p);
  tournaments->Set("t2", other);
  Start();
  p->state->SetValue(TState::CLOSE);
  tournaments->Set("t1", p);
  ASSERT_EQ(badge->Value(), 1);
  tournaments->Remove("t1");
  tournaments->Remove("t2");
  EXPECT_EQ(badge->Value(), 0);
  EXPECT_EQ(history->Count(), 0u);
  EXPECT_EQ(running->Count(), 0u);
  EXPECT_TRUE(pm->ActivityCandidateSet().empty());
}

// The repository updates its records in place; should it ever put a new record under a
// known id, the old one must not stay listed beside it.
TEST_F(ActivitiesPmTest, ARecordReplacedByAnotherUnderItsIdLeavesTheRunningList) {
  tournaments->Set("t1", Tournament("t1", TState::OPEN));
  leaderboards->Set("l1", League("l1", LState::IN_PROGRESS, 2));
  Start();
  auto fresh = Tournament("t1", TState::OPEN);
  auto freshLeague = League("l1", LState::IN_PROGRESS, 2);
  tournaments->Set("t1", fresh);
  leaderboards->Set("l1", freshLeague);
  // Items compares pointers, so a stale record left in the list would fail here although its id is
  // the same.
  EXPECT_EQ(Items(running), std::vector<ParticipationPtr>{fresh});
  EXPECT_EQ(Items(leagues), std::vector<LeaguePtr>{freshLeague});
}

// Scene names are matched exactly, case included: "Blocks" has a kind, while "blocks" falls to
// NONE like any unknown game.
TEST_F(ActivitiesPmTest, TheActivityTakesItsKindFromTheGameSceneOrTheLeagueType) {
  struct Case {
    std::string scene;
    ActivityType expected;
  } cases[] = {{"Blocks", ActivityType::BLOCKS_TOURNAMENT},
               {"UfoRush", ActivityType::UFO_TOURNAMENT},
               {"blocks", ActivityType::NONE},
               {"Match3", ActivityType::NONE}};
  for (const auto& c : cases) {
    auto activity = ActivitiesPm::CreateTournamentParticipationActivity(Tournament("t", TState::CLOSE, c.scene, 5));
    EXPECT_EQ(activity->type, c.expected) << c.scene;
    EXPECT_EQ(activity->name, "Cup t");
    EXPECT_EQ(activity->iconImage, "ic");
    EXPECT_EQ(activity->startDateTime, At(5));
    EXPECT_EQ(activity->finishDateTime, At(605));
  }
  EXPECT_EQ(
      ActivitiesPm::CreateLeaderboardActivity(League("l", LState::CLOSED, 1, Data::LedaerboardType::MEDALS))->type,
      ActivityType::MEDALS_LEADERBOARD);
  EXPECT_EQ(
      ActivitiesPm::CreateLeaderboardActivity(League("l", LState::CLOSED, 1, Data::LedaerboardType::UNKNOWN))->type,
      ActivityType::NONE);

  // Records shared by pointer may outlive their tournament or leaderboard.
  auto orphan = Tournament("o", TState::CLOSE);
  // This drops the last owner of the tournament. The activity must then be built from the
  // participation alone, with no kind and an empty name.
  keep.clear();
  auto activity = ActivitiesPm::CreateTournamentParticipationActivity(orphan);
  EXPECT_EQ(activity->type, ActivityType::NONE);
  EXPECT_EQ(activity->name, "");
  auto bare = League("b", LState::CLOSED, 1);
  bare->leaderboard = nullptr;
  EXPECT_EQ(ActivitiesPm::CreateLeaderboardActivity(bare)->type, ActivityType::NONE);
}

// Type decides first and start time breaks ties. The list starts out of order, so the sort has to
// bring the UFO entries to the front and put start 10 before 50.
TEST_F(ActivitiesPmTest, ActivitiesGoByTypeThenByStart) {
  const auto make = [](ActivityType type, int64_t start) {
    auto a = std::make_shared<ActivityData>();
    a->type = type;
    a->startDateTime = At(start);
    return a;
  };
  auto ufoLate = make(ActivityType::UFO_TOURNAMENT, 50);
  auto ufoEarly = make(ActivityType::UFO_TOURNAMENT, 10);
  auto league = make(ActivityType::GAME_SCORE_LEADERBOARD, 0);
  auto blocks = make(ActivityType::BLOCKS_TOURNAMENT, 0);
  // An activity counts as greater than null, so comparing with nothing is allowed and gives 1.
  EXPECT_EQ(ufoLate->CompareTo(nullptr), 1);
  EXPECT_EQ(ufoEarly->CompareTo(ufoEarly.get()), 0);
  EXPECT_EQ(league->CompareTo(blocks.get()), 2);  // the type numbers' difference
  std::vector<Activity> list{league, ufoLate, blocks, ufoEarly};
  std::sort(list.begin(), list.end(), Activities::ActivityBefore);
  EXPECT_EQ(list, (std::vector<Activity>{ufoEarly, ufoLate, blocks, league}));
}

TEST_F(ActivitiesPmTest, AnUnreadableCacheFileIsLoggedAndDeletedAndWorkGoesOnWithoutCandidates) {
  // Three ways to fail: text that is no JSON, valid JSON of the wrong shape (an object instead of
  // an array), and an array cut off before its closing bracket.
  for (const char* content : {"not json", R"({"ids":["t1"]})", R"(["t1")"}) {
    if (pm) pm->Dispose();  // its last write would replace the file
    // A fresh capture in each turn makes every content produce its own error; one left from an
    // earlier turn can't pass for it.
    LogCapture log;
    WriteCache(content);
    // Two of the contents name t1, and t1 is finished, so a partly restored candidate set would
    // show up as a badge of 1.
    tournaments->Set("t1", Tournament("t1", TState::CLOSE));
    Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Can't read activities content from file. Cache restore was skip. Exception : "))
        << content;
    EXPECT_FALSE(std::filesystem::exists(CacheFile())) << content;
    EXPECT_EQ(HistoryIds(), std::vector<std::string>{"t1"});
    EXPECT_EQ(badge->Value(), 0) << "without the candidates nothing is announced";
  }
}

TEST_F(ActivitiesPmTest, EachPlayerHasACacheFileOfTheirOwn) {
  tournaments->Set("t1", Tournament("t1", TState::OPEN));
  Start();
  pm->Dispose();
  const auto first = CacheFile();
  // The id changes after the disposal, so the first player's candidates are saved under their own
  // name. Start then disposes that Pm again; if this wrote t1 into the second player's file, the
  // badge below would be 1.
  userId->SetValue("player-2");
  tournaments->Set("t1", Tournament("t1", TState::CLOSE));
  Start();
  EXPECT_EQ(badge->Value(), 0) << "another player's candidates are not this one's";
  EXPECT_NE(pm->ProfileActivitiesCacheFilePath(), first.string());
  EXPECT_EQ(std::filesystem::path(pm->ProfileActivitiesCacheFilePath()).filename(), "activities_player-2");
}

}  // namespace
}  // namespace ActivitiesTests
