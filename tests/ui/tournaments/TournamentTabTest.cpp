/*
 * Exercises the tournament tab as a whole: its league entries with countdown and notification dot,
 * the medals that build up and fly off as an effect, its popups, and the tutorial shown before the
 * third game. Tests push leagues, participations and activities into shared reactive objects, and
 * the tab entity updates its views or its pending medal count from them. Time enters through
 * Engine::Time, and StepSeconds moves timers and delays forward. The tutorial fixture adds a
 * memory store and an analytics scope, so that what was saved and reported can be checked next to
 * what is on screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "TournamentScreensFixture.h"
#include "app/competition/activities/ActivityData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/TournamentTabMedalsVfxView.h"
#include "app/ui/tournaments/TournamentTabScreenEntity.h"
#include "app/ui/tournaments/TournamentThirdGameTutorialEntity.h"
#include "engine/Time.h"
#include "support/AppAnalyticsScope.h"
#include "support/MemoryKeyValueStorage.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using namespace std::chrono_literals;
using Tournaments::MultipassTournamentData;
using Tournaments::MultipassTournamentDataPtr;
using Tournaments::MultipassTournamentParticipationData;
using Tournaments::PlayMultipassTournamentGameDataPtr;
using PState = Tournaments::MultipassTournamentParticipationState;
using League = Data::ProfileData::LeaderboardParticipationPtr;
using View = TournamentTabLeaderboardActivityView;

namespace {

// Without an argument the property holds a value-initialized T, so leagues and configurations
// start as null.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// The prize goes into the leaderboard's total reward, which the entry shows. Own place, own reward
// and state keep their defaults until a test sets them.
League MakeLeague(const std::string& id, double prize, Vornek::Framework::DateTime start,
                  Vornek::Framework::DateTime finish) {
  auto league = std::make_shared<Data::LeaderboardParticipationData>();
  league->id = id;
  league->leaderboard = std::make_shared<Data::LeaderboardData>();
  league->leaderboard->totalReward.tokens = prize;
  league->startTime = start;
  league->finishTime = finish;
  return league;
}

// Uses a plain TEST with its own localization scope, since the text function needs no screen.
// Whole days are cut off, not rounded: 29 hours read "01 day" and 51 hours "02 days". Below 24
// hours the text switches to hours and minutes, and 30 seconds or a time already past both read
// "00h 01m".
TEST(TournamentTabCountdownTest, NamesWholeDaysOrHoursAndMinutesAndNeverLessThanAMinute) {
  Sdk::Installed<Sdk::Localization>::Scope localization;
  localization->AddLanguage("English", {{"Universal.DayFull", "day"},
                                        {"Universal.DaysFull", "days"},
                                        {"Universal.Hour", "h"},
                                        {"Universal.Minute", "m"}});
  localization->SetCurrentLanguage("English");
  // The function takes the current time as an argument, so a fixed value keeps the cases
  // independent of any clock.
  const Vornek::Framework::DateTime now{};
  const struct {
    Vornek::Framework::TimeSpan remaining;
    const char* text;
  } cases[] = {
      {30s, "00h 01m"},     {-5min, "00h 01m"}, {5h + 7min, "05h 07m"},    {23h + 59min, "23h 59m"},
      {24h + 5h, "01 day"}, {72h, "03 days"},   {2 * 24h + 3h, "02 days"},
  };
  for (const auto& c : cases) EXPECT_EQ(View::RemainingTimeText(now + c.remaining, now), c.text);
}

// Builds the tab view in SetUp but leaves the entity to each test, because what is present before
// the entity exists is treated differently from what arrives later.
class TournamentTabTest : public TournamentScreensFixture {
 protected:
  void SetUp() override {
    TournamentScreensFixture::SetUp();
    auto& page = UiBuild::FullScreen("Page", &UiRoot());
    view = &TournamentTemplates::BuildTournamentTab(page, {});
    tournament->enabled = true;
    tournament->entryCost.adAllowed = true;
    tournament->entryCost.options = {{1, 2}};
    // Three places pay tokens, 0-0 and 1-2, which is where the "Top 3 win" text of the popup test
    // comes from.
    tournament->placementsRewards = {Range(0, 0, 6), Range(1, 2, 2), Range(3, 9, 0)};
  }
  // The tab is disposed while its view and the UI root still exist, and the Step lets its views go
  // before the base fixture tears down.
  void TearDown() override {
    if (tab) tab->Dispose();
    Step();
    TournamentScreensFixture::TearDown();
  }
  // The configuration property is left null, which means no limit, so the free row is open in
  // these tests. The last choice and the play command are created inline because no test here
  // looks at them.
  void Build() {
    tab = TournamentTabScreenEntity::Create({
        .view = view,
        .uiRoot = UiRootHandle(),
        .commonConfiguration = Property<Data::CommonConfigurationPtr>(),
        .activeTournament = active,
        .tournamentsParticipations = participations,
        .tournamentActivities = activities,
        .activeGameScoreLeaderboard = gameScoreLeague,
        .activeMedalsLeaderboard = medalsLeague,
        .activitiesResultScreenActive = activitiesScreenActive,
        .lastPlayTournamentData = Property<PlayMultipassTournamentGameDataPtr>(),
        .playTournamentGameCommand = std::make_shared<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>>(),
        .showActivitiesResultScreenCommand = showActivitiesResult,
        .showLeaderboardScreenCommand = showLeaderboard,
    });
    Step();
  }
  // The close time decides whether the medals belong to the current league, so tests pass it
  // separately from the state. The state stays a live property: a test can close the room later.
  std::shared_ptr<MultipassTournamentParticipationData> Participation(PState state, Vornek::Framework::DateTime closed,
                                                                      uint32_t medals) {
    auto p = std::make_shared<MultipassTournamentParticipationData>();
    p->state->SetValue(state);
    p->roomCloseDateTime = closed;
    p->ownTotalReward.medals = medals;
    return p;
  }
  // Effects already destroyed may still be listed, so they are filtered out before counting.
  std::vector<TournamentTabMedalsVfxView*> Effects() {
    std::vector<TournamentTabMedalsVfxView*> effects;
    for (auto* effect : Views<TournamentTabMedalsVfxView>())
      if (!effect->IsDestroyed()) effects.push_back(effect);
    return effects;
  }

  TournamentTabScreenView* view = nullptr;
  MultipassTournamentDataPtr tournament = std::make_shared<MultipassTournamentData>();
  // Declared after tournament because its initializer reads that member; members are initialized
  // in order of declaration.
  std::shared_ptr<::Rx::ReactiveProperty<MultipassTournamentDataPtr>> active = Property(tournament);
  std::shared_ptr<TournamentEntryOptionsScreenEntity::Participations> participations =
      std::make_shared<TournamentEntryOptionsScreenEntity::Participations>();
  std::shared_ptr<::Rx::ReactiveCollection<Data::ProfileData::ParticipationPtr>> activities =
      std::make_shared<::Rx::ReactiveCollection<Data::ProfileData::ParticipationPtr>>();
  std::shared_ptr<::Rx::ReactiveProperty<League>> gameScoreLeague = Property<League>();
  std::shared_ptr<::Rx::ReactiveProperty<League>> medalsLeague = Property<League>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> activitiesScreenActive = Property(false);
  std::shared_ptr<::Rx::ReactiveCommand<League>> showLeaderboard = std::make_shared<::Rx::ReactiveCommand<League>>();
  std::shared_ptr<::Rx::ReactiveCommand<TournamentTabScreenEntity::Activities>> showActivitiesResult =
      std::make_shared<::Rx::ReactiveCommand<TournamentTabScreenEntity::Activities>>();
  std::shared_ptr<TournamentTabScreenEntity> tab;
};

// Covers both league entries from hidden to shown and back. The league set before Build must not
// show its entry; only the later change to pro_2 does.
TEST_F(TournamentTabTest, LeagueEntriesShowPrizeAndCountdownOnTheVirtualClock) {
  const auto now = Engine::Time::UtcNow();
  gameScoreLeague->SetValue(MakeLeague("pro_1", 25, now - 1h, now + 2h + 30s));
  Build();
  auto* pro = view->proLeagueActivityView.Get();
  auto* ultimate = view->ultimateLeagueActivityView.Get();
  EXPECT_FALSE(Shown(pro->gameObject().Handle()));  // hidden until its league next changes

  // The extra 30 seconds keep the countdown on "02h 00m" even if a little time passes before the
  // text is made. After 61 more seconds about 1 hour 59 minutes and 29 seconds remain, which reads
  // "01h 59m".
  gameScoreLeague->SetValue(MakeLeague("pro_2", 25, now - 1h, now + 2h + 30s));
  medalsLeague->SetValue(MakeLeague("ultimate_1", 120.5, now - 1h, now + 3 * 24h + 1h));
  EXPECT_TRUE(Shown(pro->gameObject().Handle()));
  EXPECT_TRUE(Shown(ultimate->gameObject().Handle()));
  EXPECT_EQ(pro->prizeValueText->GetText(), "$25");
  EXPECT_EQ(pro->remainingTimeValueText->GetText(), "02h 00m");
  EXPECT_EQ(ultimate->prizeValueText->GetText(), "$120.5");
  EXPECT_EQ(ultimate->remainingTimeValueText->GetText(), "03 days");

  StepSeconds(61);  // the minute timer runs on real time
  EXPECT_EQ(pro->remainingTimeValueText->GetText(), "01h 59m");
  // Only the hour and minute entry is checked here, as the "Other" language has no words for days.
  Sdk::Localization::Current().SetCurrentLanguage("Other");
  EXPECT_EQ(pro->remainingTimeValueText->GetText(), "01H 59M");

  std::vector<League> opened;
  auto subscription = showLeaderboard->Subscribe([&](const League& league) { opened.push_back(league); });
  EXPECT_TRUE(Click("ProLeagueActivityView"));
  ASSERT_EQ(opened.size(), 1u);
  // The command must carry the league now in the property, not the one the tab was built with.
  EXPECT_EQ(opened[0]->id, "pro_2");
  subscription->Dispose();

  // The two entries are independent: losing one league hides its own entry and leaves the other
  // alone.
  gameScoreLeague->SetValue(nullptr);
  EXPECT_FALSE(Shown(pro->gameObject().Handle()));
  EXPECT_TRUE(Shown(ultimate->gameObject().Handle()));
}

// Follows one league's dot through changes of place, reward and state. The dot is switched off by
// hand before each change, so a lit dot can only come from the change under test.
TEST_F(TournamentTabTest, TheDotShowsChangesWorthALookAndHidesOnItsLeaderboard) {
  Build();
  auto league = MakeLeague("pro_1", 25, {}, {});
  gameScoreLeague->SetValue(league);
  auto dot = view->proLeagueActivityView->notification;
  // Neither direction nor distance alone decides. Moving between 12 and 9 lights the dot both ways
  // and 4 to 5 lights it, yet 7 to 8 does not. Going to 0 or setting the same place again leaves
  // it dark.
  const struct {
    uint32_t from, to;
    bool shown;
  } places[] = {{12, 9, true}, {9, 12, true}, {4, 5, true}, {7, 8, false}, {7, 0, false}, {3, 3, false}};
  for (const auto& p : places) {
    league->ownPlace->SetValue(p.from);
    // Comes after the starting place is set, since that move may light the dot by itself.
    dot->SetActive(false);
    league->ownPlace->SetValue(p.to);
    EXPECT_EQ(dot->ActiveSelf(), p.shown) << p.from << " -> " << p.to;
  }
  Data::RewardData prize;
  prize.tokens = 5;
  league->ownReward->SetValue(prize);
  dot->SetActive(false);
  league->ownReward->SetValue({});  // out of the prize places
  EXPECT_TRUE(dot->ActiveSelf());

  // Opening another league's leaderboard must not clear this dot; only the league it belongs to
  // does.
  showLeaderboard->Execute(MakeLeague("other", 1, {}, {}));
  EXPECT_TRUE(dot->ActiveSelf());
  showLeaderboard->Execute(league);
  EXPECT_FALSE(dot->ActiveSelf());

  // Completion lights the dot as news of its own, while the later step to CLOSED brings nothing
  // further.
  league->state->SetValue(Data::LeaderboardParticipationState::COMPLETED);
  EXPECT_TRUE(dot->ActiveSelf());
  dot->SetActive(false);
  league->state->SetValue(Data::LeaderboardParticipationState::CLOSED);  // shown once only
  EXPECT_FALSE(dot->ActiveSelf());
}

// Counts medals from closed rooms against a league that began an hour ago. The room closed 30
// minutes ago gives 7, the one closed two hours ago is too early, and the open one gives its 4
// only when it closes: 7 + 4 = 11.
TEST_F(TournamentTabTest, MedalsOfRoomsClosedInTheMedalsLeaguePlayOnceTheActivitiesScreenCloses) {
  const auto now = Engine::Time::UtcNow();
  medalsLeague->SetValue(MakeLeague("ultimate_1", 100, now - 1h, now + 5h));
  auto waiting = Participation(PState::OPEN, now, 4);
  activities->Add(Participation(PState::OPEN, now, 50));  // there before the tab: not watched
  Build();
  activities->Add(Participation(PState::CLOSE, now - 30min, 7));  // already closed: counts at once
  activities->Add(Participation(PState::CLOSE, now - 2h, 9));     // before the league started
  activities->Add(waiting);
  EXPECT_EQ(tab->PendingMedals(), 7u);

  // While this flag is set the count keeps growing but the effect is held back, so two seconds
  // later there is still nothing on screen.
  activitiesScreenActive->SetValue(true);
  waiting->state->SetValue(PState::CLOSE);
  EXPECT_EQ(tab->PendingMedals(), 11u);
  StepSeconds(2);
  EXPECT_TRUE(Effects().empty());  // waits for the activities screen

  activitiesScreenActive->SetValue(false);
  // The effect starts within about a second of the screen closing, so the step goes just beyond
  // it.
  StepSeconds(1.05);
  auto effects = Effects();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->amountText->GetText(), "+11");
  // Starting the effect takes the whole amount out of the pending count, so the same medals cannot
  // play twice.
  EXPECT_EQ(tab->PendingMedals(), 0u);
  const float startY = Engine::Transform::Of(effects[0]->gameObject()).Position().y;
  StepSeconds(0.5);
  // Height is compared with the earlier reading and not with a fixed number, so the test holds for
  // any speed of rise.
  EXPECT_GT(Engine::Transform::Of(effects[0]->gameObject()).Position().y, startY);
  StepSeconds(2);
  EXPECT_TRUE(Effects().empty());  // risen, faded and gone
}

// Sets the three values the count depends on: the type, the finish time compared with the league's
// start, and the medals to add.
Data::ProfileData::ActivityPtr Activity(Activities::ActivityType type, Vornek::Framework::DateTime finished,
                                        uint32_t medals) {
  auto activity = std::make_shared<Activities::ActivityData>();
  activity->type = type;
  activity->finishDateTime = finished;
  activity->reward.medalsTotal = medals;
  return activity;
}

// Tournament activities that finished after the league started are added up, here 6 + 2 = 8; the 3
// from two hours ago are left out. Leaderboard activities add nothing, whatever medals they carry.
TEST_F(TournamentTabTest, TheActivitiesScreensMedalsCountOnceWhenItCloses) {
  using Type = Activities::ActivityType;
  const auto now = Engine::Time::UtcNow();
  medalsLeague->SetValue(MakeLeague("ultimate_1", 100, now - 1h, now + 5h));
  Build();
  const struct {
    const char* what;
    TournamentTabScreenEntity::Activities activities;
    uint32_t medals;
  } cases[] = {
      {"tournaments since the league started",
       {Activity(Type::BLOCKS_TOURNAMENT, now - 10min, 6), Activity(Type::UFO_TOURNAMENT, now - 2h, 3),
        Activity(Type::UFO_TOURNAMENT, now, 2)},
       8},
      {"leagues only",
       {Activity(Type::MEDALS_LEADERBOARD, now, 50), Activity(Type::GAME_SCORE_LEADERBOARD, now, 9)},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The order mirrors real use: the screen is open, its list arrives, and the medals are counted
    // when the screen closes.
    activitiesScreenActive->SetValue(true);
    showActivitiesResult->Execute(c.activities);
    activitiesScreenActive->SetValue(false);
    EXPECT_EQ(tab->PendingMedals(), c.medals);
    // Opened and closed again without a new list: nothing counts twice.
    activitiesScreenActive->SetValue(true);
    activitiesScreenActive->SetValue(false);
    EXPECT_EQ(tab->PendingMedals(), c.medals);
    // Lets the effect use up the pending medals, so the next case on the same tab starts from
    // zero.
    StepSeconds(1.05);
    EXPECT_EQ(tab->PendingMedals(), 0u);
  }
}

// The activity, league and result inputs are null here, so the tab must also build and run without
// them. Only the configuration matters: a limit of 0 locks the free row although there are no
// participations.
TEST_F(TournamentTabTest, OpensOneHowToPlayAndOneLockPopupAndClosesThemWithTheTab) {
  auto configuration = std::make_shared<Data::CommonConfiguration>();
  configuration->activeParticipationsLimit = 0;  // the free row is locked
  tab = TournamentTabScreenEntity::Create({
      .view = view,
      .uiRoot = UiRootHandle(),
      .commonConfiguration = Property<Data::CommonConfigurationPtr>(configuration),
      .activeTournament = active,
      .tournamentsParticipations = participations,
      .tournamentActivities = nullptr,
      .activeGameScoreLeaderboard = nullptr,
      .activeMedalsLeaderboard = nullptr,
      .activitiesResultScreenActive = nullptr,
      .lastPlayTournamentData = Property<PlayMultipassTournamentGameDataPtr>(),
      .playTournamentGameCommand = std::make_shared<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>>(),
      .showActivitiesResultScreenCommand = nullptr,
      .showLeaderboardScreenCommand = showLeaderboard,
  });
  Step();
  EXPECT_TRUE(Click("ShowHowToPlayButton"));
  Step();
  auto first = tab->HowToPlayScreen();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TextOf("WinText"), "Top 3 win");
  // A second click replaces the open screen: the first entity is disposed and exactly one view
  // remains.
  EXPECT_TRUE(Click("ShowHowToPlayButton"));
  Step();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(Views<HowToPlayScreenView>().size(), 1u);

  EXPECT_TRUE(Click("DisabledPlayButton"));
  // Both clicks come before the next Step, so the single popup cannot depend on a frame passing
  // between them.
  EXPECT_TRUE(Click("DisabledPlayButton"));
  Step();
  EXPECT_EQ(Views<FreeModeLockScreenView>().size(), 1u);

  // The popups hang under the UI root and not under the tab's view, so the tab has to close them
  // itself. TearDown disposes the same tab once more, so Dispose has to accept a second call.
  tab->Dispose();
  Step();
  EXPECT_TRUE(Views<HowToPlayScreenView>().empty());
  EXPECT_TRUE(Views<FreeModeLockScreenView>().empty());
}

// Drives the entity that decides whether to show the tutorial before the third game. The defaults
// of the members meet its conditions, so a test changes only what it wants to break.
class ThirdGameTutorialTest : public TournamentScreensFixture {
 protected:
  void SetUp() override {
    TournamentScreensFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    // Without ads the tutorial would have no free row, and with it no play button to click.
    tournament->entryCost.adAllowed = true;
    steps = analytics->tryTrackTutorialStep->Subscribe(
        [this](const Analytics::TutorialAnalyticsData& data, const auto&) { reported.push_back(data.stepName); });
  }
  // The entity and the step subscription both depend on the analytics scope, so the scope is
  // released after them.
  void TearDown() override {
    if (entity) entity->Dispose();
    steps->Dispose();
    Step();
    analytics.reset();
    TournamentScreensFixture::TearDown();
  }
  void Build() {
    entity = TournamentThirdGameTutorialEntity::Create({
        .viewTemplate = views.tournamentEntryOptionsTutorialThirdGameScreenView,
        .uiRoot = UiRootHandle(),
        .contextSource = TournamentThirdGameTutorialEntity::CONTEXT_SOURCE,
        .gamesCount = gamesCount,
        .tutorialStep = tutorialStep,
        .activeTournament = active,
        .tryShowStartThirdRealTournamentScreen = tryShow,
        .playTournamentGameCommand = play,
        .keyValueStorage = store,
        .analytics = analytics->facade,
    });
    Step();
  }
  // Counts live screens only, so one that was just closed but is still listed does not pass for a
  // second one.
  size_t OpenScreens() {
    size_t open = 0;
    for (auto* screen : Views<TournamentEntryOptionsTutorialScreenView>()) open += !screen->IsDestroyed();
    return open;
  }
  // Reads the saved flag with false as the default, so an absent key means the tutorial has not
  // been settled yet.
  bool Stored() { return store->Load<bool>(TournamentThirdGameTutorialEntity::THIRD_GAME_SCREEN_TUTORIAL_SAVE, false); }

  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  MultipassTournamentDataPtr tournament = std::make_shared<MultipassTournamentData>();
  std::shared_ptr<::Rx::ReactiveProperty<MultipassTournamentDataPtr>> active = Property(tournament);
  // Two games played makes the next one the third, and together with the completed onboarding step
  // below it lets the tutorial open.
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> gamesCount = Property<uint32_t>(2);
  std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> tutorialStep = Property(Data::TutorialStep::COMPLETED);
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> tryShow =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>> play =
      std::make_shared<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>>();
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  ::Rx::DisposablePtr steps;
  std::vector<std::string> reported;
  std::shared_ptr<TournamentThirdGameTutorialEntity> entity;
};

// Building the entity is enough to open the screen, with no trigger needed. Starting the game
// closes it, saves the flag and reports one step; after that a new trigger has no effect, although
// the games count is still 2.
TEST_F(ThirdGameTutorialTest, ShowsOnceBeforeTheThirdGameAndIsNeverStackedOnItself) {
  Build();
  EXPECT_EQ(OpenScreens(), 1u);
  tryShow->Notify();  // asked again while it is open
  Step();
  EXPECT_EQ(OpenScreens(), 1u);

  EXPECT_TRUE(Click("EnabledPlayButton"));
  Step();
  EXPECT_EQ(OpenScreens(), 0u);
  EXPECT_TRUE(Stored());
  EXPECT_EQ(reported, std::vector<std::string>{"meta_play_third_game"});
  tryShow->Notify();
  Step();
  EXPECT_EQ(OpenScreens(), 0u);
}

// Both cases show nothing but differ in what they save. With three games played the chance is gone
// for good, so the flag is stored. With onboarding unfinished the flag stays unset, which leaves
// the tutorial available for later.
TEST_F(ThirdGameTutorialTest, PlayersPastTwoGamesOrBeforeTheEndOfOnboardingSeeNothing) {
  const struct {
    const char* what;
    uint32_t games;
    Data::TutorialStep step;
    bool stored;
  } cases[] = {
      {"three games played", 3, Data::TutorialStep::COMPLETED, true},
      {"onboarding not complete", 1, Data::TutorialStep::REAL_GAME, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves the flag saved. Without clearing it, the second would stay hidden for
    // the wrong reason and its stored check would fail.
    store->values.clear();
    gamesCount->SetValue(c.games);
    tutorialStep->SetValue(c.step);
    Build();
    EXPECT_EQ(OpenScreens(), 0u);
    EXPECT_EQ(Stored(), c.stored);
    // Each case builds its own entity, so the old one must stop listening before the shared
    // properties change again.
    entity->Dispose();
    Step();
  }
}

}  // namespace
