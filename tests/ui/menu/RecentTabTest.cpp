// The recent tab on its shipped page layout: which rows show, in which order, where the
// history stands, what the hide-history switch stores, and what a row shows and opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/activities/ActivityData.h"
#include "app/ui/menu/ActivitiesScreenElement.h"
#include "app/ui/menu/LeaderboardActivityElementView.h"
#include "app/ui/menu/RecentTabScreenEntity.h"
#include "app/ui/menu/RecentTabTemplates.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"
#include "support/MemoryKeyValueStorage.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;
using State = Tournaments::MultipassTournamentParticipationState;
using Participation = Tournaments::MultipassTournamentParticipationDataPtr;
using ActivityPtr = Data::ProfileData::ActivityPtr;

// Times in the tests are small offsets in seconds from one fixed instant, so a larger number means
// later: At(300) is five minutes after At(0).
Vornek::Framework::DateTime At(int64_t seconds) {
  return Vornek::Framework::DateTimeFromUnixSeconds(1709251200 + seconds);  // 2024-03-01
}

// Holds the reactive sources the tab listens to as members, so a test can fill them before Build
// or change them afterwards and watch the rows follow. The page is made once in SetUp, while the
// tab can be disposed and built again on it.
class RecentTabTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The two languages format the same keys differently, so a switch of language shows in a row's
    // text: "Place 4" becomes "[#4]".
    localization->AddLanguage("English", {{"TournamentActivity.WaitingPlayers", "Waiting {0}/{1}"},
                                          {"TournamentActivity.YourPlace", "Place {0}"}});
    localization->AddLanguage(
        "Test", {{"TournamentActivity.WaitingPlayers", "[{0} of {1}]"}, {"TournamentActivity.YourPlace", "[#{0}]"}});
    localization->SetCurrentLanguage("English");
    page = &UiBuildPage();
    tournament->name = "Sunday Cup";
    // This is the second number of the waiting text, as in "Waiting 3/10", while the 12.5 tokens
    // below come back as "$12.5".
    tournament->maxParticipantCount = 10;
    tournament->totalReward.tokens = 12.5;
  }
  void TearDown() override {
    // The tab goes first and a frame runs after it, while the page it worked on still stands; the
    // base fixture tears down last.
    if (tab) tab->Dispose();
    Step();
    for (auto& s : subs) s->Dispose();
    ScreenFixture::TearDown();
  }
  // Also sets view as a side effect, so it has to run before Build, which hands view to the tab.
  Engine::GameObject& UiBuildPage() {
    auto& object = AddPanel(UiRoot(), "RecentTab");
    view = &RecentTabTemplates::BuildRecentTab(object, Theme{});
    return object;
  }
  // Each call passes the same view, sources and store, so a second tab starts from what the first
  // one left. Dispose the earlier tab first, as both would otherwise work on one view.
  void Build() {
    tab = RecentTabScreenEntity::Create({
        .view = view,
        .showHistoryTournaments = showHistory,
        .applicationScreensDisplayState = displayed,
        .tournamentActivities = running,
        .historyActivities = history,
        .tournamentsRepositoryUpdated = updated,
        .showParticipationResultScreenCommand = openResult,
        .keyValueStorage = store,
    });
    Step();
  }

  // Only the id, state and room time vary. The fixed values return in the expected texts: number 7
  // ends the date text, 3 is the count of players waiting and 2 the place. All participations
  // share the fixture's tournament, so a change to that object reaches each of them, while
  // resetting one participation's pointer does not.
  Participation MakeParticipation(const std::string& id, State state, int64_t roomCreated) {
    auto p = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    p->id = id;
    p->number = 7;
    p->state->SetValue(state);
    p->roomCreateDateTime = At(roomCreated);
    p->createDateTime = At(roomCreated);
    p->participantCount = 3;
    p->ownBestPlace = 2;
    p->tournament = tournament;
    return p;
  }
  // The activity's start is given apart from the room's creation time, so the order of the history
  // can be tested on its own: "a" and "b" both have rooms created at 0 but start at 10 and 20.
  ActivityPtr Finished(const Participation& p, int64_t start) {
    auto a = std::make_shared<Activities::TournamentActivityData>();
    a->sourceId = p->id;
    a->startDateTime = At(start);
    a->source = p;
    return a;
  }
  // The running (or history) rows' participation ids, top first.
  static std::vector<std::string> Order(const Engine::GameObjectHandle& root) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
      auto* child = root->GetChild(i);
      // A destroyed row may still be among its parent's children, so it is passed over and does
      // not count as shown.
      if (child->IsDestroyed()) continue;
      // Children without the row component are skipped as well, so the result holds tournament
      // rows only.
      if (auto* row = child->GetComponent<TournamentActivityElementView>()) ids.push_back(row->Data()->id);
    }
    return ids;
  }
  // The id must belong to a row of one of the two lists, as the result is dereferenced unchecked.
  // Running rows are searched first, so they win if an id is in both.
  TournamentActivityElementView& Row(const std::string& id) {
    auto found = tab->RecentRows().find(id);
    if (found == tab->RecentRows().end()) found = tab->HistoryRows().find(id);
    return *found->second.Get();
  }

  Sdk::Installed<Sdk::Localization>::Scope localization;
  Engine::GameObject* page = nullptr;
  RecentTabScreenView* view = nullptr;
  std::shared_ptr<Tournaments::MultipassTournamentData> tournament =
      std::make_shared<Tournaments::MultipassTournamentData>();
  // By default the history is hidden and the main screens are displayed; a test changes only what
  // it is about.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> showHistory = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> displayed = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<::Rx::ReactiveCollection<Participation>> running =
      std::make_shared<::Rx::ReactiveCollection<Participation>>();
  std::shared_ptr<::Rx::ReactiveCollection<ActivityPtr>> history =
      std::make_shared<::Rx::ReactiveCollection<ActivityPtr>>();
  std::shared_ptr<FRx::ReactiveTrigger> updated = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<Participation>> openResult =
      std::make_shared<::Rx::ReactiveCommand<Participation>>();
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::shared_ptr<RecentTabScreenEntity> tab;
  std::vector<::Rx::DisposablePtr> subs;
};

