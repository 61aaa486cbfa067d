// Activities against the backend stand-in on the virtual clock, in the gaming state as the
// app builds it: a multipass room and a league period the player entered finish while the
// app is closed (or, the league, while it runs), become activities with the new-results
// badge, open the new-results pop-up, fill the last-activities screen and the recent tab's
// history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileEntityFixture.h"
#include "app/competition/activities/ActivityData.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/menu/RecentTabScreenEntity.h"
#include "app/ui/recent/ActivitiesResultScreenView.h"
#include "app/ui/recent/ActivityElementView.h"
#include "app/ui/recent/LastActivityScreenView.h"
#include "engine/CacheFile.h"
#include "engine/ui/EventSystem.h"

namespace ProfileStatesTests {
namespace {

using Activities::ActivityType;

class ActivitiesEndToEndTest : public ProfileEntityFixture {
 protected:
  void SetUp() override {
    account = backend.NewAccount();
    StorePair(account.id, account.token);
  }
  // A free entry of the short tournament and its score, as the game run would post them;
  // the score also counts in the Blocks leagues.
  void PlayShortTournament(uint32_t score) {
    Backend::Json auth = {{"id", account.id}, {"token", account.token}};
    auto start = auth;
    start["tournament_id"] = "combined-short";
    start["ad_payment"] = true;
    ASSERT_TRUE(backend.Call("multipass-tournament/start", start).value("success", false));
    auto commit = auth;
    commit["tournament_id"] = "combined-short";
    commit["score"] = score;
    ASSERT_TRUE(backend.Call("multipass-tournament/commit", commit).value("success", false));
  }
  // Virtual seconds in steps, the exchanges they start answered, until `done`.
  bool AdvanceUntil(const std::function<bool()>& done, int maxSeconds, int step = 30) {
    for (int t = 0; t <= maxSeconds; t += step) {
      if (done()) return true;
      env.runtime.StepFrame(step);
      RunOut(0);
    }
    return done();
  }

  const ProfileGamingState::Members& M() const { return Gaming()->GetMembers(); }
  const Data::ProfileData& Profile() const { return M().profileData; }
  std::vector<std::string> HistoryTypes() const {
    std::vector<std::string> types;
    Profile().historyActivities->ForEach([&](const Data::ProfileData::ActivityPtr& a) {
      types.push_back(a->type == ActivityType::BLOCKS_TOURNAMENT        ? "blocks tournament"
                      : a->type == ActivityType::GAME_SCORE_LEADERBOARD ? "score league"
                                                                        : "other");
    });
    std::sort(types.begin(), types.end());
    return types;
  }
  template <class TView>
  std::vector<TView*> Screens() const {
    return uiRoot->GetComponentsInChildren<TView>(false);
  }
  static std::vector<std::string> Rows(Engine::GameObject& root) {
    std::vector<std::string> names;
    for (auto* row : root.GetComponentsInChildren<UI::ActivityElementView>(false))
      names.push_back(row->titleText->GetText());
    return names;
  }

