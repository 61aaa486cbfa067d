// The recent-tab hint: when it may show, its two steps (the tab, then the first open
// participation's row, which opens that result and ends the hint for good), a stored or
// carried-over flag that keeps it away, and a second showing that replaces the first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/onboarding/MenuRecentTabTutorialScreenEntity.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "engine/Preferences.h"
#include "support/AppAnalyticsScope.h"
#include "support/MemoryKeyValueStorage.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;

namespace {

using Participation = MenuRecentTabTutorialScreenEntity::Participation;
using State = Tournaments::MultipassTournamentParticipationState;
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Prop(T v) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(v));
}

// Starts with the screens displayed, the onboarding completed and no participation, so a test adds
// the rooms it needs. The result command and the tab trigger are recorded, which lets a test check
// what the hint sent and how often.
class MenuRecentTabTutorialTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    subs.push_back(showResult->Subscribe([this](const Participation& p) { results.push_back(p); }));
    subs.push_back(showRecentTab->Subscribe([this] { ++recentTabSelected; }));
    tournament->name = "Quick Blocks";
    tournament->maxParticipantCount = 10;
  }
  void TearDown() override {
    // The hint is disposed while its sources and the analytics facade are still alive; they follow
    // after a frame has run.
    if (hint) hint->Dispose();
    Step();
    for (auto& s : subs) s->Dispose();
    showResult->Dispose();
    showRecentTab->Dispose();
    participations->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }
  void Build() {
    hint = MenuRecentTabTutorialScreenEntity::Create({
        .viewAsset = OnboardingTemplates::MenuRecentTabTutorialTemplate(),
        .uiRoot = UiRootHandle(),
        .applicationScreensDisplayState = displayed,
        .recentTabTutorialCompleted = completed,
        .tournamentParticipations = participations,
        .showParticipationResultScreenCommand = showResult,
        .mainMenuShowRecentTabTrigger = showRecentTab,
        .mainTutorialStep = step,
        .analytics = analytics->facade,
        .keyValueStorage = store,
    });
    Step();
  }
  Participation AddParticipation(const std::string& id, State state) {
    auto p = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    p->id = id;
    // Numbers count up from 1 in the order of adding, so the second participation gets 2 and its
    // row's date text ends in " - 2".
    p->number = static_cast<uint32_t>(participations->Count() + 1);
    p->participantCount = 4;
    p->tournament = tournament;
    // Set before the participation joins the collection, so a listener to the collection sees it
    // in its final state.
    p->state->SetValue(state);
    participations->Add(p);
    return p;
  }
  MenuRecentTabTutorialScreenView* View() { return hint->View(); }

  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  Tournaments::MultipassTournamentDataPtr tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  std::shared_ptr<::Rx::ReactiveCollection<Participation>> participations =
      std::make_shared<::Rx::ReactiveCollection<Participation>>();
  std::shared_ptr<::Rx::ReactiveCommand<Participation>> showResult =
      std::make_shared<::Rx::ReactiveCommand<Participation>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> showRecentTab =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> displayed = Prop(true), completed = Prop(false);
  std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> step = Prop(Data::TutorialStep::COMPLETED);
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::shared_ptr<MenuRecentTabTutorialScreenEntity> hint;
  std::vector<::Rx::DisposablePtr> subs;
  std::vector<Participation> results;
  int recentTabSelected = 0;
};

