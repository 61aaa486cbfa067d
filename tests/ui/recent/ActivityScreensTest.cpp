// The activity screens on their shipped templates: a history row's texts, rewards and icon,
// the ordinal places, the last-activities screen's order, details buttons and push switch,
// and the new-results pop-up's order and close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/activities/ActivityData.h"
#include "app/ui/recent/ActivitiesResultScreenEntity.h"
#include "app/ui/recent/ActivityElementView.h"
#include "app/ui/recent/LastActivitiesScreenEntity.h"
#include "app/ui/recent/RecentTemplates.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Activities::ActivityType;
using ActivityPtr = Data::ProfileData::ActivityPtr;

// Times are offsets from one fixed base, so tests can write small numbers and the order of the
// activities follows from them directly.
Vornek::Framework::DateTime At(int64_t seconds) {
  return Vornek::Framework::DateTimeFromUnixSeconds(1709251200 + seconds);
}

template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Prop(T value) {
  // T comes from the argument, so Prop(false) makes a bool property.
  return std::make_shared<::Rx::ReactiveProperty<T>>(value);
}

// The fixture supplies a small localization, the shipped templates and the properties and commands
// the screens share. Activities are made by Tournament() and League(), whose start and finish
// offsets decide the orders under test. Opened screens are collected in `screens`, as one test
// keeps several open at once.
class ActivityScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // A row's text is built in two stages: place 2 picks the second-place form and gives "2nd",
    // which then fills the message to make "You took 2nd place".
    localization->AddLanguage("English", {{"TournamentWin.FirstPlace", "{0}st"},
                                          {"TournamentWin.SecondPlace", "{0}nd"},
                                          {"TournamentWin.ThirdPlace", "{0}rd"},
                                          {"TournamentWin.OtherPlace", "{0}th"},
                                          {"YourResults.PlaceMessage", "You took {0} place"}});
    // The second language defines just the two keys that place 2 needs. Its brackets show which
    // stage produced which part: "<2>" inside "[<2>]".
    localization->AddLanguage("Test", {{"TournamentWin.SecondPlace", "<{0}>"}, {"YourResults.PlaceMessage", "[{0}]"}});
    localization->SetCurrentLanguage("English");
    RecentTemplates::AddTo(views);
  }
  void TearDown() override {
    // Screens go before the subscriptions, so their commands still have listeners while they are
    // being disposed.
    for (auto& s : screens) s->Dispose();
    Step();
    for (auto& s : subs) s->Dispose();
    ScreenFixture::TearDown();
  }

  template <class T>
  std::shared_ptr<T> Activity(const std::string& id, ActivityType type, int64_t start, int64_t finish) {
    auto a = std::make_shared<T>();
    a->sourceId = id;
    a->name = "Name " + id;
    a->type = type;
    // A fixed place keeps the row text the same for every activity; tests tell rows apart by the
    // name, which is built from the id.
    a->place = 2;
    a->startDateTime = At(start);
    a->finishDateTime = At(finish);
    return a;
  }
  std::shared_ptr<Activities::TournamentActivityData> Tournament(const std::string& id, int64_t start, int64_t finish) {
    auto a = Activity<Activities::TournamentActivityData>(id, ActivityType::BLOCKS_TOURNAMENT, start, finish);
    a->source = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    // The source repeats the activity's id, so a subscriber that receives only the participation
    // can still tell which row was clicked.
    a->source->id = id;
    return a;
  }
  std::shared_ptr<Activities::LeaderboardActivityData> League(const std::string& id, int64_t start, int64_t finish) {
    auto a = Activity<Activities::LeaderboardActivityData>(id, ActivityType::GAME_SCORE_LEADERBOARD, start, finish);
    a->source = std::make_shared<Data::LeaderboardParticipationData>();
    a->source->id = id;
    return a;
  }
  // Returns the titles in the order the rows are found under the root, which is how the tests
  // check sorting.
  static std::vector<std::string> RowNames(Engine::GameObject& root) {
    std::vector<std::string> names;
    for (auto* row : root.GetComponentsInChildren<ActivityElementView>(true))
      names.push_back(row->titleText->GetText());
    return names;
  }

  // Each call creates another screen and leaves earlier ones open. The flags and the history must
  // be set up before the call, as the list is built from the history at opening.
  std::shared_ptr<LastActivitiesScreenEntity> OpenLastActivities() {
    auto screen = LastActivitiesScreenEntity::Create({
        .viewAsset = views.lastActivityScreenView,
        .uiRoot = UiRootHandle(),
        .notificationsDisabled = notificationsDisabled,
        .notificationsSystemPromptShown = promptShown,
        .promptUserForPushNotifications = prompt,
        .historyActivities = history,
        .showTournamentResultScreen = showResult,
        .showLeaderboardScreen = showLeague,
    });
    screens.push_back(screen);
    Step();
    return screen;
  }

  // Declared first so that it is destroyed last among these members: the screens and views below
  // may still use it while they go.
  Sdk::Installed<Sdk::Localization>::Scope localization;
  ScreenViewsContent views;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled = Prop(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> promptShown = Prop(false);
  std::shared_ptr<LastActivityScreenView::PromptEvent> prompt = std::make_shared<LastActivityScreenView::PromptEvent>();
  std::shared_ptr<::Rx::ReactiveCollection<ActivityPtr>> history =
      std::make_shared<::Rx::ReactiveCollection<ActivityPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<Data::ProfileData::ParticipationPtr>> showResult =
      std::make_shared<::Rx::ReactiveCommand<Data::ProfileData::ParticipationPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<Data::ProfileData::LeaderboardParticipationPtr>> showLeague =
      std::make_shared<::Rx::ReactiveCommand<Data::ProfileData::LeaderboardParticipationPtr>>();
  std::vector<std::shared_ptr<Vornek::Framework::BaseDisposable>> screens;
  std::vector<::Rx::DisposablePtr> subs;
};

