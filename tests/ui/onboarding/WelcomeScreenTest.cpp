// The paged welcome screen as a new player sees it: which page and button looks show, the
// locked pages, the steps reported, and the last page starting the tutorial game once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "app/ui/onboarding/WelcomeScreenEntity.h"
#include "support/AppAnalyticsScope.h"
#include "support/MemoryKeyValueStorage.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;

namespace {

// A test may change `store` or `views` before it calls Build(), since the entity is created only
// there. From then on `reported` collects tutorial steps and `started` the game starts, both in
// order, which lets the tests check that something happened once and not merely that it happened.
class WelcomeScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    // The step event also carries an answer callback, which is ignored here; the step counts as
    // reported as soon as the event arrives.
    steps = analytics->tryTrackTutorialStep->Subscribe(
        [this](const Analytics::TutorialAnalyticsData& d, const Analytics::TutorialStepAnswer&) {
          reported.push_back(d.stepName);
        });
    plays = play->Subscribe([this](const Data::PlayTournamentGameData& d) { started.push_back(d); });
    OnboardingTemplates::AddTo(views);
  }
  void TearDown() override {
    // The screen is disposed while its command and analytics still exist. The subscription to the
    // analytics event is then ended before the object that owns the event is reset.
    if (screen) screen->Dispose();
    Step();
    steps->Dispose();
    plays->Dispose();
    play->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }
  void Build() {
    screen = WelcomeScreenEntity::Create({views.welcomeScreenView, UiRootHandle(), play, store, analytics->facade});
    Step();
  }
  Games::UI::WelcomeScreenView& View() { return *screen->View(); }
  // Per page: "shown" or "-", then the button's look: L(ocked), N(ormal), S(elected).
  std::string Looks() {
    std::string looks;
    auto& v = View();
    for (size_t i = 0; i < v.contentPages.size(); ++i) {
      // The three state lists run parallel to the pages. Adding the flags counts the active looks,
      // so a button with two looks or none fails here and is not hidden by the choice of letter
      // below.
      const int on = v.buttonsLockedStates[i]->ActiveSelf() + v.buttonsNormalStates[i]->ActiveSelf() +
                     v.buttonsSelectedStates[i]->ActiveSelf();
      EXPECT_EQ(on, 1) << "page " << i << " shows " << on << " button looks";
      // The first of three pages open and the others locked gives "shown:S -:L -:L ". Each entry
      // ends in a space, so expected strings need the trailing one.
      looks += v.contentPages[i]->ActiveSelf() ? "shown:" : "-:";
      looks += v.buttonsLockedStates[i]->ActiveSelf() ? "L " : v.buttonsNormalStates[i]->ActiveSelf() ? "N " : "S ";
    }
    return looks;
  }
  // Each page has its own button of this name, so the search is limited to the page's object. The
  // index is zero-based, unlike the PageButton names, which start at 1.
  bool Next(size_t page) { return Click("NextPageButton", View().contentPages[page].Get()); }

  ScreenViewsContent views;
  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::shared_ptr<::Rx::ReactiveCommand<Data::PlayTournamentGameData>> play =
      std::make_shared<::Rx::ReactiveCommand<Data::PlayTournamentGameData>>();
  std::shared_ptr<WelcomeScreenEntity> screen;
  std::vector<std::string> reported;
  std::vector<Data::PlayTournamentGameData> started;
  ::Rx::DisposablePtr steps, plays;
};

TEST_F(WelcomeScreenTest, PagesUnlockOneByOneAndTheLastStartsTheTutorialGame) {
  Build();
  ASSERT_EQ(View().GetContentPagesCount(), 3u);
  EXPECT_EQ(Looks(), "shown:S -:L -:L ");
  EXPECT_EQ(reported, (std::vector<std::string>{"welcome_screen_show1"}));

  ASSERT_TRUE(Next(0));
  Step();
  EXPECT_EQ(Looks(), "-:N shown:S -:L ");
  // Click() returns true because the button itself accepts the click; the lock shows only in the
  // unchanged looks.
  EXPECT_TRUE(Click("PageButton3"));  // locked: nothing changes
  Step();
  EXPECT_EQ(Looks(), "-:N shown:S -:L ");
  EXPECT_TRUE(Click("PageButton1"));
  Step();
  // Going back leaves page 2 unlocked: its button turns to N, not to L.
  EXPECT_EQ(Looks(), "shown:S -:N -:L ");
  ASSERT_TRUE(Next(0));  // already unlocked: not reported again
  Step();
  EXPECT_EQ(reported, (std::vector<std::string>{"welcome_screen_show1", "welcome_screen_show2"}));
  EXPECT_TRUE(started.empty());

  ASSERT_TRUE(Next(1));
  Step();
  // Page index 2 is the last, so its button finishes the screen where the others turn the page.
  ASSERT_TRUE(Next(2));
  Step();
  EXPECT_EQ(reported.back(), "welcome_screen_continue");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].source, "tutorial");
  EXPECT_TRUE(started[0].adPayment);
  EXPECT_EQ(started[0].tournament, nullptr);
  // This is the same key and value the next test stores beforehand to stand for a returning
  // player.
  EXPECT_EQ(store->Load<int32_t>("WELCOME_SCREEN_SAVE"), 1);
  EXPECT_TRUE(screen->IsDisposed());
  EXPECT_TRUE(Views<Games::UI::WelcomeScreenView>().empty()) << "the screen closed";
}

TEST_F(WelcomeScreenTest, APlayerWhoSawThePagesGoesStraightToTheGame) {
  store->Save<int32_t>("WELCOME_SCREEN_SAVE", 1);
  Build();
  // One start within Build() alone, without any click.
  EXPECT_EQ(started.size(), 1u);
  EXPECT_TRUE(screen->IsDisposed());
  EXPECT_TRUE(Views<Games::UI::WelcomeScreenView>().empty());
  EXPECT_TRUE(reported.empty());
}

TEST_F(WelcomeScreenTest, AViewWithoutPagesDoesNotStrandThePlayer) {
  // No setup function is given, so the view's page list stays empty. The replacement must come
  // before Build(), which reads this member.
  views.welcomeScreenView = ScreenTemplate<Games::UI::WelcomeScreenView>("WelcomeScreenView");
  Build();
  EXPECT_EQ(started.size(), 1u) << "no page to pass: the game starts";
}

}  // namespace