  TestSupport::BackendCredentials account;
};

// The app closes while both run; the room closes after its ten minutes and the hourly
// league at the hour. The next start announces both and ends by opening the pop-up.
TEST_F(ActivitiesEndToEndTest, ARoomAndALeaguePeriodSeenRunningAndFinishedByTheNextStartAreAnnouncedListedAndSeen) {
  PlayShortTournament(2400);
  StartUp();
  ASSERT_EQ(Profile().tournamentParticipationActivities->Count(), 1u) << "the running room is listed";
  ASSERT_GE(Profile().leaderboardActivities->Count(), 1u) << "the running league with a place is listed";
  EXPECT_EQ(Profile().historyActivities->Count(), 0u);
  EXPECT_EQ(Gaming()->ApplicationScreens()->MainMenu()->RecentTab()->RecentRows().size(), 1u);
  const std::string room = (*Profile().tournamentParticipationActivities)[0]->id;
  entity->Dispose();
  entity.reset();
  env.runtime.StepFrame(0);
  const auto cache = Engine::CacheFile::ForName("activities_" + account.id);
  ASSERT_TRUE(cache && cache->Read());
  EXPECT_NE(cache->Read()->find('"' + room + '"'), std::string::npos) << "the running room is remembered";

  for (int t = 0; t < 3700; t += 100) env.runtime.StepFrame(100);
  StartUp();
  const auto& profile = Profile();
  auto types = HistoryTypes();
  ASSERT_EQ(std::count(types.begin(), types.end(), "blocks tournament"), 1) << ::testing::PrintToString(types);
  ASSERT_GE(std::count(types.begin(), types.end(), "score league"), 1) << ::testing::PrintToString(types);
  const size_t finished = profile.historyActivities->Count();

  auto popups = Screens<UI::ActivitiesResultScreenView>();
  ASSERT_EQ(popups.size(), 1u);
  auto rows = Rows(*popups[0]->activityElementsRoot.Get());
  EXPECT_EQ(rows.size(), finished) << "each finished one was seen running";
  EXPECT_EQ(rows.front(), "Quick Blocks") << "tournaments before leagues";
  EXPECT_TRUE(M().activitiesResultScreenActive->Value());
  EXPECT_EQ(profile.newActivitiesCount->Value(), 0);
  EXPECT_EQ(profile.tournamentParticipationActivities->Count(), 0u);
  popups[0]->closeScreenButton->Click();
  RunOut(0);
  EXPECT_FALSE(M().activitiesResultScreenActive->Value());
  EXPECT_TRUE(Screens<UI::ActivitiesResultScreenView>().empty());

  // The bell opens the whole history; the recent tab lists the finished tournament.
  auto* menu = Gaming()->ApplicationScreens()->MainMenu().get();
  ASSERT_TRUE(menu->AppBar()->View()->openNotificationsScreenButton->Click());
  RunOut(0);
  auto history = Screens<UI::LastActivityScreenView>();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(Rows(*history[0]->activityElementsRoot.Get()).size(), finished);
  auto* recent = menu->View()->recentTabView->GetComponent<UI::RecentTabScreenView>();
  ASSERT_TRUE(Engine::UI::EventSystem::Click(recent->hideHistoryTournamentsSwitch->gameObject()));
  EXPECT_EQ(menu->RecentTab()->HistoryRows().count(room), 1u);
  EXPECT_TRUE(recent->historyActivityElementsRoot->ActiveInHierarchy());
  EXPECT_TRUE(M().remoteKeyValueStorage->Load<bool>(UI::RecentTabScreenEntity::SHOW_HISTORY_TOURNAMENTS, false));
}

TEST_F(ActivitiesEndToEndTest, ALeaguePeriodThatEndsWhileTheAppRunsRaisesTheBadgeUntilTheHistoryOpens) {
  PlayShortTournament(2400);
  StartUp();
  ASSERT_GE(Profile().leaderboardActivities->Count(), 1u);
  auto* menu = Gaming()->ApplicationScreens()->MainMenu().get();
  auto* badge = menu->AppBar()->View();
  EXPECT_FALSE(badge->newActivitiesCountContainer->ActiveSelf());
  ASSERT_TRUE(AdvanceUntil([&] { return Profile().newActivitiesCount->Value() >= 1; }, 4000));
  const int32_t count = Profile().newActivitiesCount->Value();
  EXPECT_TRUE(badge->newActivitiesCountContainer->ActiveSelf());
  EXPECT_EQ(badge->newActivitiesCountText->GetText(), std::to_string(count));
  auto* league = dynamic_cast<const Activities::LeaderboardActivityData*>((*Profile().historyActivities)[0].get());
  ASSERT_NE(league, nullptr);
  EXPECT_GT(league->place, 0u);

  ASSERT_TRUE(badge->openNotificationsScreenButton->Click());
  RunOut(0);
  EXPECT_EQ(Profile().newActivitiesCount->Value(), 0);
  EXPECT_FALSE(badge->newActivitiesCountContainer->ActiveSelf());
  EXPECT_EQ(Screens<UI::LastActivityScreenView>().size(), 1u);
}

}  // namespace
}  // namespace ProfileStatesTests