TEST_F(ActivityScreensTest, PlacesReadAsOrdinals) {
  // The last digit picks the suffix, except when the last two digits are 11 to 13. So 21 gives
  // "21st", but 111 ends in 11 and gives "111th".
  const std::pair<uint32_t, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},
                                                    {11, "11th"}, {12, "12th"}, {13, "13th"},   {21, "21st"},
                                                    {22, "22nd"}, {23, "23rd"}, {111, "111th"}, {112, "112th"}};
  for (const auto& [place, text] : cases) EXPECT_EQ(ActivityElementView::PlaceToOrdinal(place), text) << place;
}

TEST_F(ActivityScreensTest, AHistoryRowShowsItsPlaceRewardsAndOneIconByType) {
  struct Case {
    ActivityType type;
    double tokens;
    uint32_t medals;
    const char* icon;  // the one active icon, or none
  } cases[] = {{ActivityType::UFO_TOURNAMENT, 0, 0, "UfoGameIcon"},
               {ActivityType::BLOCKS_TOURNAMENT, 2.5, 0, "BlocksGameIcon"},
               {ActivityType::MEDALS_LEADERBOARD, 0, 30, "ProLeagueIcon"},
               {ActivityType::GAME_SCORE_LEADERBOARD, 10, 5, "UltimateLeagueIcon"},
               {ActivityType::NONE, 0, 0, nullptr}};
  for (const auto& c : cases) {
    // The row is created from its template without a screen around it, so only the context passed
    // to SetCtx decides what it shows.
    auto* row = RecentTemplates::ActivityElement(Theme{}).Instantiate<ActivityElementView>(UiRoot());
    auto activity = Activity<Activities::ActivityData>("a", c.type, 0, 0);
    activity->reward.tokens = c.tokens;
    activity->reward.medals = c.medals;
    row->SetCtx(activity);
    EXPECT_EQ(row->titleText->GetText(), "Name a");
    EXPECT_EQ(row->placeText->GetText(), "You took 2nd place");
    // Each reward container depends on its own amount. The cases cover neither, tokens only,
    // medals only and both.
    EXPECT_EQ(row->tokensRewardContainer->ActiveSelf(), c.tokens > 0);
    EXPECT_EQ(row->medalsRewardContainer->ActiveSelf(), c.medals != 0);
    if (c.tokens > 0) {
      // Amounts are written without padding zeros: 10 reads "$10", not "$10.00", and 2.5 reads
      // "$2.5".
      EXPECT_EQ(row->tokensRewardText->GetText(), c.tokens == 10 ? "$10" : "$2.5");
    }
    // Comparing the full list of active icons catches a second icon left on as well as a wrong or
    // absent one. The type NONE must leave the list empty.
    std::vector<std::string> active;
    for (auto* icon :
         {row->ufoGameIcon.Get(), row->blocksGameIcon.Get(), row->proLeagueIcon.Get(), row->ultimateLeagueIcon.Get()})
      if (icon->ActiveSelf()) active.push_back(icon->Name());
    EXPECT_EQ(active, c.icon ? std::vector<std::string>{c.icon} : std::vector<std::string>{})
        << static_cast<int>(c.type);
    // This runs in the final round and has to stay there: the language is not set back, so a later
    // round would fail the English check of the place text.
    if (c.type == ActivityType::NONE) {
      localization->SetCurrentLanguage("Test");
      // SetCtx is not called again, so the row itself must react to the change of language.
      EXPECT_EQ(row->placeText->GetText(), "[<2>]") << "the place follows the language";
    }
    // Removing the row keeps the rounds from piling up under the shared root.
    Engine::Destroy(&row->gameObject());
  }
}

