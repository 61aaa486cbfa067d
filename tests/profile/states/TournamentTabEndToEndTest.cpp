// The tournament tab in the app against the backend stand-in on the virtual clock: the
// stand-in's active tournament shows as entry options with their medals multipliers, a paid
// option starts a multipass game through the host, and the run commits its score and takes the
// entry's price as the stand-in books it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileEntityFixture.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/game/BlocksGameEntity.h"
#include "app/games/host/ui/GameOverScreenView.h"
#include "app/ui/blocks/BlocksScene.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/tournaments/RewardsScreenView.h"
#include "app/ui/tournaments/TournamentEntryOptionView.h"
#include "app/ui/tournaments/TournamentThirdGameTutorialEntity.h"
#include "engine/GameObject.h"

namespace ProfileStatesTests {
namespace {

class TournamentTabEndToEndTest : public ProfileEntityFixture {
 protected:
  TournamentTabEndToEndTest() { UI::BlocksScene::Register(QUINTAR_ASSETS_DIR); }

  // Takes the body by value because it adds the player's credentials to it. A null body also
  // works, as indexing by key turns it into an object.
  Backend::Json Call(const std::string& path, Backend::Json body = Backend::Json::object()) {
    body["id"] = player.id;
    body["token"] = player.token;
    return backend.Call(path, body);
  }
  // A returning player past the onboarding, with tokens bought and the third-game screen seen.
  void PreparePlayer() {
    // The account comes first, since Call puts its id and token into the requests below.
    player = backend.NewAccount();
    for (const auto& [path, body] :
         {std::pair<const char*, Backend::Json>{"onboarding/commit-score", {{"score", 10}}},
          {"onboarding/profile-setup", {}},
          {"onboarding/complete", {}},
          {"shop/iap/debug-purchase",
           {{"transaction_id", "t-1"}, {"sku_id", "tokens_5"}, {"currency_code", "USD"}, {"localized_price", 499}}},
          {"profile/set-property",
           {{"key", UI::TournamentThirdGameTutorialEntity::THIRD_GAME_SCREEN_TUTORIAL_SAVE}, {"value", "true"}}}}) {
      auto answer = Call(path, body);
      // A refused request leaves this helper at once, before the credentials are stored, and names
      // the path and the answer.
      ASSERT_TRUE(answer.value("success", false)) << path << ": " << answer.dump();
    }
    StorePair(player.id, player.token);
  }
  double StandInTokens() { return Call("profile/info")["result"]["items"].value("token", -1.0); }
  std::vector<UI::TournamentEntryOptionView*> Rows() const {
    std::vector<UI::TournamentEntryOptionView*> rows;
    for (auto* row : uiRoot->GetComponentsInChildren<UI::TournamentEntryOptionView>(false))
      if (!row->IsDestroyed()) rows.push_back(row);
    return rows;
  }
  // Looked up anew on every call, because the entry point exists only around a game; the result is
  // null when there is none, and the waits below test for that.
  static Blocks::BlocksEntryPoint* EntryPoint() {
    return Engine::GameObject::FindObjectOfType<Blocks::BlocksEntryPoint>();
  }
  void AdvanceSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // Goes second by second, settling after each, so that work spread over several frames gets
      // its turns; one long step would offer just a single frame.
      env.runtime.StepFrame(1.0);
      env.Settle();
    }
  }

  TestSupport::BackendCredentials player;
};

