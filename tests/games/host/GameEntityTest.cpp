// The host's life with a small test game on the virtual clock: load, wiring, start, exit,
// disposal, and the requests that end without a game.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"

namespace HostTests {
namespace {

using Engine::LogLevel;
using Engine::UI::ScreenOrientation;

class GameEntityTest : public HostFixture {};

// A name that is not loaded gives an invalid scene, so this also serves to check that an unload
// has finished.
bool SceneLoaded(const char* name) { return Engine::SceneManager::GetSceneByName(name).IsValid(); }

TEST_F(GameEntityTest, LoadsTheSceneWiresTheEntryPointAndStartsFromTheStartScreen) {
  Host(TEST_GAME_SCENE, R"({"gameDurationSeconds": 60})");
  EXPECT_EQ(shown, 1);
  // Creating the host shows the loading screen at once, but the entry point is wired only after
  // the scene has loaded on a later frame.
  EXPECT_EQ(probe.setCtxCalls, 0);
  Load();
  ASSERT_EQ(probe.setCtxCalls, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Game().remoteConfigJson.text, R"({"gameDurationSeconds": 60})");
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), TEST_GAME_SCENE);
  // The orientation comes from the entry point's targetOrientation, which the test scene copies
  // from sceneOptions.
  EXPECT_EQ(Engine::UI::Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_FALSE(request->IsCompleted());
  ASSERT_NE(PauseScreen(), nullptr);
  ASSERT_NE(GameOverScreen(), nullptr);
  EXPECT_FALSE(PauseScreen()->gameObject().ActiveSelf());
  EXPECT_FALSE(GameOverScreen()->gameObject().ActiveSelf());

  int started = 0;
  // Subscribed after the wiring and before any click, so the count holds just the start that the
  // button causes.
  auto subscription = Game().gameStartedExternalTrigger->Subscribe([&] { ++started; });
  Step(5);
  EXPECT_EQ(started, 0) << "a scene with a start screen waits for the player";
  ASSERT_TRUE(Click("StartButton"));
  EXPECT_EQ(started, 1);
  // Comparing the whole list proves that there was one haptic and no other since the test began.
  EXPECT_EQ(haptics, std::vector<HapticTypes>{HapticTypes::LIGHT_IMPACT});
  EXPECT_TRUE(sounds.empty()) << "the start button gives the haptic alone";
  EXPECT_FALSE(probe.startScreen->gameObject().ActiveSelf());
  subscription->Dispose();
}

TEST_F(GameEntityTest, WithoutAStartScreenTheGameStartsOneFrameAfterWiringWithoutAHaptic) {
  // The scene builder reads sceneOptions while the scene loads, so options have to be set before
  // the load.
  sceneOptions.startScreen = false;
  Host();
  // A single Step takes the place of Load so that the subscription below is in place before the
  // next frame, the one that starts the game.
  Step();  // the frame of the load and the wiring
  ASSERT_EQ(probe.setCtxCalls, 1);
  int started = 0;
  auto subscription = Game().gameStartedExternalTrigger->Subscribe([&] { ++started; });
  EXPECT_EQ(started, 0);
  Step();
  EXPECT_EQ(started, 1);
  // More frames must not start the game a second time.
  Step(3);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(haptics.empty());
  subscription->Dispose();
}

TEST_F(GameEntityTest, ExitFromThePauseScreenGivesTheScoreAndTheStatisticsAsTheyWereAtExit) {
  Host();
  Load();
  Game().addScoreEvent->Notify(1200);
  GameStats stats;
  stats.Set("waves_count", 3);
  Game().gameStats->SetValue(stats);
  ASSERT_TRUE(Click("Pause"));
  ASSERT_TRUE(PauseScreen()->gameObject().ActiveSelf());
  // Button feedback: the haptic and the click, before the action.
  EXPECT_EQ(haptics.back(), HapticTypes::LIGHT_IMPACT);
  EXPECT_EQ(sounds.back(), "click");

  // The game writes its last values when it hears the exit, before the result is taken.
  auto lastWrite = Game().onExitGame->Subscribe([this] {
    // Reads the current statistics and adds to them, so waves_count survives next to the new
    // entry. isForceExit is already set when the exit event goes out, which is why "quit" is
    // written and not "end".
    GameStats last = Game().gameStats->Value();
    last.Set("result", std::string(Game().isForceExit->Value() ? "quit" : "end"));
    Game().gameStats->SetValue(last);
  });
  ASSERT_TRUE(Click("Exit"));
  EXPECT_EQ(probe.forceExitAtExit, true);
  EXPECT_EQ(soundsStopped, 1);
  // The result is there as soon as the click returns, with no frame in between; the scene unloads
  // later.
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, 1200u);
  ASSERT_TRUE(Result()->stats);
  EXPECT_EQ(Result()->stats->At("waves_count"), 3);
  EXPECT_EQ(Result()->stats->At("result"), "quit");
  // After a player's exit the host has disposed itself, unlike after a failed load, where its
  // owner has to do it.
  EXPECT_TRUE(host->IsDisposed());