TEST_F(ActivityScreensTest, TheLastActivitiesListTheHistoryNewestFinishFirstAndOpenEachKindsScreen) {
  // Finishes at 100, 300 and 500 are added in rising order, so a screen that kept the order of
  // adding would show exactly the reverse of what is expected.
  auto older = Tournament("older", 0, 100);
  auto league = League("league", 0, 300);
  auto newest = Tournament("newest", 50, 500);
  for (const ActivityPtr& a : std::vector<ActivityPtr>{older, league, newest}) history->Add(a);
  auto screen = OpenLastActivities();
  auto& root = *screen->View()->activityElementsRoot.Get();
  EXPECT_EQ(RowNames(root), (std::vector<std::string>{"Name newest", "Name league", "Name older"}));

  std::vector<std::string> opened;
  // The prefix records which command fired, so the comparison checks both the routing by kind and
  // the participation that was passed.
  subs.push_back(showResult->Subscribe([&](const auto& p) { opened.push_back("result " + p->id); }));
  subs.push_back(showLeague->Subscribe([&](const auto& p) { opened.push_back("league " + p->id); }));
  // Rows are clicked from top to bottom, so `opened` follows the list order: finishes 500, 300,
  // 100.
  for (auto* row : root.GetComponentsInChildren<ActivityElementView>(true)) row->showActivityDetailsButton->Click();
  EXPECT_EQ(opened, (std::vector<std::string>{"result newest", "league league", "result older"}));

  history->Add(Tournament("later", 0, 900));  // built once: later entries wait for the next opening
  // The added entry finishes at 900 and would stand first if the open list followed the
  // collection.
  EXPECT_EQ(RowNames(root).size(), 3u);
  ASSERT_TRUE(Click("CloseScreenButton"));
  EXPECT_TRUE(screen->IsDisposed());
}