TEST_F(RecentTabTest, TheHistoryIsHiddenUntilTheSwitchIsTurnedOffWhichIsStored) {
  Build();
  auto& hide = *view->hideHistoryTournamentsSwitch.Get();
  // The switch is the inverse of showHistory: active means hidden, so a false flag gives an active
  // switch with both the title and the list turned off.
  EXPECT_TRUE(hide.IsActive());
  EXPECT_FALSE(view->historyActivityElementsTitle->gameObject().ActiveSelf());
  EXPECT_FALSE(view->historyActivityElementsRoot->ActiveSelf());

  ASSERT_TRUE(Engine::UI::EventSystem::Click(view->hideHistoryTournamentsSwitch->gameObject()));
  EXPECT_FALSE(hide.IsActive());
  EXPECT_TRUE(showHistory->Value());
  EXPECT_TRUE(view->historyActivityElementsRoot->ActiveSelf());
  // What is stored is the show flag, not the switch's position, so it is true while the switch is
  // inactive. The default given here is false, so a true result can only come from a saved value.
  EXPECT_TRUE(store->Load<bool>(RecentTabScreenEntity::SHOW_HISTORY_TOURNAMENTS, false));

  // The next menu starts from the stored choice.
  tab->Dispose();
  Build();
  EXPECT_FALSE(view->hideHistoryTournamentsSwitch->IsActive());
  EXPECT_TRUE(view->historyActivityElementsTitle->gameObject().ActiveSelf());
}

TEST_F(RecentTabTest, OpenRoomsStandOnTopNewestFirstAndFinishedOnesBelow) {
  // The closed room is the newest of the three (500 against 300 and 100) and still ends up last:
  // the state is compared before the time.
  running->Add(MakeParticipation("closed", State::CLOSE, 500));
  running->Add(MakeParticipation("old", State::OPEN, 100));
  Build();
  // Added after Build, so the row must be put in its place among existing ones: 300 is later than
  // 100, which puts "new" above "old".
  running->Add(MakeParticipation("new", State::OPEN, 300));
  EXPECT_EQ(Order(view->recentActivityElementsRoot), (std::vector<std::string>{"new", "old", "closed"}));

  // Index 0 is the collection's own order of adding, where "closed" came first, although its row
  // stands last on the page.
  running->RemoveAt(0);  // "closed" leaves: its row goes, the others keep their order
  Step();
  EXPECT_EQ(Order(view->recentActivityElementsRoot), (std::vector<std::string>{"new", "old"}));
  // The tab's lookup by id must drop the entry along with the row object.
  EXPECT_EQ(tab->RecentRows().count("closed"), 0u);
}