  // What the game changes afterwards is not in the result.
  GameStats later = Game().gameStats->Value();
  // The result holds its own copy of the statistics, so the 99 written here does not reach it and
  // it still reads 3.
  later.Set("waves_count", 99);
  Game().gameStats->SetValue(later);
  EXPECT_EQ(Result()->stats->At("waves_count"), 3);
  lastWrite->Dispose();

  // The unload takes a few frames. The loading screen covers it, which makes the second shown and
  // hidden pair, and the orientation goes back to portrait.
  Step(4);
  EXPECT_FALSE(SceneLoaded(TEST_GAME_SCENE));
  EXPECT_EQ(PauseScreen(), nullptr);
  EXPECT_EQ(Engine::UI::Screen::Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 2);
  EXPECT_FALSE(Canceled()) << "a result is never replaced by the cancellation";
}

TEST_F(GameEntityTest, TheGameOverScreenShowsAfterTheFinishAndItsExitIsNotForced) {
  tutorialStep->SetValue(Data::TutorialStep::TUTORIAL_GAME);
  std::vector<std::string> tutorialSteps;
  auto tryTrack = std::make_shared<Analytics::TryTrackTutorialStepEvent>();
  auto stepSubscription = tryTrack->Subscribe(
      [&](const Analytics::TutorialAnalyticsData& data, const Analytics::TutorialStepAnswer&) {
        tutorialSteps.push_back(data.stepName);
      });
  Analytics::QuintarAnalyticsService::Ctx analyticsCtx;
  analyticsCtx.tryTrackTutorialStep = tryTrack;
  // The service has to exist before Host is called, because the fixture hands it to the host at
  // creation.
  analytics = Analytics::QuintarAnalyticsService::Create(std::move(analyticsCtx));
  Host(TEST_GAME_SCENE, "{}", /*withAds=*/true);
  Load();
  Game().addScoreEvent->Notify(50);
  // Drops what the start added, so the list below can be compared with the single haptic of the
  // finish.
  haptics.clear();
  Game().finishGameTrigger->Notify();
  ASSERT_TRUE(GameOverScreen()->gameObject().ActiveSelf());
  EXPECT_EQ(sounds.back(), "game_over");
  EXPECT_EQ(haptics, std::vector<HapticTypes>{HapticTypes::SUCCESS});
  // The request was made with ads, so the ads container is visible and the paid one is not.
  EXPECT_TRUE(Shown(GameOverScreen()->adsSubmitContainer));
  EXPECT_FALSE(Shown(GameOverScreen()->paidSubmitContainer));
  EXPECT_EQ(TextOf(GameOverScreen()->scoreText), "50");

  ASSERT_TRUE(Click("Submit"));
  EXPECT_EQ(tutorialSteps, std::vector<std::string>{"core_blocks_end_score"});
  // Leaving through the game-over screen raises the same exit event as the pause screen, but with
  // isForceExit false.
  EXPECT_EQ(probe.forceExitAtExit, false);
  ASSERT_TRUE(Result());
  EXPECT_EQ(Result()->score, 50u);
  stepSubscription->Dispose();
  // The host goes first and gets its frames to unload; only then is the analytics service it was
  // given disposed.
  host.reset();
  Step(4);
  analytics->Dispose();
}

