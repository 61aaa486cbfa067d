// The gaming state against the backend stand-in on the virtual clock, built by the profile
// entity as the app builds it: the location gate, the chain from the profile to the end of
// start-up (links not built yet passed over), a Blocks game through the host with its result,
// the refreshes held while a game runs, and the location re-check on focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ProfileEntityFixture.h"
#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/game/BlocksGameEntity.h"
#include "app/games/blocks/view/TutorialScreenView.h"
#include "app/games/host/ui/GameOverScreenView.h"
#include "app/ui/blocks/BlocksScene.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenView.h"
#include "app/ui/onboarding/TutorialParticipationResultScreenView.h"
#include "app/ui/onboarding/WelcomeScreenView.h"
#include "app/ui/results/ParticipationWinScreenView.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"

namespace ProfileStatesTests {
namespace {

using Games::GameExecutionContext;
using Games::GameResultData;
using Location::LocationCheckCallback;
using Location::LocationCheckData;

// The first active object of that name at or below `root`, depth-first.
Engine::GameObject* FindActive(Engine::GameObject& root, std::string_view name) {
  if (!root.ActiveInHierarchy()) return nullptr;
  if (root.Name() == name) return &root;
  for (size_t i = 0; i < root.ChildCount(); ++i)
    if (auto* found = FindActive(*root.GetChild(i), name)) return found;
  return nullptr;
}
// Clicks the active button of that name below `root`, as a player would.
bool Click(Engine::GameObject& root, std::string_view name) {
  auto* object = FindActive(root, name);
  auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
  return button && button->Click();
}

class ProfileGamingStateEndToEndTest : public ProfileEntityFixture {
 protected:
  ProfileGamingStateEndToEndTest() { UI::BlocksScene::Register(QUINTAR_ASSETS_DIR); }
  ~ProfileGamingStateEndToEndTest() override {
    for (auto& s : _watch) s->Dispose();
  }

  const ProfileGamingState::Members& M() const { return Gaming()->GetMembers(); }
  bool UpdatesAllowed() const { return Gaming()->GetCtx().applicationUpdateState->Value(); }

  // The location checks the state asks for from now on, by source.
  void WatchLocationChecks() {
    _watch.push_back(M().checkLocationWithCallbackEvent->Subscribe(
        [this](const LocationCheckData& data, const LocationCheckCallback&) { checks.push_back(data.source); }));
  }
  void Focus(bool focused) {
    env.runtime.SetFocused(focused);
    env.runtime.StepFrame(0);
  }

  // A request of the catalogue's Blocks game, as a tournament would make it.
  std::shared_ptr<GameExecutionContext> RequestBlocks() {
    Data::GameDataPtr blocks;
    for (const auto& game : *M().profileData.games)
      if (game->scene == UI::BlocksScene::SCENE_NAME) blocks = game;
    EXPECT_NE(blocks, nullptr) << "the catalogue has no Blocks game";
    if (!blocks) return nullptr;
    auto request = std::make_shared<GameExecutionContext>(blocks->scene, blocks->gameplay, Games::GameScreensContext{});
    M().startGameEvent->Notify(request);
    return request;
  }
  static Blocks::BlocksEntryPoint* EntryPoint() {
    return Engine::GameObject::FindObjectOfType<Blocks::BlocksEntryPoint>();
  }
  bool GameBuilt() {
    return RunUntil([] { return EntryPoint() && EntryPoint()->Game(); });
  }
  // The player makes up to `moves` moves through the pointer.
  void Play(int moves) {
    for (int i = 0; i < moves; ++i) {
      auto game = EntryPoint()->Game();
      auto move = Blocks::BlocksAutoPlayer::ChooseMove(*game);
      if (!move) break;
      ASSERT_TRUE(Blocks::BlocksAutoPlayer::Play(*game, *move));
      env.runtime.StepFrame(0.5);
    }
  }
  // Frames of zero time: a scene unload and the release after it take a few.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) env.runtime.StepFrame(0);
  }
  void AdvanceSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      env.runtime.StepFrame(1.0);
      env.Settle();
    }
  }
  std::vector<Games::UI::GameOverScreenView*> GameOverScreens() const {
    return uiRoot->GetComponentsInChildren<Games::UI::GameOverScreenView>(true);
  }
  size_t LogLines(const std::string& text) const { return env.CountContaining(text); }
  // The "step" of each analytics event of that name the provider got.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> steps;
    for (const auto& call : amplitude->Calls().CallsTo("LogEvent"))
      if (call.args.at(0) == name) steps.push_back(nlohmann::json::parse(call.args.at(1)).value("step", "<none>"));
    return steps;
  }
  size_t LineOf(const std::string& text) const {
    const auto lines = env.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(text) != std::string::npos) return i;
    return lines.size();
  }

  std::vector<std::string> checks;

 private:
  std::vector<::Rx::DisposablePtr> _watch;
};