TEST_F(MenuRecentTabTutorialTest, ItWaitsForTheMainScreensAndTheEndOfTheOnboarding) {
  // Present before the first Build, so the condition under test is the only one missing.
  AddParticipation("p-1", State::OPEN);
  struct Case {
    const char* missing;
    std::function<void(bool)> set;  // the condition holds, or not
  };
  const std::vector<Case> cases = {
      {"main screens", [this](bool on) { displayed->SetValue(on); }},
      {"tutorial step",
       [this](bool on) { step->SetValue(on ? Data::TutorialStep::COMPLETED : Data::TutorialStep::REAL_GAME); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    if (hint) hint->Dispose();
    Step();
    c.set(false);
    Build();
    EXPECT_EQ(View(), nullptr);
    // Searches the scene as well as asking the hint, which shows that no overlay was created at
    // all.
    EXPECT_TRUE(Views<MenuRecentTabTutorialScreenView>().empty());
    // Turning the condition on must bring the overlay without a new Build, and leaves it met for
    // the next case.
    c.set(true);
    Step();
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(hint->IsDisposed());
  }
}

// Rooms that are over are not pointed at; without an open one the hint waits (and does not
// look again when one is added: only the screens and the step make it look).
TEST_F(MenuRecentTabTutorialTest, ItNeedsAnOpenParticipation) {
  Build();
  EXPECT_EQ(View(), nullptr) << "no participation";
  AddParticipation("p-1", State::CLOSE);
  AddParticipation("p-2", State::CLAIMED);
  // Switching the display state off and on is what makes the hint look through the participations
  // again.
  displayed->SetValue(false);
  displayed->SetValue(true);
  EXPECT_EQ(View(), nullptr) << "none open";
  // An open room has arrived, but nothing has made the hint look yet, so the view stays null until
  // the next switch.
  AddParticipation("p-3", State::OPEN);
  EXPECT_EQ(View(), nullptr);
  displayed->SetValue(false);
  displayed->SetValue(true);
  ASSERT_NE(View(), nullptr);
  // The two finished rooms added earlier are passed over, although they come first in the
  // collection.
  EXPECT_EQ(View()->TournamentActivityElementView()->Data()->id, "p-3");
}

TEST_F(MenuRecentTabTutorialTest, ItsStepsLeadToTheFirstOpenParticipationsResultOnce) {
  // The order matters: the closed room stands first and must be skipped, and of the two open ones
  // "p-2" must be taken because it comes before "p-3".
  AddParticipation("p-1", State::CLOSE);
  const auto open = AddParticipation("p-2", State::OPEN);
  AddParticipation("p-3", State::OPEN);
  Build();
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->step1->ActiveSelf());
  EXPECT_FALSE(View()->step2->ActiveSelf());
  EXPECT_TRUE(analytics->tutorialSteps.empty()) << "showing the hint reports nothing";

  // One click does three things: it fires the menu's tab trigger, which the test counts, reports
  // the step and moves the overlay from its first step to its second.
  ASSERT_TRUE(Click("ShowRecentButtonTab"));
  EXPECT_EQ(recentTabSelected, 1);
  EXPECT_EQ(analytics->tutorialSteps, (std::vector<std::string>{"meta_recent_show"}));
  EXPECT_FALSE(View()->step1->ActiveSelf());
  EXPECT_TRUE(View()->step2->ActiveSelf());
  // The row is the participation's, drawn as the tab draws it.
  auto* row = View()->TournamentActivityElementView();
  EXPECT_EQ(row->Data(), open);
  EXPECT_EQ(row->titleText->GetText(), "Quick Blocks");
  // Only the ending is compared, since these participations are added without setting any dates.
  EXPECT_TRUE(row->dateText->GetText().ends_with(" - 2")) << row->dateText->GetText();
  EXPECT_TRUE(row->waitingStatusContainer->ActiveSelf());

  // The menu's own tab selection is reported too, each time.
  showRecentTab->Notify();
  EXPECT_EQ(analytics->tutorialSteps, (std::vector<std::string>{"meta_recent_show", "meta_recent_show"}));

  // The row is looked for inside the overlay only, so the click cannot land on a row of the same
  // name elsewhere.
  ASSERT_TRUE(Click("TournamentActivityElementView", &View()->gameObject()));
  // Exactly one result, the participation the row was bound to: the click sends it, and the hint
  // then completes, saves its flag and disposes itself.
  EXPECT_EQ(results, (std::vector<Participation>{open}));
  EXPECT_TRUE(completed->Value());
  EXPECT_TRUE(store->Load<bool>("RECENT_TAB_TUTORIAL_SAVE", false));
  EXPECT_TRUE(hint->IsDisposed());
  Step();
  // Checked after a frame, once the overlay has had time to leave the scene.
  EXPECT_TRUE(Views<MenuRecentTabTutorialScreenView>().empty());
  // The trigger outlives the hint, so a hint that kept its subscription would report a third step
  // here.
  showRecentTab->Notify();
  EXPECT_EQ(analytics->tutorialSteps.size(), 2u) << "a closed hint reports nothing";

  // Done: a later run shows nothing and stays away.
  hint = nullptr;
  // Cleared by hand so that only the flag in the store can keep the new hint away. That hint must
  // read it, set the property back to true and dispose itself.
  completed->SetValue(false);
  Build();
  EXPECT_TRUE(completed->Value());
  EXPECT_TRUE(hint->IsDisposed());
  EXPECT_TRUE(Views<MenuRecentTabTutorialScreenView>().empty());
}

// An older version kept the flag as a bare preference (1 = seen): it moves into the store and
// keeps the hint away.
TEST_F(MenuRecentTabTutorialTest, AFlagKeptByAnOlderVersionMovesIntoTheStoreAndKeepsItAway) {
  // Written under the same key but into the preferences, and before Build, because the flag is
  // moved while the hint is being set up.
  Engine::Preferences::SetInt("RECENT_TAB_TUTORIAL_SAVE", 1);
  AddParticipation("p-1", State::OPEN);
  Build();
  // An open participation and all the other conditions are in place, so it is the old flag alone
  // that ends the hint.
  EXPECT_TRUE(hint->IsDisposed());
  EXPECT_TRUE(completed->Value());
  EXPECT_TRUE(store->Load<bool>("RECENT_TAB_TUTORIAL_SAVE", false));
  // The old entry is deleted once its value is in the store, so the move happens only once.
  EXPECT_FALSE(Engine::Preferences::HasKey("RECENT_TAB_TUTORIAL_SAVE"));
  EXPECT_TRUE(Views<MenuRecentTabTutorialScreenView>().empty());
}

// The main screens shown again show the hint afresh: one overlay, back at its first step.
TEST_F(MenuRecentTabTutorialTest, ShowingItAgainReplacesTheFirstOverlay) {
  AddParticipation("p-1", State::OPEN);
  Build();
  // Takes the overlay to its second step, so the test can tell a fresh one, back at the first
  // step, from the old one left standing.
  ASSERT_TRUE(Click("ShowRecentButtonTab"));
  displayed->SetValue(false);
  EXPECT_NE(View(), nullptr) << "hidden screens leave it be";
  displayed->SetValue(true);
  Step();
  // The first overlay must be gone and not lie beneath the new one; the frame before this gives it
  // time to go.
  ASSERT_EQ(Views<MenuRecentTabTutorialScreenView>().size(), 1u);
  EXPECT_TRUE(View()->step1->ActiveSelf());
  // While the first step is showing, the row cannot be clicked, so Click finds no target and
  // returns false.
  EXPECT_FALSE(Click("TournamentActivityElementView")) << "the row comes with the second step";
  ASSERT_TRUE(Click("ShowRecentButtonTab"));
  ASSERT_TRUE(Click("TournamentActivityElementView"));
  // A replaced overlay that still listened could send the result a second time; one entry shows
  // that only the new one answers.
  EXPECT_EQ(results.size(), 1u);
}

}  // namespace
