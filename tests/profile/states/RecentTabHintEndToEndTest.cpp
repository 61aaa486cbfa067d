// The recent-tab hint over the app's menu against the backend stand-in on the virtual clock:
// a player past the onboarding with a running room sees it, its row opens that room's result
// through the screen hub, and the flag it stores in the server-synced store keeps it away
// after the next start-up. Nothing in the app opens the hint yet, so the test builds it on
// the gaming state's members as a menu would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProfileEntityFixture.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/onboarding/MenuRecentTabTutorialScreenEntity.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "app/ui/results/ParticipationResultWaitingScreenView.h"

namespace ProfileStatesTests {
namespace {

class RecentTabHintEndToEndTest : public ProfileEntityFixture {
 protected:
  void SetUp() override {
    player = backend.NewAccount();
    Backend::Json auth = {{"id", player.id}, {"token", player.token}};
    for (const auto& [path, extra] :
         {std::pair<const char*, Backend::Json>{"onboarding/commit-score", {{"score", 10}}},
          {"onboarding/profile-setup", Backend::Json::object()},
          {"onboarding/complete", Backend::Json::object()},
          {"multipass-tournament/start", {{"tournament_id", "combined-short"}, {"ad_payment", true}}},
          {"multipass-tournament/commit", {{"tournament_id", "combined-short"}, {"score", 2400}}}}) {
      auto body = auth;
      body.update(extra);
      auto answer = backend.Call(path, body);
      ASSERT_TRUE(answer.value("success", false)) << path << ": " << answer.dump();
    }
    StorePair(player.id, player.token);
  }
  // The hint as the menu would build it, on the hub's main screens.
  std::shared_ptr<UI::MenuRecentTabTutorialScreenEntity> OpenHint() {
    auto& m = Gaming()->GetMembers();
    auto& hub = *Gaming()->ApplicationScreens();
    showRecentTab = std::make_shared<FRx::ReactiveTrigger>();
    auto menu = hub.MainMenu();
    tabSelection = showRecentTab->Subscribe([menu] { menu->View()->ShowTab(UI::MainMenuTabType::Recent, false); });
    return UI::MenuRecentTabTutorialScreenEntity::Create({
        .viewAsset = UI::OnboardingTemplates::MenuRecentTabTutorialTemplate(),
        .uiRoot = hub.MainScreensRoot(),
        .applicationScreensDisplayState = Gaming()->GetCtx().applicationUpdateState,
        .recentTabTutorialCompleted = m.profileData.recentTabTutorialCompleted,
        .tournamentParticipations = m.profileData.tournamentParticipationActivities,
        .showParticipationResultScreenCommand = hub.GetMembers().showTournamentParticipationResultScreenCommand,
        .mainMenuShowRecentTabTrigger = showRecentTab,
        .mainTutorialStep = m.profileData.tutorialStep,
        .analytics = Gaming()->GetCtx().analytics,
        .keyValueStorage = m.remoteKeyValueStorage,
    });
  }
  void TearDown() override {
    if (tabSelection) tabSelection->Dispose();
    if (showRecentTab) showRecentTab->Dispose();
  }

  TestSupport::BackendCredentials player;
  std::shared_ptr<FRx::ReactiveTrigger> showRecentTab;
  ::Rx::DisposablePtr tabSelection;
};

TEST_F(RecentTabHintEndToEndTest, ItLeadsToTheRunningRoomsResultOnceAndTheServerRemembersIt) {
  StartUp();
  const auto& profile = Gaming()->GetMembers().profileData;
  ASSERT_EQ(profile.tutorialStep->Value(), Data::TutorialStep::COMPLETED);
  ASSERT_EQ(profile.tournamentParticipationActivities->Count(), 1u);
  const std::string room = (*profile.tournamentParticipationActivities)[0]->id;

  auto hint = OpenHint();
  ASSERT_NE(hint->View(), nullptr);
  ASSERT_TRUE(hint->View()->showRecentButtonTab->Click());
  ASSERT_TRUE(hint->View()->step2->ActiveSelf());
  auto* row = hint->View()->TournamentActivityElementView();
  EXPECT_EQ(row->Data()->id, room);
  EXPECT_EQ(row->titleText->GetText(), row->Data()->tournament.lock()->name);
  ASSERT_TRUE(row->showResultButton->Click());
  RunOut(0);
  EXPECT_TRUE(hint->IsDisposed());
  EXPECT_TRUE(profile.recentTabTutorialCompleted->Value());
  auto waiting = uiRoot->GetComponentsInChildren<UI::ParticipationResultWaitingScreenView>(false);
  EXPECT_EQ(waiting.size(), 1u) << "the running room's result, as the hub opens it";
  EXPECT_TRUE(uiRoot->GetComponentsInChildren<UI::MenuRecentTabTutorialScreenView>(true).empty());

  // The next start-up reads the flag back from the server: the hint stays away.
  tabSelection->Dispose();
  tabSelection = nullptr;
  entity->Dispose();
  entity.reset();
  env.runtime.StepFrame(0);
  Engine::Preferences::DeleteAll();
  StorePair(player.id, player.token);
  StartUp();
  auto again = OpenHint();
  EXPECT_TRUE(again->IsDisposed());
  EXPECT_TRUE(uiRoot->GetComponentsInChildren<UI::MenuRecentTabTutorialScreenView>(true).empty());
}

}  // namespace
}  // namespace ProfileStatesTests