TEST_F(RecentTabTest, TheHistoryListsFinishedTournamentsNewestStartFirstBelowTheRunningRows) {
  // Saved before Build, so the tab opens with its history shown even though the showHistory
  // property starts out false.
  store->Save(RecentTabScreenEntity::SHOW_HISTORY_TOURNAMENTS, true);
  running->Add(MakeParticipation("open", State::OPEN, 0));
  history->Add(Finished(MakeParticipation("a", State::CLAIMED, 0), 10));
  history->Add(std::make_shared<Activities::LeaderboardActivityData>());  // a league: not on this tab
  // A null entry must be tolerated and gets no row, as the order checked below holds just "b" and
  // "a".
  history->Add(nullptr);
  Build();
  // Arrives last but starts later than "a" (20 against 10), so its row goes above the one already
  // there.
  history->Add(Finished(MakeParticipation("b", State::CLOSE, 0), 20));
  EXPECT_EQ(Order(view->historyActivityElementsRoot), (std::vector<std::string>{"b", "a"}));

  // Placed by hand: one running row, then the title, then two history rows with spacing.
  const float h = view->elementHeight;
  const float s = view->historyActivityElementsLayoutGroup->Spacing();
  const float title = view->historyActivityElementsTitle->GetRect().height;
  // Positions run downwards from the top as negative numbers, so the title right below one running
  // row stands at minus one row height.
  EXPECT_FLOAT_EQ(view->historyActivityElementsTitle->AnchoredPosition().y, -h);
  EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(*view->historyActivityElementsRoot.Get()).AnchoredPosition().y,
                  -(h + title));
  // With made-up sizes of 100 for a row, 40 for the title and 10 for the spacing, the title stands
  // at -100, the history at -140, and the content is 100 + 40 + 200 + 20 = 360 high. The spacing
  // counts once for each history row, the last one included.
  EXPECT_FLOAT_EQ(view->scrollViewContent->SizeDelta().y, h + title + 2 * h + 2 * s);

  ASSERT_TRUE(Engine::UI::EventSystem::Click(
      view->hideHistoryTournamentsSwitch->gameObject()));  // hidden again: only the running row counts
  EXPECT_FLOAT_EQ(view->scrollViewContent->SizeDelta().y, h);
  // Index 0 is "a", the first one added, although it is sorted below "b". The entry must go from
  // the lookup even while the history is hidden.
  history->RemoveAt(0);
  EXPECT_EQ(tab->HistoryRows().count("a"), 0u);
}

TEST_F(RecentTabTest, ARowShowsItsParticipationFollowsUpdatesAndOpensItsResult) {
  auto p = MakeParticipation("p1", State::OPEN, 0);
  running->Add(p);
  Build();
  auto& row = Row("p1");
  EXPECT_EQ(row.waitingStatusText->GetText(), "Waiting 3/10") << "set at binding";
  // The place text is filled in from the start too, although its container stays off while the
  // room is open.
  EXPECT_EQ(row.completedStatusText->GetText(), "Place 2");
  EXPECT_EQ(row.titleText->GetText(), "Sunday Cup");
  // The month and day come from At(0), and the 7 is the participation's number.
  EXPECT_EQ(row.dateText->GetText(), "#03.01 - 7");
  EXPECT_EQ(row.rewardText->GetText(), "$12.5");
  EXPECT_TRUE(row.waitingStatusContainer->ActiveSelf());
  EXPECT_FALSE(row.completedStatusContainer->ActiveSelf());

  // The room closes: shown at the repository's next update.
  p->state->SetValue(State::CLOSE);
  p->participantCount = 10;
  p->ownBestPlace = 4;
  updated->Notify();
  EXPECT_FALSE(row.waitingStatusContainer->ActiveSelf());
  EXPECT_TRUE(row.completedStatusBackground->ActiveSelf());
  EXPECT_EQ(row.completedStatusText->GetText(), "Place 4");
  // No update is fired here: the language change alone must redraw the texts, the one in the
  // hidden waiting container included.
  localization->SetCurrentLanguage("Test");
  EXPECT_EQ(row.completedStatusText->GetText(), "[#4]");
  EXPECT_EQ(row.waitingStatusText->GetText(), "[10 of 10]");

  Participation opened;
  subs.push_back(openResult->Subscribe([&](const Participation& o) { opened = o; }));
  // The search is limited to the page, so it is the tab's own row that gets clicked.
  ASSERT_TRUE(Click("TournamentActivityElementView", page));
  // Compares pointers: the command must carry the same participation object that was added, not an
  // equal copy.
  EXPECT_EQ(opened, p);
}

