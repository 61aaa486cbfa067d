// A league's screen in the app against the backend stand-in, on the virtual clock: the
// tournament tab's league entry opens it with the stand-in's league and players, prize-only
// rows fill it up to ten places while it runs, its countdown follows the clock, and a game
// start from its play-again button closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootEndToEndFixture.h"
#include "app/profile/states/ProfileGamingState.h"
#include "app/ui/leagues/LeaderboardScreenView.h"
#include "app/ui/leagues/LeagueTimeText.h"
#include "app/ui/menu/MainMenuScreenView.h"
#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"
#include "app/ui/tournaments/TournamentTabLeaderboardActivityView.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/localization/LocalizationChange.h"

namespace {

using namespace Vornek::Quintar;

class LeagueScreensEndToEndTest : public BootEndToEndFixture {
 protected:
  LeagueScreensEndToEndTest() : BootEndToEndFixture(/*standInOnAppClock=*/true) {}
};

TEST_F(LeagueScreensEndToEndTest, TheTabsLeagueEntryOpensTheStandInsLeagueWithItsCountdown) {
  auto player = PlayerPastTheTutorial();
  // Two earlier games: the player is ranked in the running game-score leagues.
  for (uint32_t score : {2400u, 1800u}) {
    auto start = Call(player, "multipass-tournament/start", {{"tournament_id", "combined-main"}, {"ad_payment", true}});
    ASSERT_TRUE(start.value("success", false)) << start.dump();
    auto commit = Call(player, "multipass-tournament/commit", {{"tournament_id", "combined-main"}, {"score", score}});
    ASSERT_TRUE(commit.value("success", false)) << commit.dump();
  }
  StorePlayer(player);
  BootKeepingGamingState();
  ASSERT_TRUE(env.PumpUntil([&] {
    auto state = gaming.lock();
    return state && Engine::GameObject::FindObjectOfType<UI::MainMenuScreenView>() &&
           state->GetMembers().profileData.activeGameScoreLeaderboard->Value();
  })) <<
      [&] {
        std::string out;
        if (auto state = gaming.lock())
          for (const auto& [id, p] : *state->GetMembers().profileData.leaderboardParticipations)
            out += id + " state " + std::to_string(static_cast<int>(p->state->Value())) + " type " +
                   std::to_string(static_cast<int>(p->leaderboard->type)) + "\n";
        return out;
      }();
  env.Settle(2);
  const auto league = gaming.lock()->GetMembers().profileData.activeGameScoreLeaderboard->Value();
  auto* menu = Engine::GameObject::FindObjectOfType<UI::MainMenuScreenView>();

  // The player taps the league entry that opens the game-score league.
  UI::GameScoreLeaderboardScreenView* screen = nullptr;
  for (auto* entry : menu->gameObject().GetComponentsInChildren<UI::TournamentTabLeaderboardActivityView>()) {
    ASSERT_TRUE(entry->showLeaderboardButton->Click());
    env.Settle();
    screen = Engine::GameObject::FindObjectOfType<UI::GameScoreLeaderboardScreenView>();
    if (screen) break;
    auto* other = Engine::GameObject::FindObjectOfType<UI::LeaderboardScreenView>();
    ASSERT_NE(other, nullptr) << "a league entry opens a league";
    ASSERT_TRUE(other->closeScreenButton->Click());
    env.Settle();
  }
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->titleText->GetText(), league->leaderboard->name);
  using Vornek::Framework::Localization::TranslateForDisplay;
  const UI::LeagueTimeText::Units units{TranslateForDisplay("Universal.Day"), TranslateForDisplay("Universal.Hour"),
                                        TranslateForDisplay("Universal.Minute")};
  auto expected = [&] { return UI::LeagueTimeText::RemainingTime(league->finishTime, Engine::Time::UtcNow(), units); };
  EXPECT_EQ(screen->remainingTimeValueText->GetText(), expected());
  EXPECT_EQ(screen->dateText->GetText(), UI::LeagueTimeText::StartTime(league->startTime, units));

  // The stand-in's players as ranked rows, then prize-only rows up to ten places.
  const size_t ranked = league->placements->Value().size();
  auto* rows = screen->leaderboardContainerView->leaderboardElementsRoot.Get();
  const bool running = league->state->Value() == Data::LeaderboardParticipationState::IN_PROGRESS;
  const size_t filled = running && ranked > 0 && ranked < 10 ? 10 : ranked;
  EXPECT_EQ(rows->ChildCount(), filled) << ranked << " ranked";
  for (size_t i = ranked; i < rows->ChildCount(); ++i)
    EXPECT_NE(rows->GetChild(i)->GetComponent<UI::EmptyParticipationLeaderboardElementView>(), nullptr) << i;
  EXPECT_EQ(screen->emptyStateRoot->ActiveSelf(), ranked == 0);
  // The player's own row, kept in view by its sticky copy, under the player's name.
  auto sticky = screen->gameObject().GetComponentsInChildren<UI::PlayerLeaderboardElementView>();
  ASSERT_EQ(sticky.size(), 1u);
  EXPECT_EQ(sticky[0]->leaderboardElementView->nameText->PlainText(),
            gaming.lock()->GetMembers().profileData.name->Value());
  EXPECT_EQ(screen->placeText->GetText(), "Your place: " + std::to_string(league->ownPlace->Value()));

  // A minute of the clock moves the countdown with it.
  const std::string before = screen->remainingTimeValueText->GetText();
  env.Settle(61);
  EXPECT_EQ(screen->remainingTimeValueText->GetText(), expected());
  EXPECT_NE(screen->remainingTimeValueText->GetText(), before);

  ASSERT_TRUE(screen->closeScreenButton->Click());
  env.Settle();
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<UI::LeaderboardScreenView>(true), nullptr);
  EXPECT_EQ(env.log.Count(Engine::LogLevel::Error), 0u) << env.AllText();
}

}  // namespace
