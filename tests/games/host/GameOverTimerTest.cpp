// The game-duration countdown on the virtual clock, and how the HUD writes scores and
// the time left.
#include <gtest/gtest.h>

#include <chrono>

#include "EngineFixture.h"
#include "HostFixture.h"
#include "app/games/host/GameOverTimerPm.h"
#include "app/games/host/ui/ScoreText.h"

namespace HostTests {
namespace {

using namespace std::chrono_literals;
using Vornek::Framework::TimeSpan;
using Vornek::Framework::Rx::ReactiveEvent;
using Vornek::Framework::Rx::ReactiveTrigger;

// The timer's inputs as the host owns them, and what it published.
class GameOverTimerTest : public EngineFixture {
 protected:
  // Builds the timer from the fixture's shared inputs. gameOver is used both ways: onTimerFinish
  // raises it and the timer listens to it as well.
  void Make(float duration) {
    pm = GameOverTimerPm::Create({
        .durationInSeconds = duration,
        .onTimerFinish = [this] { gameOver->Notify(GameOverExternalReason::GAME_TIME_IS_UP); },
        .startGameTrigger = start,
        .finishGameTrigger = finish,
        .gameOverExternalEvent = gameOver,
        .addTime = addTime,
        .stop = stop,
        .gamePause = paused,
        .timeLeft = timeLeft,
        .overrideGameDurationEvent = overrideDuration,
    });
  }
  void TearDown() override {
    // Disposed before the engine goes down; a test that never called Make has no timer, hence the
    // check.
    if (pm) pm->Dispose();
    EngineFixture::TearDown();
  }
  // The cast drops the fraction, so 94.5 s reads as 94. It dereferences the optional, so a value
  // must have been published, which creating the timer does.
  int64_t SecondsLeft() const { return std::chrono::duration_cast<std::chrono::seconds>(*timeLeft->Value()).count(); }

  std::shared_ptr<ReactiveTrigger> start = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> finish = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> stop = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<ReactiveEvent<GameOverExternalReason>> gameOver = std::make_shared<ReactiveEvent<GameOverExternalReason>>();
  std::shared_ptr<ReactiveEvent<float>> addTime = std::make_shared<ReactiveEvent<float>>();
  std::shared_ptr<ReactiveEvent<float>> overrideDuration = std::make_shared<ReactiveEvent<float>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> paused = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<GameOverTimerPm::TimeLeft>> timeLeft =
      std::make_shared<::Rx::ReactiveProperty<GameOverTimerPm::TimeLeft>>();
  std::shared_ptr<GameOverTimerPm> pm;
};

TEST_F(GameOverTimerTest, TimeRunningOutEndsTheGameBeforeZeroIsPublished) {
  Make(5);
  // Both handlers write to one list, so it shows which came first. A listener that sees zero can
  // therefore count on the game already being over.
  std::vector<std::string> order;
  auto a = gameOver->Subscribe([&](const GameOverExternalReason& r) {
    order.push_back(r == GameOverExternalReason::GAME_TIME_IS_UP ? "time is up" : "other");
  });
  auto b = timeLeft->Subscribe([&](const GameOverTimerPm::TimeLeft& t) {
    if (t && *t <= TimeSpan::zero()) order.push_back("zero");
  });
  start->Notify();
  // 4.5 of the 5 s pass without either event; the next second crosses the end.
  StepSeconds(4.5, 0.1);
  EXPECT_TRUE(order.empty());
  StepSeconds(1, 0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"time is up", "zero"}));
  StepSeconds(3, 0.1);
  EXPECT_EQ(order.size(), 2u) << "it ends once";
  a->Dispose();
  b->Dispose();
}

// The countdown follows the engine's monotonic clock: on the virtual clock 60 seconds pass
// in no wall time at all, so a countdown read from the wall clock could not end here.
TEST_F(GameOverTimerTest, TheCountdownRunsOnTheEngineClockAndAPauseMovesTheEnd) {
  Make(60);
  start->Notify();
  StepSeconds(10, 0.5);
  EXPECT_EQ(SecondsLeft(), 50);
  paused->SetValue(true);
  // These 20 s move the end of the game by the same amount. Afterwards 10 + 49 s have run, leaving
  // 1, and 1.5 s more pass the end.
  StepSeconds(20, 0.5);
  EXPECT_EQ(SecondsLeft(), 50) << "stands still while paused";
  paused->SetValue(false);
  StepSeconds(49, 0.5);
  EXPECT_EQ(SecondsLeft(), 1);
  StepSeconds(1.5, 0.5);
  EXPECT_EQ(SecondsLeft(), 0);
}