TEST_F(ActivityScreensTest, WithNotificationsOnTheSwitchGivesItsPlaceToTheList) {
  auto reference = OpenLastActivities();  // off: the switch stays, for the measure
  // The property holds the negative: true means notifications are off, and that is when the switch
  // is offered.
  notificationsDisabled->SetValue(true);
  auto withSwitch = OpenLastActivities();
  // These references point into the open screen `withSwitch`, which has to stay alive until the
  // last comparison.
  const auto& switchRect = Engine::UI::RectTransform::Of(withSwitch->View()->notificationsSwitch->gameObject());
  const auto& listWithSwitch = *withSwitch->View()->activitiesScrollView.Get();
  EXPECT_TRUE(withSwitch->View()->notificationsSwitch->gameObject().ActiveSelf());
  // Measured before the flag changes. This is the vertical gap between the switch and the list,
  // the space that is expected to go to the list.
  const float distance = switchRect.Position().y - listWithSwitch.Position().y;

  notificationsDisabled->SetValue(false);
  auto withoutSwitch = OpenLastActivities();
  auto* view = withoutSwitch->View();
  EXPECT_FALSE(view->notificationsSwitch->gameObject().ActiveSelf());
  // Without the switch the list takes over the switch's anchored height on the screen, and its own
  // size grows by the gap measured above.
  EXPECT_FLOAT_EQ(view->activitiesScrollView->AnchoredPosition().y, switchRect.AnchoredPosition().y);
  EXPECT_FLOAT_EQ(view->activitiesScrollView->SizeDelta().y, listWithSwitch.SizeDelta().y + std::abs(distance));
}

TEST_F(ActivityScreensTest, TurningNotificationsOnBeforeTheSystemPromptAsksThePushFlowInstead) {
  // Two flags decide what the switch does: with `promptShown` still false, turning it on must go
  // through the prompt event, and only afterwards may it write this property.
  notificationsDisabled->SetValue(true);
  std::vector<std::string> asked;
  std::function<void(bool)> answer;
  subs.push_back(prompt->Subscribe([&](const std::string& source, const std::function<void(bool)>& callback) {
    asked.push_back(source);
    // The callback is kept, not answered, so the state in between can be checked: the request is
    // out but the flag is unchanged.
    answer = callback;
  }));
  auto screen = OpenLastActivities();
  auto& toggle = *screen->View()->notificationsSwitch.Get();
  EXPECT_FALSE(toggle.IsActive());
  // Set from code, this has to trigger the same path as a player's tap.
  toggle.SetActive(true);
  EXPECT_EQ(asked, std::vector<std::string>{"last_activity"});
  EXPECT_TRUE(notificationsDisabled->Value()) << "the push flow decides, not the switch";
  // An empty function would throw when called, so the test stops here if no callback was passed
  // on.
  ASSERT_TRUE(answer);
  answer(false);  // refused: the switch shows the flag again, without asking once more
  EXPECT_FALSE(toggle.IsActive());
  EXPECT_EQ(asked.size(), 1u);

  promptShown->SetValue(true);  // once the system prompt was shown, the switch sets the flag
  toggle.SetActive(true);
  EXPECT_FALSE(notificationsDisabled->Value());
  // The count is still 1, so this change went straight to the flag without a second request.
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ActivityScreensTest, TheResultPopUpListsByTypeThenStartAndItsCloseClearsTheFlag) {
  // The pop-up shares this property with the test, starting as active, so its close can be
  // observed from outside.
  auto active = Prop(true);
  // The league comes first in the input and has the earliest start, 0, yet is expected last, so
  // type must outrank start. The two tournaments start at 90 and 10, given in the wrong order, and
  // check the second criterion.
  auto screen = ActivitiesResultScreenEntity::Create({
      .viewAsset = views.activitiesResultScreenView,
      .uiRoot = UiRootHandle(),
      .activities = {League("league", 0, 0), Tournament("late", 90, 0), Tournament("early", 10, 0)},
      .activitiesResultScreenActive = active,
  });
  screens.push_back(screen);
  Step();
  EXPECT_EQ(RowNames(*screen->View()->activityElementsRoot.Get()),
            (std::vector<std::string>{"Name early", "Name late", "Name league"}));
  ASSERT_TRUE(Click("CloseScreenButton"));
  // Both results are read right after the click with no Step, so closing must clear the flag and
  // dispose the screen within the click.
  EXPECT_FALSE(active->Value());
  EXPECT_TRUE(screen->IsDisposed());
}

}  // namespace