TEST_F(RecentTabTest, ThePageScrollsBackToTheTopEachTimeItIsShownAgain) {
  // Twelve rows make the content taller than the page, without which there would be nothing to
  // scroll.
  for (int i = 0; i < 12; ++i) running->Add(MakeParticipation("p" + std::to_string(i), State::OPEN, i));
  Build();
  auto& scroll = *view->scrollRect.Get();
  // 0 is the bottom of the list and 1 the top.
  scroll.SetVerticalNormalizedPosition(0);
  Step();
  // Guards the test itself: if the position had not moved away from the top, the last check would
  // hold without any scrolling back.
  ASSERT_LT(scroll.VerticalNormalizedPosition(), 0.5f) << "the list is longer than the page";
  // The page object is switched off and on while the displayed property stays true, so the return
  // to the top has to follow from the page becoming active again.
  page->SetActive(false);  // a game runs: the main screens are hidden
  Step(3);
  page->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

TEST_F(RecentTabTest, ARowWithoutItsTournamentKeepsTheTemplateTexts) {
  auto p = MakeParticipation("p1", State::OPEN, 0);
  // Clears only this participation's pointer, and does so before it is added, so the very first
  // binding already meets the null.
  p->tournament.reset();
  running->Add(p);
  Build();
  // The later update must cope with the missing tournament just as the first binding does.
  updated->Notify();
  EXPECT_EQ(Row("p1").titleText->GetText(), "Tournament");
  EXPECT_EQ(Row("p1").waitingStatusText->GetText(), "");
}

TEST(LeaderboardActivityElementTest, TheTimeLeftIsInDaysAndHoursOrHoursAndMinutesAndNeverUnderAMinute) {
  using std::chrono::hours;
  using std::chrono::minutes;
  using std::chrono::seconds;
  // The current time is passed in as an argument, so the cases do not depend on a clock.
  const auto now = At(0);
  // From 24 hours on, the text has days and hours and drops the minutes: 49 h 59 min is two days
  // and one hour, "02d 01h". Below that it has hours and minutes and drops the seconds, so
  // 23:59:59 stays "23h 59m". Twenty seconds left and a finish three hours ago are both raised to
  // one minute.
  const std::pair<Vornek::Framework::DateTime, const char*> cases[] = {
      {now + hours(5) + minutes(7), "05h 07m"},
      {now + hours(49) + minutes(59), "02d 01h"},
      {now + seconds(20), "00h 01m"},
      {now - hours(3), "00h 01m"},
      {now + hours(24), "01d 00h"},
      {now + hours(23) + minutes(59) + seconds(59), "23h 59m"}};
  for (const auto& [finish, text] : cases)
    EXPECT_EQ(LeaderboardActivityElementView::RemainingTime(finish, now), text) << text;
}

class LeaderboardRowTest : public ScreenFixture {};

TEST_F(LeaderboardRowTest, ARowShowsItsLeagueFollowsUpdatesAndOpensItsLeaderboard) {
  // The row is put together by hand from bare panels, with each field of the view set to a new
  // child. Only the button's name matters to the test, as Click finds it by "ShowLeaderboard".
  auto view = ScreenTemplate<LeaderboardActivityElementView>(
      "Row", [](LeaderboardActivityElementView& v, Engine::GameObject& root) {
        const auto text = [&](const char* name) { return AddPanel(root, name).AddComponent<Engine::UI::Text>(); };
        v.titleText = text("Title");
        v.dateText = text("Date");
        v.rewardText = text("Reward");
        v.yourPlaceContainer = &AddPanel(root, "YourPlace");
        v.yourPlaceText = text("YourPlaceText");
        v.waitingStatusContainer = &AddPanel(root, "Waiting");
        v.completedStatusContainer = &AddPanel(root, "Completed");
        v.remainingTimeText = text("Remaining");
        v.showLeaderboardButton = AddButton(root, "ShowLeaderboard");
      });
  auto* row = view.Instantiate<LeaderboardActivityElementView>(UiRoot());
  auto league = std::make_shared<Data::LeaderboardParticipationData>();
  league->leaderboard = std::make_shared<Data::LeaderboardData>();
  league->leaderboard->name = "Hourly";
  league->leaderboard->totalReward.tokens = 10.25;
  league->startTime = At(0);
  // Set relative to the engine's clock, since the row works out the time left from the present
  // moment, unlike the static call tested above.
  league->finishTime = Engine::Time::UtcNow() + std::chrono::hours(2);
  league->state->SetValue(Data::LeaderboardParticipationState::IN_PROGRESS);
  auto update = std::make_shared<FRx::ReactiveTrigger>();
  auto open = std::make_shared<::Rx::ReactiveCommand<LeaderboardActivityElementView::Participation>>();
  row->SetCtx({league, nullptr, update, open});
  EXPECT_EQ(row->titleText->GetText(), "Hourly");
  EXPECT_EQ(row->dateText->GetText(), "#03.01");
  EXPECT_EQ(row->rewardText->GetText(), "$10.25");
  // The own place has no value until the test sets one, so its container must stay off instead of
  // showing an empty place.
  EXPECT_FALSE(row->yourPlaceContainer->ActiveSelf()) << "no place yet";
  EXPECT_TRUE(row->waitingStatusContainer->ActiveSelf());
  EXPECT_EQ(row->remainingTimeText->GetText(), "02h 00m");

  // The place and the state change together and are checked only after the trigger, so the test
  // does not settle whether either would show without it.
  league->ownPlace->SetValue(3);
  league->state->SetValue(Data::LeaderboardParticipationState::CLOSED);
  update->Notify();
  EXPECT_EQ(row->yourPlaceText->GetText(), "Your Place: 3");
  EXPECT_TRUE(row->yourPlaceContainer->ActiveSelf());
  EXPECT_TRUE(row->completedStatusContainer->ActiveSelf());
  EXPECT_FALSE(row->waitingStatusContainer->ActiveSelf());
  // No trigger is fired in between: the remaining time must count down by itself, even on a league
  // that is already closed.
  StepSeconds(61, 1);
  EXPECT_EQ(row->remainingTimeText->GetText(), "01h 59m") << "a minute later";

  LeaderboardActivityElementView::Participation opened;
  auto sub = open->Subscribe([&](const auto& p) { opened = p; });
  ASSERT_TRUE(Click("ShowLeaderboard"));
  EXPECT_EQ(opened, league);
  // The callback writes to a local variable, so the subscription ends before the test returns.
  sub->Dispose();
  update->Dispose();
}

TEST(ActivitiesScreenElementTest, ElementsGoByStateThenKindThenStart) {
  using namespace Vornek::Quintar::UI::ActivityElements;
  // Sets just the three fields the order is tested on and leaves the rest at their defaults.
  const auto make = [](ActivityState state, ActivityType type, int64_t start) {
    ActivitiesScreenElement e;
    e.state = state;
    e.type = type;
    e.startDateTime = At(start);
    return e;
  };
  const auto done = make(ActivityState::COMPLETE, ActivityType::TOURNAMENT, 50);
  const auto running = make(ActivityState::IN_PROGRESS, ActivityType::MEDALS_LEADERBOARD, 0);
  const auto league = make(ActivityState::COMPLETE, ActivityType::GAME_SCORE_LEADERBOARD, 90);
  const auto earlier = make(ActivityState::COMPLETE, ActivityType::TOURNAMENT, 10);
  // An element compares as greater than null.
  EXPECT_EQ(done.CompareTo(nullptr), 1);
  // By start alone the running one would come first (0 against 50), so the result shows that the
  // state is compared before it.
  EXPECT_LT(done.CompareTo(&running), 0) << "complete before running";
  // Both are complete and the league starts later (90 against 50), yet it comes first: the kind
  // outranks the start.
  EXPECT_LT(league.CompareTo(&done), 0) << "then by kind";
  // State and kind are equal here, which leaves the start to decide: 10 comes before 50.
  EXPECT_LT(earlier.CompareTo(&done), 0) << "then by start";
  EXPECT_EQ(done.CompareTo(&done), 0);
}

}  // namespace