TEST_F(ProfileGamingStateEndToEndTest, AFirstRunGoesFromTheLocationCheckThroughTheChainToTheEndOfStartUp) {
  StartUp();
  // The shop loads beside the tournaments and the leaderboards after them: the shop may
  // report at any point among them.
  auto steps = TimedSteps();
  ASSERT_EQ(steps.size(), 10u) << ::testing::PrintToString(steps);
  const auto at = [&](const char* step) { return std::find(steps.begin(), steps.end(), step) - steps.begin(); };
  EXPECT_LT(at("startup_tournaments_repository_initialized"), at("startup_leaderboards_repository_initialized"));
  // The screen hub is built with the leaderboards, before the loading screen closes.
  std::sort(steps.begin() + 4, steps.begin() + 8);
  EXPECT_EQ(steps,
            (std::vector<std::string>{
                "startup_start_initialize", "authorize_finished", "startup_check_location", "startup_profile_init",
                "main_screen_loaded", "startup_leaderboards_repository_initialized", "startup_shop_initialized",
                "startup_tournaments_repository_initialized", "loading_screen_closed", "startup_initialize_finished"}));
  // One hide more than shows: the root's own show, made before the entity was built.
  EXPECT_EQ(hides, shows + 1) << "the loading screen stayed up";
  EXPECT_EQ(Posts("geocoding/geoip"), 1u);
  EXPECT_EQ(Posts("profile/info"), 1u);
  EXPECT_EQ(Posts("game/list"), 1u);
  EXPECT_EQ(Posts("leaderboard/list"), 1u);
  EXPECT_GE(Posts("analytics/get"), 1u) << "the backend's own analytics events are not polled";

  const auto& profile = M().profileData;
  EXPECT_FALSE(profile.name->Value().empty()) << "the profile answer did not reach the record";
  EXPECT_FALSE((profile.games->Count() == 0)) << "the catalogue did not reach the record";
  EXPECT_FALSE((M().avatarsList->Count() == 0));
  EXPECT_NE(M().remoteKeyValueStorage, nullptr);
  EXPECT_TRUE(UpdatesAllowed());
  // A new player is in the tutorial: its part is built.
  EXPECT_NE(profile.tutorialStep->Value(), Data::TutorialStep::COMPLETED);
  EXPECT_NE(M().advertisement, nullptr);
  EXPECT_GT(M().products->Count(), 0u) << "the shop's products did not arrive";
  for (const char* built : {"MultipassTournamentsEntity", "LeaderboardsEntity", "ApplicationScreensEntity",
                            "ActivitiesPm", "TutorialEntity"})
    EXPECT_EQ(LogLines(std::string("(") + built + ")"), 0u) << built << " is built";
  // The tournaments part is linked: its claims ran their start-up request before it reported.
  EXPECT_EQ(Posts("multipass-tournament/participation/claim-slice"), 1u);
  ASSERT_NE(Gaming()->ApplicationScreens(), nullptr);
  EXPECT_NE(Gaming()->ApplicationScreens()->MainMenu()->View(), nullptr);
  // The loaded profile reached the analytics user properties when they were bound.
  bool nameSent = false;
  for (const auto& call : amplitude->Calls().CallsTo("SetUserProperties"))
    nameSent = nameSent || call.args.at(0).find('"' + profile.name->Value() + '"') != std::string::npos;
  EXPECT_TRUE(nameSent) << "the player's name never reached the analytics user properties";
}

