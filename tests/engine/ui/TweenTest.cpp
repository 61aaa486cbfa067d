// Tweens as the frame loop advances them: scaled and unscaled time, delays, sequences,
// loops, eases, kill and complete per target, and tweens dying with their target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Tween::Ease;

class TweenTest : public EngineFixture {
 protected:
  CanvasGroup* NewGroup(const char* name) { return GameObject::Create(name).Get()->AddComponent<CanvasGroup>(); }
  std::vector<std::string> events;
};

TEST_F(TweenTest, UnscaledFadeRunsAtTimeScaleZeroWhileScaledOneStandsStill) {
  auto* overlay = NewGroup("Overlay");
  auto* game = NewGroup("Game");
  Time::SetTimeScale(0);
  Tween::Fade(*overlay, 0, 1).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] { events.push_back("overlay"); });
  Tween::Fade(*game, 0, 1).SetEase(Ease::Linear).OnComplete([&] { events.push_back("game"); });

  Step(1, 0.5);
  EXPECT_NEAR(overlay->Alpha(), 0.5, 1e-6);
  EXPECT_EQ(game->Alpha(), 1);
  Step(1, 0.5);
  EXPECT_EQ(overlay->Alpha(), 0);
  EXPECT_EQ(game->Alpha(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"overlay"}));

  Time::SetTimeScale(2);  // scaled time runs twice as fast
  Step(1, 0.25);
  EXPECT_NEAR(game->Alpha(), 0.5, 1e-6);
  Step(1, 0.25);
  EXPECT_EQ(events, (std::vector<std::string>{"overlay", "game"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencePlacesStepsAfterItsDelayAndReadsStartValuesLate) {
  auto* object = GameObject::Create("Pop").Get();
  auto& rect = RectTransform::Of(*object);
  auto* group = object->AddComponent<CanvasGroup>();

  auto sequence = Tween::NewSequence();
  sequence.Append(Tween::MoveAnchored(rect, {100, 0}, 1).SetEase(Ease::Linear))
      .AppendInterval(0.5)
      .AppendCallback([&] { events.push_back("shown"); })
      .Append(Tween::Scale(rect, 2, 1).SetEase(Ease::Linear))
      .Join(Tween::Fade(*group, 0, 0.5).SetEase(Ease::Linear));
  sequence.SetDelay(0.5).OnComplete([&] { events.push_back("done"); });

  Step(1, 0.5);
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 0}));
  Step(1, 0.5);
  EXPECT_NEAR(rect.AnchoredPosition().x, 50, 1e-4);
  rect.SetLocalScale({1.5f, 1.5f, 1.5f});  // the scale step starts from what it finds
  Step(1, 1.0);                            // 2.0: interval over, callback reached
  EXPECT_EQ(rect.AnchoredPosition().x, 100);
  EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
  Step(1, 0.25);
  EXPECT_NEAR(rect.LocalScale().x, 1.625, 1e-5);
  EXPECT_NEAR(group->Alpha(), 0.5, 1e-5);
  Step(1, 0.75);
  EXPECT_EQ(rect.LocalScale().x, 2);
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  auto* group = NewGroup("G");
  int steps = 0;
  Tween::Fade(*group, 0, 1).SetEase(Ease::Linear).SetLoops(2, Tween::LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Step(1, 0.5);
  EXPECT_NEAR(group->Alpha(), 0.5, 1e-6);
  Step(1, 0.75);  // 1.25: coming back
  EXPECT_NEAR(group->Alpha(), 0.25, 1e-6);
  Step(1, 1.0);
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_EQ(steps, 2);

  // A looping sequence replays its callbacks and restarts its tweens from their start values.
  auto& rect = RectTransform::Of(*GameObject::Create("R").Get());
  int calls = 0;
  auto sequence = Tween::NewSequence();
  sequence.Append(Tween::MoveAnchored(rect, {10, 0}, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
  sequence.SetLoops(3);
  Step(1, 1.5);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(rect.AnchoredPosition().x, 5, 1e-5);
  Step(1, 5.0);  // past the end in one frame: every pass still runs
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(rect.AnchoredPosition().x, 10);

  // Forever, until killed.
  auto forever = Tween::Fade(*group, 0, 1).SetLoops(-1);
  Step(100, 0.1);
  EXPECT_TRUE(forever.IsActive());
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 0), 0);
    EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 1), 1);
  }
  struct Case {
    Ease ease;
    double t, expected;
  };
  for (auto c : {Case{Ease::Linear, 0.3, 0.3}, Case{Ease::InQuad, 0.5, 0.25}, Case{Ease::OutQuad, 0.5, 0.75},
                 Case{Ease::InOutQuad, 0.25, 0.125}, Case{Ease::InCubic, 0.5, 0.125}, Case{Ease::OutCubic, 0.5, 0.875},
                 Case{Ease::InOutCubic, 0.75, 0.9375}, Case{Ease::OutBack, 0.5, 1.0876975}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Tween::Evaluate(c.ease, c.t), c.expected, 1e-6);
  }
  // Overshooting eases are not clamped by the tween: the value goes past its end.
  auto& rect = RectTransform::Of(*GameObject::Create("R").Get());
  Tween::MoveAnchored(rect, {100, 0}, 1).SetEase(Ease::OutBack);
  Step(1, 0.5);
  EXPECT_GT(rect.AnchoredPosition().x, 100);
}