TEST_F(TournamentTabEndToEndTest, APaidEntryOptionOfTheTabRunsAMultipassGameAgainstTheStandIn) {
  PreparePlayer();
  // Read before the app starts, as the base for the price checks further down.
  const double tokensBefore = StandInTokens();
  Create();
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; })) << env.AllText();
  RunOut(0);
  auto hub = Gaming()->ApplicationScreens();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->ThirdGameTutorial()->Screen(), nullptr) << "seen before: not shown again";

  // The stand-in's "combined-main": free by ads, then 1 token x2 and 3 tokens x3.
  auto rows = Rows();
  std::vector<std::string> multipliers;
  for (auto* row : rows) multipliers.push_back(row->medalsMultiplayerText->GetText());
  EXPECT_EQ(multipliers,
            (std::vector<std::string>{"<sprite index=0> x1", "<sprite index=0> x2", "<sprite index=0> x3"}));
  EXPECT_TRUE(rows[0]->freeEntryText->gameObject().ActiveSelf());
  EXPECT_EQ(rows[2]->payedEntryText->GetText(), "$ 3.0");
  // Refers to the hub's property itself, so later reads through it show the choice recorded by the
  // newest click.
  const auto& last = hub->GetMembers().lastPlayTournamentGameData;
  ASSERT_NE(last->Value(), nullptr);
  EXPECT_TRUE(last->Value()->adPayment) << "the free row is the play-again choice at first";

  // The middle row is the option for 1 token with double medals, which the record must show as a
  // paid entry with multiplier 2.
  ASSERT_TRUE(rows[1]->enabledPlayButton->Click());
  ASSERT_NE(last->Value(), nullptr);
  EXPECT_FALSE(last->Value()->adPayment);
  EXPECT_EQ(last->Value()->medalsMultiplier, 2u);
  EXPECT_EQ(last->Value()->contextSource, "combined_main");
  // The entry point can be there before its game is, so both are awaited.
  ASSERT_TRUE(RunUntil([] { return EntryPoint() && EntryPoint()->Game(); })) << env.AllText();
  EXPECT_EQ(Posts("multipass-tournament/start"), 1u);
  EXPECT_FALSE(Gaming()->GetCtx().applicationUpdateState->Value()) << "the menu hides while the game runs";

  // Up to four moves, stopping early when no move is found. They put the run under way; the time
  // advanced afterwards ends it without further input.
  for (int i = 0; i < 4; ++i) {
    auto game = EntryPoint()->Game();
    auto move = Blocks::BlocksAutoPlayer::ChooseMove(*game);
    if (!move) break;
    ASSERT_TRUE(Blocks::BlocksAutoPlayer::Play(*game, *move));
    env.runtime.StepFrame(0.5);
  }
  AdvanceSeconds(200);
  auto overs = uiRoot->GetComponentsInChildren<Games::UI::GameOverScreenView>(true);
  ASSERT_EQ(overs.size(), 1u) << env.AllText();
  overs.front()->exitGameButton->Click();
  ASSERT_TRUE(RunUntil([&] { return Posts("multipass-tournament/commit") == 1; })) << env.AllText();
  AdvanceSeconds(5);
  EXPECT_TRUE(Gaming()->GetCtx().applicationUpdateState->Value());
  // One entry at 1 token: the multiplier affects medals, not the price.
  EXPECT_DOUBLE_EQ(StandInTokens(), tokensBefore - 1);
  EXPECT_EQ(Gaming()->GetMembers().profileData.tournamentsParticipations->Count(), 1u);
  EXPECT_EQ(Rows().size(), 3u) << "the tab is back with its options";

  // Play again: the recorded option, under the result screen's source.
  hub->GetMembers().playLastTournamentGameCommand->Execute({"combined_tour_result"});
  // The count includes the first game, so 2 means that exactly one more was started.
  ASSERT_TRUE(RunUntil([&] { return Posts("multipass-tournament/start") == 2 && EntryPoint(); })) << env.AllText();
  EXPECT_EQ(last->Value()->contextSource, "combined_tour_result");
  // Two entries at 1 token each. The second charge also shows that the paid option was repeated,
  // as the free one would have left the balance at one less.
  ASSERT_TRUE(RunUntil([&] { return StandInTokens() == tokensBefore - 2; }));
}

// The stand-in's ad group asks for no ads before a game, so the free entry goes straight in.
TEST_F(TournamentTabEndToEndTest, TheFreeEntryOptionOpensTheGameForNothingAndTheHubOpensPrizeTables) {
  PreparePlayer();
  const double tokensBefore = StandInTokens();
  Create();
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; })) << env.AllText();
  RunOut(0);
  // The hub opens the league prize table on its command.
  auto hub = Gaming()->ApplicationScreens();
  // The rewards come from the loaded tournament, so this has to follow the wait for the rows.
  hub->GetMembers().showLeaderboardRewardsScreenCommand->Execute(
      Gaming()->GetMembers().profileData.combinedTournament->Value()->placementsRewards);
  // A frame of zero length lets the screen appear without moving the clock; the one after the
  // close click does the same for its removal.
  env.runtime.StepFrame(0);
  auto prizes = uiRoot->GetComponentsInChildren<UI::RewardsScreenView>(false);
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_EQ(prizes[0]->rewardPedestalViews[0]->rewardTokensText->GetText(), "$5");
  ASSERT_TRUE(prizes[0]->closeButtonScreen->Click());
  env.runtime.StepFrame(0);
  EXPECT_TRUE(uiRoot->GetComponentsInChildren<UI::RewardsScreenView>(false).empty());

  // The rows are fetched again here instead of being kept from before the prize table.
  ASSERT_TRUE(Rows()[0]->enabledPlayButton->Click());
  ASSERT_TRUE(RunUntil([] { return EntryPoint() && EntryPoint()->Game(); })) << env.AllText();
  EXPECT_EQ(Posts("multipass-tournament/start"), 1u);
  EXPECT_DOUBLE_EQ(StandInTokens(), tokensBefore) << "a free entry costs nothing";
  const auto& last = hub->GetMembers().lastPlayTournamentGameData->Value();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->adPayment);
  // The free row records the plain multiplier of 1 together with the ad payment.
  EXPECT_EQ(last->medalsMultiplier, 1u);
}

}  // namespace
}  // namespace ProfileStatesTests
