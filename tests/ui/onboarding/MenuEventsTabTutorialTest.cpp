// The events-tab hint: when it may show (all of its conditions), its hiding under a result
// screen, its three steps to the pro league's leaderboard, and its end without a pro league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/onboarding/MenuEventsTabTutorialScreenEntity.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "support/AppAnalyticsScope.h"
#include "support/MemoryKeyValueStorage.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;

namespace {

using Participation = MenuEventsTabTutorialScreenEntity::Participation;
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Prop(T v) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(v));
}

// Starts with the conditions met except for one: there is no league participation until
// AddParticipation is called. A pro league is active and an ultimate league is not.
class MenuEventsTabTutorialTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    subs.push_back(show->Subscribe([this](const Participation& p) { shown.push_back(p); }));
  }
  void TearDown() override {
    // The hint is disposed before the sources it listens to, and the analytics scope is released
    // after it because the hint was given its facade.
    if (hint) hint->Dispose();
    Step();
    for (auto& s : subs) s->Dispose();
    show->Dispose();
    participations->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }
  // Reuses the same store and properties on each call, so a second hint meets whatever the first
  // one saved.
  void Build() {
    hint = MenuEventsTabTutorialScreenEntity::Create({
        .viewAsset = OnboardingTemplates::MenuEventsTabTutorialTemplate(),
        .uiRoot = UiRootHandle(),
        .leaderboardParticipations = participations,
        .activeGameScoreLeaderboard = pro,
        .activeMedalsLeaderboard = ultimate,
        .showLeaderboardScreenCommand = show,
        .applicationScreensDisplayState = displayed,
        .menuEventsTabTutorialCompleted = completed,
        .mainTutorialStep = step,
        .tournamentParticipationResultScreenActive = resultOpen,
        .waitingScreenTutorialSave = waitingHintSeen,
        .analytics = analytics->facade,
        .keyValueStorage = store,
    });
    Step();
  }
  // Null as long as the hint is not showing, which is how the tests tell; needs a hint made by
  // Build.
  MenuEventsTabTutorialScreenView* View() { return hint->View(); }
  // The key is fixed, so a test that may come here twice checks first that the dictionary is
  // empty.
  void AddParticipation() { participations->Add("lb_1", std::make_shared<Data::LeaderboardParticipationData>()); }

  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  std::shared_ptr<::Rx::ReactiveDictionary<std::string, Participation>> participations =
      std::make_shared<::Rx::ReactiveDictionary<std::string, Participation>>();
  std::shared_ptr<::Rx::ReactiveProperty<Participation>> pro =
      Prop<Participation>(std::make_shared<Data::LeaderboardParticipationData>());
  // The type is written out because a bare nullptr would be deduced as nullptr_t.
  std::shared_ptr<::Rx::ReactiveProperty<Participation>> ultimate = Prop<Participation>(nullptr);
  std::shared_ptr<::Rx::ReactiveCommand<Participation>> show = std::make_shared<::Rx::ReactiveCommand<Participation>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> displayed = Prop(true), completed = Prop(false),
                                                resultOpen = Prop(false), waitingHintSeen = Prop(true);
  std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> step = Prop(Data::TutorialStep::COMPLETED);
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::shared_ptr<MenuEventsTabTutorialScreenEntity> hint;
  std::vector<::Rx::DisposablePtr> subs;
  std::vector<Participation> shown;
};

TEST_F(MenuEventsTabTutorialTest, ItWaitsForEachOfItsConditions) {
  struct Case {
    const char* missing;
    std::function<void(bool)> set;  // the condition holds, or not
  };
  // Each case takes away one condition while the others hold, so a hint that ignored it would show
  // too early and fail.
  const std::vector<Case> cases = {
      {"main screens", [this](bool on) { displayed->SetValue(on); }},
      {"waiting hint", [this](bool on) { waitingHintSeen->SetValue(on); }},
      {"tutorial step",
       [this](bool on) { step->SetValue(on ? Data::TutorialStep::COMPLETED : Data::TutorialStep::REAL_GAME); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    if (hint) hint->Dispose();
    Step();
    if (participations->Count() == 0) AddParticipation();
    // Turned off before Build so the new hint starts out blocked. Turning it on again must bring
    // the view without a rebuild, and leaves the condition met for the next case.
    c.set(false);
    Build();
    EXPECT_EQ(View(), nullptr);
    c.set(true);
    Step();
    EXPECT_NE(View(), nullptr);
  }
}

TEST_F(MenuEventsTabTutorialTest, AParticipationArrivingLaterShowsItAndAResultScreenHidesIt) {
  Build();
  EXPECT_EQ(View(), nullptr) << "no league participation yet";
  AddParticipation();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(analytics->tutorialSteps, (std::vector<std::string>{"meta_league_popup"}));
  // Only the pro league is active in this fixture, so only its arrow is on.
  EXPECT_TRUE(View()->ProLeaderboardArrow()->ActiveSelf());
  EXPECT_FALSE(View()->UltimateLeaderboardArrow()->ActiveSelf());
  // The view is switched off, not destroyed: the same hint comes back once the result screen
  // closes.
  resultOpen->SetValue(true);
  EXPECT_FALSE(View()->gameObject().ActiveSelf());
  resultOpen->SetValue(false);
  EXPECT_TRUE(View()->gameObject().ActiveSelf());
}

TEST_F(MenuEventsTabTutorialTest, ItsStepsLeadToTheProLeaderboardOnce) {
  AddParticipation();
  // Kept aside because the property is set to null halfway through, and the command must still
  // carry this league.
  const auto proLeague = pro->Value();
  Build();
  ASSERT_TRUE(Click("Step1Button"));
  EXPECT_TRUE(View()->Step2Content()->ActiveSelf());
  pro->SetValue(nullptr);  // the league taken when the hint showed stays its target
  // The third step follows the second without a click, after a delay that 1.1 seconds is enough to
  // cover.
  StepSeconds(1.1);
  EXPECT_TRUE(View()->Step3Content()->ActiveSelf());
  ASSERT_TRUE(Click("Step3Button"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], proLeague);
  EXPECT_EQ(analytics->tutorialSteps.back(), "meta_game_highscore_popup");
  // Finishing is saved as well as reported, and the hint disposes itself.
  EXPECT_TRUE(store->Load<bool>("EVENTS_TAB_TUTORIAL_SAVE"));
  EXPECT_TRUE(hint->IsDisposed());

  // Done: a later run shows nothing.
  Step();
  hint = nullptr;
  // The participation is still there, so what the first run left behind is all that keeps the view
  // from showing.
  Build();
  EXPECT_EQ(View(), nullptr);
}

TEST_F(MenuEventsTabTutorialTest, WithoutAProLeagueTheFirstStepEndsTheHint) {
  // The hint still shows without a pro league, but its first button has no leaderboard to lead to.
  // It ends there: no command is sent, yet it counts as completed and is saved, so it will not
  // return.
  pro->SetValue(nullptr);
  AddParticipation();
  Build();
  ASSERT_TRUE(Click("Step1Button"));
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(completed->Value());
  EXPECT_TRUE(store->Load<bool>("EVENTS_TAB_TUTORIAL_SAVE"));
  EXPECT_TRUE(hint->IsDisposed());
}

}  // namespace