TEST_F(TweenTest, KillPerTargetWithOrWithoutCompleting) {
  auto* a = NewGroup("A");
  auto* b = NewGroup("B");
  Tween::Fade(*a, 0, 1).OnComplete([&] { events.push_back("a fade"); });
  Tween::Fade(*a, 0.5f, 1).SetDelay(10).OnComplete([&] { events.push_back("a delayed"); });
  Tween::Fade(*b, 0, 1).OnComplete([&] { events.push_back("b fade"); }).OnKill([&] { events.push_back("b killed"); });
  Step(1, 0.1);
  EXPECT_TRUE(Tween::IsTweening(a));

  EXPECT_EQ(Tween::Kill(a, /*complete=*/true), 2);
  EXPECT_EQ(a->Alpha(), 0.5f);  // completed in order: the delayed one ends last
  EXPECT_EQ(events, (std::vector<std::string>{"a fade", "a delayed"}));
  EXPECT_FALSE(Tween::IsTweening(a));

  float bAlpha = b->Alpha();
  EXPECT_EQ(Tween::Kill(b), 1);
  Step(1, 1.0);
  EXPECT_EQ(b->Alpha(), bAlpha);
  EXPECT_EQ(events, (std::vector<std::string>{"a fade", "a delayed", "b killed"}));
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
  auto object = GameObject::Create("Doomed");
  auto* group = object->AddComponent<CanvasGroup>();
  auto& rect = RectTransform::Of(*object.Get());
  Tween::Fade(*group, 0, 1).OnUpdate([&] { events.push_back("update"); }).OnComplete([&] {
    events.push_back("complete");
  });
  auto lastOne = Tween::To<float>([] { return 0.0f; }, [&](float) { events.push_back("generic"); }, 1.0f, 1)
                     .SetTarget(object.Get());

  // A sequence outlives a nested tween whose target dies: its other steps go on.
  auto* survivor = NewGroup("Survivor");
  auto sequence = Tween::NewSequence();
  sequence.Append(Tween::Scale(rect, 2, 1)).Join(Tween::Fade(*survivor, 0, 1).SetEase(Ease::Linear));
  sequence.AppendCallback([&] { events.push_back("sequence end"); });

  Step(1, 0.1);
  events.clear();
  Destroy(object);  // deferred: the tweens stop at once, the memory goes at the end of the frame
  Step(1, 0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(lastOne.IsActive());
  Step(1, 1.0);
  EXPECT_EQ(survivor->Alpha(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence end"}));

  // Freed between frames, with the tween mid-way.
  auto other = GameObject::Create("Gone");
  auto* otherGroup = other->AddComponent<CanvasGroup>();
  Tween::Fade(*otherGroup, 0, 1).OnComplete([&] { events.push_back("gone"); });
  Step(1, 0.1);
  DestroyImmediate(other);
  Step(3, 0.5);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence end"}));
}

TEST_F(TweenTest, TweenStartedInACallbackBeginsNextFrame) {
  auto* group = NewGroup("G");
  Tween::Fade(*group, 0.5f, 0.1).SetEase(Ease::Linear).OnComplete([&] {
    Tween::Fade(*group, 0, 1).SetEase(Ease::Linear);
  });
  Step(1, 0.1);
  EXPECT_EQ(group->Alpha(), 0.5f);
  Step(1, 0.5);
  EXPECT_NEAR(group->Alpha(), 0.25, 1e-6);
}

}  // namespace
