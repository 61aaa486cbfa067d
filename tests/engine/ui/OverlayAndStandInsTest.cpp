// A full-screen overlay built from a modal canvas group and an unscaled delayed fade (the
// way the loading and waiting screens use them), and the animator, particle and audio
// stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transform/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Shows at once; hides after at least kMinShown seconds of real time, fading over kFade.
class Overlay {
 public:
  static constexpr double kMinShown = 0.6;
  static constexpr double kFade = 0.225;

  // Starts hidden and letting input through: a modal group that still blocked raycasts would shut
  // out the rest of the screen. The group is borrowed and must outlive the overlay's use of it.
  explicit Overlay(CanvasGroup* group) : group_(group) {
    group_->SetModal(true);
    group_->SetAlpha(0);
    group_->SetBlocksRaycasts(false);
  }
  void Show() {
    // Completing the old fade runs its callback, which turns interaction and raycast blocking off.
    // That has to happen before the lines below turn them on, or the overlay would be visible
    // without holding input back.
    Tween::Kill(group_, /*complete=*/true);  // a fade-out still running finishes first
    group_->SetBlocksRaycasts(true);
    group_->SetInteractable(true);
    group_->SetAlpha(1);
    // Real time, as in Hide, so the minimum also passes while the game is paused. Each Show starts
    // it afresh.
    shownAt_ = Time::RealtimeSinceStartup();
  }
  void Hide() {
    // What is left of the minimum: hidden 0.1 s after showing, it waits 0.5 s more; hidden after 2
    // s, it does not wait.
    double delay = std::max(0.0, kMinShown - (Time::RealtimeSinceStartup() - shownAt_));
    Tween::Kill(group_, true);
    // Input stays blocked through the delay and the fade, and is released in the completion step.
    // The callback holds this, so the overlay must still exist when the tween completes.
    Tween::Fade(*group_, 0, kFade).SetDelay(delay).SetUnscaled().OnComplete([this] {
      group_->SetInteractable(false);
      group_->SetBlocksRaycasts(false);
      ++fadesDone;
    });
  }

  // Counts completion steps, including those forced by Tween::Kill.
  int fadesDone = 0;

 private:
  CanvasGroup* group_;
  double shownAt_ = 0;
};

class OverlayTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The button is in an object of its own, outside the overlay's, so a refused click shows the
    // modal group reaching beyond its children.
    auto* screen = GameObject::Create("Screen").Get();
    button = screen->AddComponent<Button>();
    auto* overlayObject = GameObject::Create("Overlay").Get();
    group = overlayObject->AddComponent<CanvasGroup>();
    overlay = std::make_unique<Overlay>(group);
  }
  Button* button = nullptr;
  CanvasGroup* group = nullptr;
  std::unique_ptr<Overlay> overlay;
};

TEST_F(OverlayTest, StaysOpaqueForTheMinimumTimeThenFadesOnRealTimeBlockingInputUntilDone) {
  Time::SetTimeScale(0);  // a paused game does not hold the overlay up
  overlay->Show();
  EXPECT_FALSE(button->Click());
  StepSeconds(0.1, 0.05);
  // 0.1 s after showing: the fade is due to run from 0.6 to 0.825.
  overlay->Hide();
  StepSeconds(0.45, 0.05);  // 0.55 after showing
  EXPECT_EQ(group->Alpha(), 1);
  StepSeconds(0.15, 0.05);
  // At 0.7 s the fade is 0.1 s into its 0.225 s.
  EXPECT_GT(group->Alpha(), 0);
  EXPECT_LT(group->Alpha(), 1);
  EXPECT_FALSE(button->Click());
  StepSeconds(0.15, 0.05);  // 0.85: past 0.6 + 0.225
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_EQ(overlay->fadesDone, 1);
  EXPECT_TRUE(button->Click());
}

TEST_F(OverlayTest, ShowDuringTheFadeCompletesItAndBlocksAgain) {
  overlay->Show();
  StepSeconds(2);
  overlay->Hide();  // long after showing: the fade starts at once
  StepSeconds(0.1);
  EXPECT_LT(group->Alpha(), 1);
  overlay->Show();
  EXPECT_EQ(overlay->fadesDone, 1);  // its completion step ran
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_TRUE(group->BlocksRaycasts());
  // Longer than a whole fade, so a tween that had survived Show would have brought the alpha down
  // by now.
  StepSeconds(1);
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_FALSE(button->Click());
}

