// The onboarding screens nothing opens yet, as a player would use them: the one-button
// welcome and tutorial views (their button works once) and the two-step start-real-game
// screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/onboarding/StartRealGameScreenEntity.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/onboarding/TutorialWelcomeScreenEntity.h"
#include "engine/ui/Text.h"
#include "support/AppAnalyticsScope.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;

namespace {

using PlayTournamentGameDataPtr = Tournaments::PlayMultipassTournamentGameDataPtr;

// Each test builds its own view templates and reactive commands, then hands the subscriptions to
// `subs`, which TearDown disposes before it lets the analytics go. The subscribed lambdas capture
// locals of the test body by reference, and those locals are gone once the body returns, so
// nothing may run the commands after that point.
class OneButtonScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    // The last opened address is kept outside the fixture, so without this reset a link opened by
    // an earlier test could satisfy a check here.
    ExternalUrl::ResetForTests();
  }
  void TearDown() override {
    for (auto& s : subs) s->Dispose();
    Step();
    analytics.reset();
    ScreenFixture::TearDown();
  }
  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  std::vector<::Rx::DisposablePtr> subs;
};

TEST_F(OneButtonScreensTest, TheOneButtonWelcomeStartsTheTutorialGameOnceAndLinksTheTerms) {
  auto play = std::make_shared<::Rx::ReactiveCommand<Data::PlayTournamentGameData>>();
  std::vector<Data::PlayTournamentGameData> started;
  subs.push_back(play->Subscribe([&](const Data::PlayTournamentGameData& d) { started.push_back(d); }));
  // The template holds just the parts this test touches. The name given to AddButton is the one
  // Click() later searches for.
  auto view = ScreenTemplate<TutorialWelcomeScreenView>("TutorialWelcomeScreenView", [](auto& v, auto& root) {
    v.button = AddButton(root, "Button");
    auto& terms = AddPanel(root, "Terms");
    // The link id in this markup has to match the id passed to ClickLink below.
    terms.template AddComponent<Engine::UI::Text>()->SetText("<link=\"Terms\">Terms</link>");
    v.termsHyperlinks = terms.template AddComponent<RichTextHyperlinks>();
  });
  ExternalLinksSettings links;
  links.termsUrl = "https://x/terms";
  auto screen = TutorialWelcomeScreenEntity::Create({view, UiRootHandle(), play, analytics->facade, links});
  Step();
  EXPECT_EQ(analytics->tutorialSteps, (std::vector<std::string>{"welcome_screen_show"}));
  ASSERT_TRUE(screen->View()->TermsHyperlinks()->gameObject().GetComponent<Engine::UI::Text>()->ClickLink("Terms"));
  EXPECT_EQ(ExternalUrl::LastOpened(), "https://x/terms");

  // Both clicks run without a Step between them, so the button has to stop working within the
  // first click itself.
  ASSERT_TRUE(Click("Button"));
  EXPECT_FALSE(Click("Button")) << "the button works once";
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].source, "tutorial");
  EXPECT_TRUE(started[0].adPayment);
  EXPECT_EQ(analytics->tutorialSteps.back(), "welcome_screen_continue");
  EXPECT_TRUE(screen->IsDisposed());
  play->Dispose();
}

TEST_F(OneButtonScreensTest, TheTutorialViewsButtonCallsItsActionOnce) {
  // No entity is involved: the view is instantiated under the UI root and its context is a single
  // action, so the once-only rule is checked on the view alone.
  auto* view = ScreenTemplate<TutorialScreenView>("TutorialScreenView", [](auto& v, auto& root) {
                 v.button = AddButton(root, "Button");
               }).Instantiate<TutorialScreenView>(UiRoot());
  int closes = 0;
  view->SetCtx({[&] { ++closes; }});
  EXPECT_TRUE(Click("Button"));
  EXPECT_FALSE(Click("Button"));
  EXPECT_EQ(closes, 1);
}

TEST_F(OneButtonScreensTest, TheStartRealGameScreenShowsItsSecondStepThenPlaysForFree) {
  auto tournament = std::make_shared<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>>(
      std::make_shared<Tournaments::MultipassTournamentData>());
  auto play = std::make_shared<::Rx::ReactiveCommand<PlayTournamentGameDataPtr>>();
  std::vector<PlayTournamentGameDataPtr> plays;
  subs.push_back(play->Subscribe([&](const PlayTournamentGameDataPtr& p) { plays.push_back(p); }));
  auto view = ScreenTemplate<StartRealGameScreenView>("StartRealGameScreenView", [](auto& v, auto& root) {
    v.step1Content = &AddPanel(root, "Step1");
    auto& step2 = AddPanel(root, "Step2");
    v.playButton = AddButton(step2, "PlayButton");
    // PlayButton sits under Step2, so while this panel is inactive the click on it is refused.
    step2.SetActive(false);
    v.step2Content = &step2;
  });
  auto screen = Tutorial::StartRealGameScreenEntity::Create({view, UiRootHandle(), tournament, play});
  Step();
  EXPECT_TRUE(screen->View()->Step1Content()->ActiveSelf());
  EXPECT_FALSE(Click("PlayButton")) << "not before the second step";
  // The screen moves on by elapsed time, with no input. The test only requires that the change has
  // happened after 1.1 more seconds, not the exact moment.
  StepSeconds(1.1);
  EXPECT_FALSE(screen->View()->Step1Content()->ActiveSelf());
  ASSERT_TRUE(Click("PlayButton"));
  ASSERT_EQ(plays.size(), 1u);
  // Shared pointers compare by address, so the command must carry the very object held by the
  // property, not an equal copy.
  EXPECT_EQ(plays[0]->tournament, tournament->Value());
  EXPECT_TRUE(plays[0]->adPayment);
  EXPECT_EQ(plays[0]->contextSource, "real-game-screen");
  EXPECT_EQ(plays[0]->medalsMultiplier, 1u);
  EXPECT_TRUE(screen->IsDisposed());
  // The entity counts as disposed right after the click, but the scene is given a step before its
  // views are counted.
  Step();
  EXPECT_TRUE(Views<StartRealGameScreenView>().empty());
  play->Dispose();
}

}  // namespace