TEST_F(ProfileGamingStateEndToEndTest, APlayerWhoFinishedTheTutorialGetsNoTutorialPart) {
  const auto account = backend.NewAccount();
  const auto step = [&](const char* path, Backend::Json body = Backend::Json::object()) {
    body["id"] = account.id;
    body["token"] = account.token;
    backend.Call(path, body);
  };
  step("onboarding/commit-score", {{"score", 10}});
  step("onboarding/profile-setup");
  step("onboarding/complete");
  StorePair(account.id, account.token);
  StartUp();
  EXPECT_EQ(M().profileData.tutorialStep->Value(), Data::TutorialStep::COMPLETED);
  EXPECT_EQ(LogLines("(TutorialEntity)"), 0u);
}

TEST_F(ProfileGamingStateEndToEndTest, APlaceTheServerRefusesStopsTheChainAfterTheLocationCheck) {
  backend->Live().SetIpPlace(Backend::Place{"US", "AZ"});
  Create();
  ASSERT_TRUE(RunUntil([&] { return Gaming() && Posts("geocoding/geoip") == 1; }));
  RunOut();
  EXPECT_EQ(hides, shows) << "the state's own show was not hidden";
  EXPECT_EQ(Posts("profile/info"), 0u);
  EXPECT_EQ(TimedSteps(), (std::vector<std::string>{"startup_start_initialize", "authorize_finished"}));

  // No focus re-check was subscribed.
  WatchLocationChecks();
  Focus(false);
  Focus(true);
  RunOut(0);
  EXPECT_TRUE(checks.empty());
  EXPECT_EQ(Posts("geocoding/geoip"), 1u);
}

TEST_F(ProfileGamingStateEndToEndTest, ABlocksGameRunsThroughTheHostAndOnlyItsEndLetsTheRefreshesAndTheFocusCheckRun) {
  StartUp();
  WatchLocationChecks();
  Focus(false);
  Focus(true);
  EXPECT_EQ(checks, std::vector<std::string>{"application_focused"}) << "with the refreshes on, at once";
  RunOut(0);
  checks.clear();

  auto request = RequestBlocks();
  ASSERT_NE(request, nullptr);
  EXPECT_FALSE(UpdatesAllowed());
  ASSERT_TRUE(GameBuilt());
  // A new player's first game opens with the scripted tutorial; its end screen's button hands
  // over to the normal game. Each scripted wave's cells come a moment after its figure.
  for (int wave = 0; wave < 3; ++wave) {
    AdvanceSeconds(1);
    Play(1);
  }
  AdvanceSeconds(3);
  auto* tutorialScreen = Engine::GameObject::FindObjectOfType<Blocks::TutorialScreenView>();
  ASSERT_NE(tutorialScreen, nullptr) << "the tutorial's end screen came";
  tutorialScreen->button->Click();
  Play(3);
  const uint32_t scoreSoFar = EntryPoint()->Game()->Host().gameScore->Value();
  EXPECT_GT(scoreSoFar, 0u);

  // Focus comes back twice while the game runs: nothing yet.
  for (int i = 0; i < 2; ++i) {
    Focus(false);
    Focus(true);
  }
  EXPECT_TRUE(checks.empty());

  // The game's time (with what its cleared lines added) runs out; the player submits from the
  // game-over screen.
  AdvanceSeconds(200);
  ASSERT_EQ(GameOverScreens().size(), 1u);
  EXPECT_FALSE(request->IsCompleted());
  EXPECT_FALSE(UpdatesAllowed());
  GameOverScreens().front()->exitGameButton->Click();
  ASSERT_TRUE(request->IsCompleted());
  const GameResultData result = request->GetTask().GetResult();
  EXPECT_GE(result.score, scoreSoFar);
  EXPECT_TRUE(UpdatesAllowed());
  EXPECT_EQ(checks, std::vector<std::string>{"application_focused"}) << "one check when the game ended";
  // A new player's first game, its steps as the tutorial filter names them ("game_start" made
  // the first game's start), after the welcome page the onboarding opened at start-up.
  EXPECT_EQ(Events("tutorial_step_complete"),
            (std::vector<std::string>{"welcome_screen_show1", "core_blocks_first_game_start", "core_blocks_square_1",
                                      "core_blocks_square_2", "core_blocks_square_3", "core_blocks_timer",
                                      "core_blocks_end_score"}));

  Frames(5);
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName(UI::BlocksScene::SCENE_NAME).IsValid()) << "the scene stayed";
  EXPECT_EQ(hides, shows + 1) << "the loading screen stayed up";
}

