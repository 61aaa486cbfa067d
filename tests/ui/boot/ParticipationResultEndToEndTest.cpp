// A multipass round in the app against the backend stand-in, on the virtual clock: the
// player replays an entry option, plays the Blocks game through the real host, and the hub
// shows the waiting screen of the open room; the stand-in fills and closes the room on its
// schedule, the next start-up's claims collect the prize, and the participation opened again
// is the room's result with the top three on pedestals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootEndToEndFixture.h"
#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/game/BlocksGameEntity.h"
#include "app/games/host/ui/GameOverScreenView.h"
#include "app/profile/states/ProfileGamingState.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/menu/MainMenuScreenView.h"
#include "app/ui/results/ParticipationResultScreenView.h"
#include "app/ui/results/ParticipationResultWaitingScreenView.h"
#include "app/ui/results/RoundLeaderboardElementView.h"
#include "backend/store/Accounts.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "framework/text/Formatter.h"

namespace {

using namespace Vornek::Quintar;
using Tournaments::MultipassTournamentParticipationState;
namespace BlocksAutoPlayer = Blocks::BlocksAutoPlayer;

class ParticipationResultEndToEndTest : public BootEndToEndFixture {
 protected:
  Backend::Json Call(const TestSupport::BackendCredentials& player, const std::string& path, Backend::Json body = {}) {
    if (body.is_null()) body = Backend::Json::object();
    body["id"] = player.id;
    body["token"] = player.token;
    return backend.Call(path, body);
  }
  template <class T>
  static T* Find(bool inactive = false) {
    return Engine::GameObject::FindObjectOfType<T>(inactive);
  }
  double StandInTokens(const TestSupport::BackendCredentials& player) {
    return Call(player, "profile/info")["result"]["items"].value("token", -1.0);
  }
  // Until the game-over screen: a few dozen scripted moves, then the clock runs out.
  uint32_t PlayBlocksGame() {
    EXPECT_TRUE(env.PumpUntil([] {
      auto* entry = Find<Blocks::BlocksEntryPoint>();
      return entry && entry->Game();
    })) << "no Blocks game was hosted";
    auto over = [] {
      auto* screen = Find<Games::UI::GameOverScreenView>();
      return screen && screen->gameObject().ActiveInHierarchy() ? screen : nullptr;
    };
    int played = 0;
    for (int step = 0; step < 4000 && !over(); ++step) {
      auto game = Find<Blocks::BlocksEntryPoint>()->Game();
      if (game && played < 30 && step % 8 == 0)
        if (auto move = BlocksAutoPlayer::ChooseMove(*game)) played += BlocksAutoPlayer::Play(*game, *move);
      env.runtime.StepFrame(0.05);
    }
    EXPECT_NE(over(), nullptr) << "the game ended";
    const uint32_t score = Find<Blocks::BlocksEntryPoint>()->Game()->Host().gameScore->Value();
    EXPECT_TRUE(over()->exitGameButton->Click());
    return score;
  }
};

TEST_F(ParticipationResultEndToEndTest, AfterAGameTheWaitingScreenThenTheRoomsResultWithPedestalsAndTheClaim) {
  auto player = backend.NewAccount();
  for (const auto& [path, body] : {std::pair<const char*, Backend::Json>{"onboarding/commit-score", {{"score", 10}}},
                                   {"onboarding/profile-setup", {}},
                                   {"onboarding/complete", {}}}) {
    auto answer = Call(player, path, body);
    ASSERT_TRUE(answer.value("success", false)) << path << ": " << answer.dump();
  }
  backend->Routes().Locked([&](Backend::Database& db) { Backend::Accounts::AddTokens(db, player.id, 300); });
  // The short rooms (five seats, ten minutes) and no ads after the game.
  remoteConfig->SetServerValues({{"core_tournament_ab_group", "short_rounds"}, {"core_ads_ab_group", "no_ads"}});
  Engine::Preferences::SetString("USER_ID_KEY", player.id);
  Engine::Preferences::SetString("AUTHENTICATION_TOKEN_KEY", player.token);
  std::weak_ptr<ProfileGamingState> gaming;
  Boot([&gaming](ProfileGamingState::Ctx ctx) -> ::Rx::DisposablePtr {
    auto state = ProfileGamingState::Create(std::move(ctx));
    gaming = state;
    return state;
  });
  ASSERT_TRUE(env.PumpUntil([&] {
    auto state = gaming.lock();
    return state && state->ApplicationScreens() && Find<UI::MainMenuScreenView>() &&
           state->GetMembers().profileData.combinedTournament->Value();
  })) << env.AllText();
  env.Settle(2);
  auto state = gaming.lock();
  const auto& profile = state->GetMembers().profileData;
  const auto tournament = profile.combinedTournament->Value();
  ASSERT_EQ(tournament->id, "combined-short");
  const double before = profile.tokens->Value();

  // The entry option the tournament tab recorded, replayed as the play-again button does.
  const auto& hub = state->ApplicationScreens()->GetMembers();
  hub.lastPlayTournamentGameData->SetValue(std::make_shared<Tournaments::PlayMultipassTournamentGameData>(
      Tournaments::PlayMultipassTournamentGameData{.tournament = tournament,
                                                   .contextSource = "combined_main",
                                                   .tokens = tournament->entryCost.tokens,
                                                   .medalsMultiplier = 1}));
  hub.playLastTournamentGameCommand->Execute(UI::StartTournamentGameContext{"combined_tour_result"});
  const uint32_t score = PlayBlocksGame();
  EXPECT_GT(score, 0u);

  // The commit, the server's three seconds, then the waiting screen of the open room.
  UI::ParticipationResultWaitingScreenView* waiting = nullptr;
  ASSERT_TRUE(env.PumpUntil([&] {
    env.runtime.StepFrame(0.25);
    waiting = Find<UI::ParticipationResultWaitingScreenView>();
    return waiting != nullptr;
  })) << env.AllText();
  env.Settle();
  ASSERT_EQ(profile.tournamentsParticipations->Count(), 1u);
  const auto participation = profile.tournamentsParticipations->begin()->second;
  EXPECT_EQ(participation->state->Value(), MultipassTournamentParticipationState::OPEN);
  EXPECT_EQ(waiting->waitingPlayersText->GetText(), "Waiting for 4 of 5 players");
  EXPECT_EQ(waiting->playerScoreHeaderText->GetText(),
            "Score: " + Vornek::Framework::Text::Formatter::ToString(score, "N0"));
  EXPECT_EQ(waiting->leaderboardElementsRoot->ChildCount(), 5u);
  auto* tutorial = waiting->tutorialWaitingResultScreenView.Get();
  ASSERT_TRUE(tutorial->gameObject().ActiveSelf()) << "the first waiting screen explains the wait";
  env.runtime.StepFrame(1);
  ASSERT_TRUE(tutorial->closeScreenButton->Click());
  EXPECT_TRUE(profile.waitingScreenTutorialSave->Value());
  ASSERT_TRUE(waiting->closeScreenButton->Click());
  env.Settle();
  EXPECT_EQ(Find<UI::ParticipationResultWaitingScreenView>(true), nullptr);

  // The stand-in seats an opponent a minute and closes the room after ten; the repository's
  // refresh sees it closed and the claims collect the prize.
  env.Settle(620);
  EXPECT_EQ(participation->participantCount, 5);
  const std::string id = participation->id;

  // The next start-up finds the room over and collects the prize.
  Vornek::Framework::Root::Shutdown();
  env.runtime.StepFrame(0);
  gaming.reset();
  Boot([&gaming](ProfileGamingState::Ctx ctx) -> ::Rx::DisposablePtr {
    auto state = ProfileGamingState::Create(std::move(ctx));
    gaming = state;
    return state;
  });
  ASSERT_TRUE(env.PumpUntil([&] {
    auto next = gaming.lock();
    return next && next->ApplicationScreens() && Find<UI::MainMenuScreenView>();
  })) << env.AllText();
  env.Settle(2);
  state = gaming.lock();
  const auto& restarted = state->GetMembers().profileData;
  ASSERT_TRUE(restarted.tournamentsParticipations->ContainsKey(id));
  const auto closed = (*restarted.tournamentsParticipations)[id];
  EXPECT_EQ(closed->state->Value(), MultipassTournamentParticipationState::CLAIMED);
  EXPECT_EQ(closed->participantCount, 5);
  EXPECT_DOUBLE_EQ(restarted.tokens->Value(), StandInTokens(player));
  EXPECT_DOUBLE_EQ(restarted.tokens->Value(), before - tournament->entryCost.tokens + closed->ownTotalReward.tokens);

  // Opened again (as from the recent tab): the room's result.
  state->ApplicationScreens()->GetMembers().showTournamentParticipationResultScreenCommand->Execute(closed);
  env.Settle();
  auto* result = Find<UI::ParticipationResultScreenView>();
  ASSERT_NE(result, nullptr);
  int pedestals = 0, ownShown = 0;
  for (const auto& pedestal : result->pedestalViews) {
    if (!pedestal->gameObject().ActiveSelf()) continue;
    ++pedestals;
    ownShown += pedestal->nameText->PlainText() == restarted.name->Value();
  }
  EXPECT_EQ(pedestals, 3);
  EXPECT_EQ(result->leaderboardElementsRoot->ChildCount(), 2u);
  for (auto* row : result->leaderboardElementsRoot->Children())
    ownShown += row->GetComponent<UI::RoundLeaderboardElementView>()->nameText->PlainText() == restarted.name->Value();
  EXPECT_EQ(ownShown, 1) << "the player's entry, under the player's name";
  EXPECT_TRUE(result->leaderboardHeaderContainer->ActiveSelf());
  EXPECT_FALSE(result->showFullLeaderboardButton->gameObject().ActiveSelf());
  EXPECT_EQ(env.log.Count(Engine::LogLevel::Error), 0u) << env.AllText();
}

}  // namespace