TEST_F(GameEntityTest, DisposedWhileLoadingTheSceneStillLoadsThenUnloadsAndTheRequestIsCanceled) {
  Host();
  std::vector<std::string> order;
  // Notes whether the scene is loaded at the moment of each hide, which gives the order of the
  // load, the unload and the two loading screens in one list.
  auto onHide = hideLoading->Subscribe([&] { order.push_back(SceneLoaded(TEST_GAME_SCENE) ? "hidden, loaded" : "hidden, gone"); });
  // Load has not been called, so the scene is still on its way in when the host is disposed.
  host->Dispose();
  host.reset();
  // Disposing does not complete the request at once; the cancellation comes while the frames below
  // load the scene and unload it again.
  EXPECT_FALSE(request->IsCompleted());
  Step(4);
  EXPECT_EQ(probe.setCtxCalls, 0) << "nothing is wired";
  EXPECT_EQ(order, (std::vector<std::string>{"hidden, loaded", "hidden, gone"}));
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(Canceled());
  EXPECT_FALSE(SceneLoaded(TEST_GAME_SCENE));
  onHide->Dispose();
}

TEST_F(GameEntityTest, RequestsThatCannotBePlayedEndAtOnceWithAZeroResult) {
  struct Case {
    const char* name;
    std::string scene;
    std::string balance;
    bool hud;
    const char* logged;
  };
  const Case cases[] = {
      {"no entry point", EMPTY_SCENE, "{}", true, "Can't found level entry point on loaded game scene."},
      {"unknown scene", "NoSuchScene", "{}", true, "Cannot load game. Exception: "},
      {"unreadable tuning", TEST_GAME_SCENE, UNREADABLE_TUNING, true, "the tuning is not an object"},
      {"no HUD", TEST_GAME_SCENE, "{}", false, "no GameInfoScreenView"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All four cases share one fixture, so the counters and the log start afresh each time;
    // otherwise an earlier case could satisfy a later one.
    shown = hidden = 0;
    log.Clear();
    sceneOptions.hud = c.hud;
    Host(c.scene, c.balance);
    Load();
    // A request that fails still completes with a result, so whoever waits on it gets score 0 and
    // no statistics rather than an exception.
    ASSERT_TRUE(Result());
    EXPECT_EQ(Result()->score, 0u);
    EXPECT_FALSE(Result()->stats);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    // Nothing half-wired stays: no host screens, no timer, no start on the next frame.
    EXPECT_EQ(PauseScreen(), nullptr);
    EXPECT_FALSE(host->IsDisposed()) << "the owner disposes the host";
    // Has to come before the next round, where Host replaces the pointer. It also brings the
    // second pair of loading screens, even when the scene was never found.
    host->Dispose();
    Step(4);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(SceneLoaded(c.scene.c_str()));
    // The zero result was set first, and disposing the host afterwards does not turn it into a
    // cancellation.
    EXPECT_FALSE(Canceled());
  }
}

TEST_F(GameEntityTest, PausesCostNothingTwiceThenThePenaltyNeverBelowZeroAndNothingAfterTheFinish) {
  Host();
  Load();
  // One full pause and resume. An ASSERT that fails inside the lambda leaves the lambda only, and
  // the loop carries on to compare the score.
  auto pause = [this] {
    Game().gameScore->Value();
    ASSERT_TRUE(Click("Pause"));
    ASSERT_TRUE(Click("Continue"));
  };
  Game().addScoreEvent->Notify(240);
  // The first two pauses are free and each later one takes 100: 240, 240, 140, 40. The fifth would
  // give 40 - 100, which stops at 0; the score is unsigned, so a plain subtraction would wrap to a
  // huge number.
  const uint32_t expected[] = {240, 240, 140, 40, 0};
  for (uint32_t score : expected) {
    pause();
    EXPECT_EQ(Game().gameScore->Value(), score);
  }
  EXPECT_EQ(TextOf(PauseScreen()->scorePenaltyText), "Next pause costs 100 points");
  EXPECT_FALSE(PauseScreen()->freePausesText->gameObject().ActiveSelf());
  // Starts from the 0 left by the last penalty. Were the pause after the finish still charged, the
  // score would read 400.
  Game().addScoreEvent->Notify(500);
  Game().finishGameTrigger->Notify();
  pause();
  EXPECT_EQ(Game().gameScore->Value(), 500u);
}

TEST_F(GameEntityTest, APauseStopsGameTimeAndTheResumeCountdownStartsItAgainAfterThreeSeconds) {
  sceneOptions.pauseTimerScreen = true;
  Host();
  Load();
  Step(200);  // the countdown run for the initial not-paused state
  ASSERT_EQ(Engine::Time::TimeScale(), 1);
  ASSERT_TRUE(Click("Pause"));
  // Game time now stands still, so the resume countdown has to run on unscaled time or it would
  // never end.
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  ASSERT_TRUE(Click("Continue"));
  EXPECT_FALSE(PauseScreen()->gameObject().ActiveSelf());
  // The countdown screen opens a frame after the pause screen has closed.
  Step();
  EXPECT_TRUE(probe.pauseTimer->gameObject().ActiveSelf());
  EXPECT_EQ(TextOf(probe.pauseTimer->timerSeconds), "3");
  // 1.05 s in, the text is "2" and the game is still frozen; 2 s more bring it to 3.05 s, past the
  // three-second end.
  StepSeconds(1.05);
  EXPECT_EQ(TextOf(probe.pauseTimer->timerSeconds), "2");
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  StepSeconds(2);
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_FALSE(probe.pauseTimer->gameObject().ActiveSelf());

  // Paused again while a countdown runs: its end does not restart game time.
  Click("Pause");
  Click("Continue");
  StepSeconds(1);
  Click("Pause");
  // 1 + 3 s is longer than the countdown that was running when the second pause came, so its end
  // would have shown up by now.
  StepSeconds(3);
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  // Disposing while paused has to put the scale back to 1, since it is global and would keep
  // whatever comes next frozen.
  host->Dispose();
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(GameEntityTest, TheAppGoingToTheBackgroundPausesOnlyBetweenTheGameStartAndFinish) {
  Host();
  Load();
  runtime().SetPaused(true);
  runtime().SetPaused(false);
  EXPECT_FALSE(Game().gamePaused->Value()) << "not started yet";
  Game().startGameTrigger->Notify();
  runtime().SetPaused(true);
  EXPECT_TRUE(Game().gamePaused->Value());
  runtime().SetPaused(false);
  // The pause made by the background is cleared by the player's Continue, so a false after the
  // finish shows that the last trip to the background added no pause.
  Click("Continue");
  Game().finishGameTrigger->Notify();
  runtime().SetPaused(true);
  EXPECT_FALSE(Game().gamePaused->Value());
}

TEST_F(GameEntityTest, TheSoundAndHapticsSwitchesGiveTheirClickBeforeTheyChange) {
  Host();
  Load();
  Click("Pause");
  std::vector<std::string> order;
  // Reads the switch at the moment the click is requested. The sound button asks for its click
  // while sound is still on; by the haptics button sound is off, yet the request is still sent.
  auto onSound = playSound->Subscribe(
      [&](const PlaySoundData&) { order.push_back(soundsDisabled->Value() ? "click, off" : "click, on"); });
  EXPECT_TRUE(Shown(PauseScreen()->soundEnabledState));
  ASSERT_TRUE(Click("Sound"));
  EXPECT_TRUE(soundsDisabled->Value());
  EXPECT_TRUE(Shown(PauseScreen()->soundDisabledState));
  EXPECT_FALSE(Shown(PauseScreen()->soundEnabledState));
  ASSERT_TRUE(Click("Haptics"));
  EXPECT_TRUE(hapticsDisabled->Value());
  EXPECT_TRUE(Shown(PauseScreen()->hapticsDisabledState));
  EXPECT_EQ(order, (std::vector<std::string>{"click, on", "click, off"}));
  onSound->Dispose();
}

}  // namespace
}  // namespace HostTests