TEST_F(ProfileGamingStateEndToEndTest, ASecondRequestReplacesTheHostAndTheFirstOnesEndDoesNotReEnableTheRefreshes) {
  StartUp();
  auto first = RequestBlocks();
  ASSERT_TRUE(GameBuilt());
  std::weak_ptr<Games::GameEntity> firstHost = Gaming()->GameHost();

  auto second = RequestBlocks();
  EXPECT_TRUE(firstHost.expired() || firstHost.lock()->IsDisposed());
  EXPECT_FALSE(UpdatesAllowed());
  // The replaced host ends its request once its scene is unloaded, while the second game runs.
  Frames(5);
  EXPECT_TRUE(first->GetTask().IsCanceled()) << "the replaced host's request never ended";
  EXPECT_FALSE(UpdatesAllowed()) << "the first game's end re-enabled the refreshes under the second";
  ASSERT_TRUE(GameBuilt());

  Gaming()->GameHost()->ExitGame(true);  // as the pause screen's exit does
  ASSERT_TRUE(second->IsCompleted());
  EXPECT_TRUE(UpdatesAllowed());
}

TEST_F(ProfileGamingStateEndToEndTest, AGameWhoseStateGoesFirstLeavesTheRefreshesAsTheyAre) {
  StartUp();
  auto request = RequestBlocks();
  ASSERT_TRUE(GameBuilt());
  // As an outdated version does: refreshes off for good, then the state goes.
  Gaming()->GetCtx().applicationUpdateState->SetValue(false);
  auto property = Gaming()->GetCtx().applicationUpdateState;
  Gaming()->Dispose();
  Frames(5);
  EXPECT_TRUE(request->GetTask().IsCanceled());
  EXPECT_FALSE(property->Value()) << "the disposed state's game re-enabled the refreshes";
}