TEST_F(GameOverTimerTest, TheDurationCanBeOverriddenOnlyBeforeTheStartAndTimeAddedOnlyWhileRunning) {
  Make(60);
  EXPECT_EQ(SecondsLeft(), 60);
  paused->SetValue(true);  // a pause before the start moves nothing
  paused->SetValue(false);
  // Before the start, added time is dropped and not saved up: the 60 stays.
  addTime->Notify(30);
  EXPECT_EQ(SecondsLeft(), 60);
  // The text shows whole seconds only, so 90.7 s reads "1:30".
  overrideDuration->Notify(90.7f);
  EXPECT_EQ(UI::GameInfoScreenView::TimeLeftText(*timeLeft->Value()), "1:30");
  start->Notify();
  // Ignored once the countdown runs; otherwise the text would drop to "0:10".
  overrideDuration->Notify(10);
  EXPECT_EQ(UI::GameInfoScreenView::TimeLeftText(*timeLeft->Value()), "1:30");
  StepSeconds(1.2, 0.1);
  // 90.7 - 1.2 = 89.5 s reads "1:29". Had the duration been cut to 90 s, 88.8 s would be left and
  // the text would be "1:28".
  EXPECT_EQ(UI::GameInfoScreenView::TimeLeftText(*timeLeft->Value()), "1:29") << "the exact 90.7 s run";
  addTime->Notify(5);
  EXPECT_EQ(SecondsLeft(), 94);  // 95.7 - 1.2
  stop->Notify();
  StepSeconds(5, 0.5);
  EXPECT_EQ(SecondsLeft(), 94) << "the last value stays";
  // After a stop the timer no longer counts as running, so added time is refused as it was before
  // the start.
  addTime->Notify(5);
  EXPECT_EQ(SecondsLeft(), 94);
}

TEST(HostTextsTest, ScoresAndTimesReadTheSameWhateverTheLanguage) {
  EXPECT_EQ(UI::ScoreText(1234567), "1,234,567");
  EXPECT_EQ(UI::ScoreText(0), "0");
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // Hours appear only from 3600 s up, and then the minutes get two digits: 3725 s is 1 h, 2 min
  // and 5 s. Fractions are cut, not rounded, so 59.999 s stays "0:59".
  const Case cases[] = {{65s, "1:05"}, {3725s, "1:02:05"}, {59s + 999ms, "0:59"}, {0s, "0:00"}, {1h, "1:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(UI::GameInfoScreenView::TimeLeftText(c.left), c.text) << c.text;
}

class HudTest : public HostFixture {};

TEST_F(HudTest, TheHudShowsTheScoreAndTheTimeLeftOnlyWhenTheGameHasATimer) {
  Host();
  Load();
  Game().addScoreEvent->Notify(1234567);
  EXPECT_EQ(TextOf(probe.hud->scoreText), "1,234,567");
  Click("Pause");
  EXPECT_EQ(TextOf(PauseScreen()->scoreText), "1,234,567");
  // The pause just opened has used one of the two free ones, so one is left.
  EXPECT_EQ(TextOf(PauseScreen()->freePausesText), "Free pauses left: 1");
  EXPECT_FALSE(probe.hud->gameOverTimerText->gameObject().ActiveSelf());
  // The first scene has to be unloaded before the same one is loaded again with a timer; the
  // frames after the disposal do that.
  host->Dispose();
  Step(4);

  sceneOptions.gameDurationSeconds = 3725;
  Host();
  Load();
  EXPECT_TRUE(probe.hud->gameOverTimerText->gameObject().ActiveSelf());
  EXPECT_EQ(TextOf(probe.hud->gameOverTimerText), "1:02:05");
  // No start has been given yet, so the override is accepted and the HUD follows at once.
  Game().overrideGameDurationEvent->Notify(90.7f);
  EXPECT_EQ(TextOf(probe.hud->gameOverTimerText), "1:30");
}

}  // namespace
}  // namespace HostTests