class StandInsTest : public EngineFixture {};

TEST_F(StandInsTest, AnimatorTriggersAndTransitions) {
  auto* animator = GameObject::Create("A").Get()->AddComponent<Animator>();
  animator->Play("Idle");
  // Trigger, target state, source state: Open leads from Idle to Opened.
  animator->AddTransition("Open", "Opened", "Idle");
  animator->SetTrigger("Close");  // no transition from Idle: stays set
  animator->SetTrigger("Open");
  // The transition happens inside SetTrigger, with no frame stepped, and uses the trigger up.
  EXPECT_EQ(animator->CurrentState(), "Opened");
  EXPECT_FALSE(animator->IsTriggerSet("Open"));
  EXPECT_TRUE(animator->IsTriggerSet("Close"));
  animator->ResetTrigger("Close");
  EXPECT_FALSE(animator->IsTriggerSet("Close"));
  animator->SetTrigger("Open");  // only from Idle
  EXPECT_EQ(animator->CurrentState(), "Opened");
  // The history lists each SetTrigger call in order, whether or not it caused a transition, and
  // ResetTrigger takes nothing out.
  EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"Close", "Open", "Open"}));
}

TEST_F(StandInsTest, ParticlesOnGameTimeAudioOnRealTime) {
  auto* object = GameObject::Create("Fx").Get();
  auto* particles = object->AddComponent<ParticleSystem>();
  auto* audio = object->AddComponent<AudioSource>();
  particles->SetLoop(false);
  particles->SetDuration(1);
  audio->SetClip("click", 0.5);
  particles->Play();
  audio->Play();
  audio->PlayOneShot("coin", 0.5f);
  Time::SetTimeScale(0);
  // 0.6 s of real time outlasts the 0.5 s clip, while at time scale 0 the particles have used none
  // of their 1 s.
  StepSeconds(0.6);
  EXPECT_TRUE(particles->IsPlaying());  // stands still while paused
  EXPECT_FALSE(audio->IsPlaying());     // sound runs on
  Time::SetTimeScale(1);
  StepSeconds(1.1);
  EXPECT_TRUE(particles->IsStopped());
  EXPECT_EQ(particles->PlayCount(), 1);
  // Play is not listed among the one-shots.
  ASSERT_EQ(audio->OneShots().size(), 1u);
  EXPECT_EQ(audio->OneShots()[0].clip, "coin");
}

TEST_F(StandInsTest, CameraMapsWorldAndScreenAndCurvesEvaluate) {
  UI::Screen::SetSize(1080, 1920);
  auto* object = GameObject::Create("Camera").Get();
  // Camera::Main finds the camera by this tag.
  object->SetTag("MainCamera");
  Transform::Of(*object).SetPosition({2, 0, -10});
  auto* camera = object->AddComponent<Camera>();
  ASSERT_EQ(Camera::Main(), camera);
  camera->SetOrthographicSize(8);  // 16 units high, 9 wide
  // The view's upper right corner: the camera's x of 2 plus half the width, and half the height.
  // The width follows from the screen's shape, 16 x 1080 / 1920 = 9.
  Vector3 screen = camera->WorldToScreenPoint({2 + 4.5f, 8, 0});
  EXPECT_NEAR(screen.x, 1080, 1e-3);
  EXPECT_NEAR(screen.y, 1920, 1e-3);
  // Screen z is the distance in front of the camera, from -10 to 0.
  EXPECT_NEAR(screen.z, 10, 1e-5);
  // x is the middle of the screen. y is a quarter of the way up, -8 + 16 / 4 = -4, and depth 10
  // leads back to z 0.
  Vector3 world = camera->ScreenToWorldPoint({540, 480, 10});
  EXPECT_NEAR(world.x, 2, 1e-4);
  EXPECT_NEAR(world.y, -4, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-5);

  auto linear = AnimationCurve::Linear(0, 0, 2, 10);
  auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(linear.Evaluate(0.5f), 2.5, 1e-5);
  EXPECT_EQ(linear.Evaluate(3), 10);  // holds the end value
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5, 1e-6);
  // An ease starts slower than the straight line, which it meets at the midpoint.
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

}  // namespace