// A new player's whole onboarding against the stand-in: the welcome pages, the tutorial
// tournament's Blocks game through the host, its ranking, the create-profile screen, the
// tutorial result and a free first real tournament game, until the tutorial is complete.
TEST_F(ProfileGamingStateEndToEndTest, ANewPlayerGoesThroughTheOnboardingToAFreeFirstRealGame) {
  StartUp();
  const auto& profile = M().profileData;
  ASSERT_EQ(profile.tutorialStep->Value(), Data::TutorialStep::TUTORIAL_GAME);
  auto* tutorialRoot = uiRoot->GetChild(uiRoot->ChildCount() - 1);
  ASSERT_EQ(tutorialRoot->Name(), "TutorialRoot");

  // The welcome pages, one after the other; the last one starts the tutorial game.
  auto welcome = uiRoot->GetComponentsInChildren<Games::UI::WelcomeScreenView>(true);
  ASSERT_EQ(welcome.size(), 1u);
  const std::vector<Engine::GameObjectHandle> pages = welcome.front()->contentPages;  // the view goes at the end
  for (size_t page = 0; page < pages.size(); ++page) {
    ASSERT_TRUE(Click(*pages[page].Get(), "NextPageButton")) << "page " << page;
    env.runtime.StepFrame(0);
  }
  ASSERT_TRUE(GameBuilt()) << "the tutorial game did not start";
  EXPECT_EQ(Posts("onboarding/info"), 1u);
  EXPECT_TRUE(uiRoot->GetComponentsInChildren<Games::UI::WelcomeScreenView>(true).empty());
  for (int wave = 0; wave < 3; ++wave) {
    AdvanceSeconds(1);
    Play(1);
  }
  AdvanceSeconds(3);
  auto* tutorialScreen = Engine::GameObject::FindObjectOfType<Blocks::TutorialScreenView>();
  ASSERT_NE(tutorialScreen, nullptr);
  tutorialScreen->button->Click();
  Play(3);
  AdvanceSeconds(200);
  ASSERT_EQ(GameOverScreens().size(), 1u);
  const double tokensBefore = profile.tokens->Value();
  GameOverScreens().front()->exitGameButton->Click();

  // Committed, ranked after 3 s; the register step opens the create-profile screen.
  ASSERT_TRUE(RunUntil([&] { return Posts("onboarding/commit-score") == 1; }));
  AdvanceSeconds(4);
  ASSERT_TRUE(RunUntil([&] { return profile.tutorialStep->Value() == Data::TutorialStep::REGISTER; }));
  EXPECT_EQ(Posts("onboarding/game-result"), 1u);
  EXPECT_GT(profile.tokens->Value(), tokensBefore) << "the winner's prize reached the balance";
  env.runtime.StepFrame(0);
  auto createProfile = uiRoot->GetComponentsInChildren<UI::TutorialCreateProfileScreenView>(true);
  ASSERT_EQ(createProfile.size(), 1u);
  auto* field = createProfile.front()->nicknameInputField.Get();
  ASSERT_TRUE(field->Focus());
  field->SetText("");
  ASSERT_TRUE(field->Type("New_Champion"));
  field->EndEdit();
  ASSERT_TRUE(createProfile.front()->saveProfileButton->Click());

  // The name saved: the real-game step shows the tutorial tournament's result.
  ASSERT_TRUE(RunUntil([&] { return profile.tutorialStep->Value() == Data::TutorialStep::REAL_GAME; }));
  RunOut(0);
  EXPECT_EQ(profile.name->Value(), "New_Champion");
  EXPECT_EQ(Posts("onboarding/profile-setup"), 1u);
  EXPECT_TRUE(uiRoot->GetComponentsInChildren<UI::TutorialCreateProfileScreenView>(true).empty());
  auto results = uiRoot->GetComponentsInChildren<UI::TutorialParticipationResultScreenView>(true);
  ASSERT_EQ(results.size(), 1u);
  ASSERT_NE(results.front()->PedestalViews().at(0).Get(), nullptr);
  EXPECT_EQ(results.front()->PedestalViews()[0]->nameText->GetText(), "New_Champion") << "the player leads the table";
  auto wins = uiRoot->GetComponentsInChildren<UI::ParticipationWinScreenView>(true);
  ASSERT_EQ(wins.size(), 1u);
  ASSERT_TRUE(Click(wins.front()->gameObject(), "CloseScreenButton"));
  env.runtime.StepFrame(0);
  ASSERT_TRUE(Click(results.front()->gameObject(), "CloseScreenButton"));
  env.runtime.StepFrame(0);
  EXPECT_TRUE(uiRoot->GetComponentsInChildren<UI::TutorialParticipationResultScreenView>(true).empty());

  // The first real tournament's entry screen: one free row, shown after its first step.
  const auto tournament = profile.combinedTournament->Value();
  ASSERT_NE(tournament, nullptr) << "the stand-in has no active tournament";
  AdvanceSeconds(1);
  ASSERT_TRUE(Click(*uiRoot, "EnabledPlayButton")) << "no free row on the entry screen";
  ASSERT_TRUE(GameBuilt()) << "the real game did not start";
  Play(3);
  AdvanceSeconds(200);
  ASSERT_EQ(GameOverScreens().size(), 1u);
  GameOverScreens().front()->exitGameButton->Click();
  ASSERT_TRUE(RunUntil([&] { return Posts("multipass-tournament/commit") == 1; }));
  AdvanceSeconds(4);
  ASSERT_TRUE(RunUntil([&] { return profile.tutorialStep->Value() == Data::TutorialStep::COMPLETED; }));
  RunOut(0);
  EXPECT_EQ(Posts("onboarding/complete"), 1u);
  EXPECT_EQ(Events("tutorial_step_complete").front(), "welcome_screen_show1");
  EXPECT_EQ(hides, shows + 1) << "the loading screen stayed up";
}

}  // namespace
}  // namespace ProfileStatesTests
