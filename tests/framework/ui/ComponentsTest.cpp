// The small per-frame components: camera width fitting, the progress bar and the step
// rotation of timers and spinners.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/transform/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/CameraWidthFitter.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/animations/StepTimerAnimation.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using Vornek::Framework::CameraWidthFitter;
using Vornek::Framework::Animations::StepTimerAnimation;
using Vornek::Framework::UI::ProgressBar;

class ComponentsTest : public EngineFixture {};

// The orthographic size is half the view height, so keeping the width gives sceneWidth * height /
// width / 2, here 13 * 1920 / 1080 / 2 = 11.56. cameraSizeMin is a lower bound on that result.
TEST_F(ComponentsTest, CameraKeepsTheSceneWidthUnlessThatMakesTheViewTooLow) {
  UI::Screen::SetSize(1080, 1920);
  auto* object = GameObject::Create("Main Camera").Get();
  auto* camera = object->AddComponent<Camera>();
  auto* fitter = object->AddComponent<CameraWidthFitter>();
  fitter->sceneWidth = 13;
  fitter->cameraSizeMin = 5;
  Step();
  EXPECT_NEAR(camera->OrthographicSize(), 11.5555555f, 1e-4);

  // The minimum now exceeds 11.56 and wins. Changing the field alone is enough, since the fitter
  // picks it up on the next frame.
  fitter->cameraSizeMin = 12;
  Step();
  EXPECT_EQ(camera->OrthographicSize(), 12);

  fitter->cameraSizeMin = 5;
  UI::Screen::SetSize(1920, 1080);  // landscape: the width rule gives 3.66
  Step();
  EXPECT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(ComponentsTest, ProgressBarStretchesOnlyTheImagesRightAnchor) {
  auto* object = GameObject::Create("Progress").Get();
  auto& image = UI::RectTransform::Of(*GameObject::Create("Fill", object).Get());
  image.SetAnchors({0, 0.2f}, {1, 0.8f});
  auto* bar = object->AddComponent<ProgressBar>();
  bar->progressBarImage = &image;

  // Progress becomes the x of the right anchor. The y values 0.2 and 0.8 were set apart from 0 and
  // 1 so that a bar overwriting the vertical anchors would fail the test.
  bar->UpdateProgress(0.25f);
  EXPECT_EQ(bar->state, 0.25f);
  EXPECT_EQ(image.AnchorMax(), (Vector2{0.25f, 0.8f}));
  EXPECT_EQ(image.AnchorMin(), (Vector2{0, 0.2f}));
}

class StepTimerAnimationTest : public EngineFixture {
 protected:
  // Steps of 1/8 s in frames of 1/16 s (exact in binary), resting one frame's worth.
  StepTimerAnimation* NewAnimation(float stepAngle, bool loop) {
    auto* object = GameObject::Create("Timer").Get();
    hand = &Transform::Of(*GameObject::Create("Hand", object).Get());
    auto* animation = object->AddComponent<StepTimerAnimation>();
    animation->animationObj = hand;
    animation->stepAngle = stepAngle;
    animation->isLoop = loop;
    animation->stepDuration = 0.125f;
    animation->stepDelay = 0.0625f;
    return animation;
  }
  float Angle() const { return hand->LocalEulerAngles().z; }
  // Runs frames until the hand has rested at a step's end; returns where it rests.
  std::vector<float> RestingAngles(int frames) {
    std::vector<float> rests;
    float previous = Angle();
    int still = 0;
    for (int i = 0; i < frames; ++i) {
      Step(1, kStep);
      // Counts the frames in which the angle did not change. Only the first of them records a
      // value, so a longer rest still gives one entry, and movement resets the count.
      still = Angle() == previous ? still + 1 : 0;
      if (still == 1) rests.push_back(Angle());
      previous = Angle();
    }
    return rests;
  }
  // Sixteenths of a second add up without rounding error, so a step ends exactly on a frame and
  // the tests can compare resting angles with EXPECT_EQ.
  static constexpr double kStep = 1.0 / 16;
  Transform* hand = nullptr;
};

TEST_F(StepTimerAnimationTest, WithoutLoopFourQuarterStepsEndBackAtZero) {
  auto* animation = NewAnimation(90, false);
  Step(1, kStep);  // Start plays; the first half step
  EXPECT_NEAR(Angle(), 45, 1e-4);
  Step(1, kStep);
  EXPECT_EQ(Angle(), 90);
  // Rest: the delay's frame, then the frame after it moves on.
  Step(1, kStep);
  EXPECT_EQ(Angle(), 90);
  Step(1, kStep);
  EXPECT_NEAR(Angle(), 135, 1e-4);

  Step(1, kStep);
  EXPECT_EQ(Angle(), 180);
  // Three frames make one rest, one half step and one finishing half step: 180, 225, 270.
  Step(3, kStep);
  EXPECT_EQ(Angle(), 270);
  Step(3, kStep);
  EXPECT_EQ(Angle(), 0);  // 360 is a full turn
  EXPECT_FALSE(animation->IsPlaying());
  // Further frames must change nothing, which shows that the animation ended and is not merely
  // resting.
  Step(20, kStep);
  EXPECT_EQ(Angle(), 0);
}

TEST_F(StepTimerAnimationTest, LoopKeepsTurningAndStopLeavesTheHandWhereItIs) {
  auto* animation = NewAnimation(120, true);
  // At 120 degrees per step the hand rests at 120, 240, 360 read as 0, and 120 again. The 64
  // frames hold far more than the four rests needed, and the fourth proves that the loop goes on
  // past a full turn.
  auto rests = RestingAngles(16 * 4);
  ASSERT_GE(rests.size(), 4u);
  EXPECT_EQ(std::vector<float>(rests.begin(), rests.begin() + 4), (std::vector<float>{120, 240, 0, 120}));
  EXPECT_TRUE(animation->IsPlaying());

  // One frame after the restart the hand is halfway through the first step, at 60, whatever angle
  // it had reached before.
  animation->Play();  // restarts from 0
  Step(1, kStep);
  EXPECT_NEAR(Angle(), 60, 1e-4);
  animation->Stop();
  Step(10, kStep);
  EXPECT_NEAR(Angle(), 60, 1e-4);
}

TEST_F(StepTimerAnimationTest, PausedGameTimeHoldsTheHand) {
  auto* animation = NewAnimation(90, true);
  // This must be set before the first Step, since Start reads it there; the three frames at angle
  // 0 confirm that nothing plays until Play is called.
  animation->isPlayOnStart = false;
  Step(3, kStep);
  EXPECT_EQ(Angle(), 0);
  animation->Play();
  Step(1, kStep);
  ASSERT_NEAR(Angle(), 45, 1e-4);
  // The pause falls in the middle of a step. At scale 0 the frames add no game time, so the hand
  // stays at 45, and the first frame after the pause completes the step to 90 without catching up
  // on the paused frames.
  Time::SetTimeScale(0);
  Step(10, kStep);
  EXPECT_NEAR(Angle(), 45, 1e-4);
  Time::SetTimeScale(1);
  Step(1, kStep);
  EXPECT_EQ(Angle(), 90);
}

}  // namespace
