// Tweens as the frame loop advances them: scaled and unscaled time, delays, sequences,
// loops, eases, kill and complete per target, and tweens dying with their target.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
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

// Tests start tweens on new components, advance the frame loop with Step, whose second argument is
// the seconds each frame lasts, and then read the component's value. Callbacks push strings into
// the shared events list, so one comparison checks which callbacks ran, how often and in what
// order. Values in the middle of a tween are mostly compared with a tolerance, while end values
// are compared exactly because a finished tween must land on its target. Handles are kept where a
// test has to kill or complete a tween, or ask whether it is still active.
class TweenTest : public EngineFixture {
 protected:
  // A new group is expected at alpha 1, and the halfway values in the tests are worked out from
  // that. Only a raw pointer comes back, so it is good only as long as the object lives.
  CanvasGroup* NewGroup(const char* name) { return GameObject::Create(name).Get()->AddComponent<CanvasGroup>(); }
  // googletest builds a new fixture for each test, so the list starts empty. Callbacks capture it
  // by reference through the fixture.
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
  // 0.25 s at scale 2 is 0.5 s of tween time. The second spent at scale 0 added nothing, so the
  // fade is only now half done.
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
  // After the 0.5 s delay the move fills 0.5 to 1.5, the interval ends at 2.0 where the callback
  // stands, and the scale fills 2.0 to 3.0. Join starts the fade together with the scale, so it
  // fills 2.0 to 2.5.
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
  // A quarter of the way from 1.5 to 2 is 1.5 + 0.5 * 0.25 = 1.625. A start value read when the
  // sequence was built would be 1 and give 1.25.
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
  // The second pass runs from 0 back to 1, so a quarter of the way into it alpha is 0.25.
  Step(1, 0.75);  // 1.25: coming back
  EXPECT_NEAR(group->Alpha(), 0.25, 1e-6);
  // This reaches 2.25, past the two passes. The extra 0.25 s is dropped, and a yoyo with an even
  // number of passes ends on its start value.
  Step(1, 1.0);
  EXPECT_EQ(group->Alpha(), 1);
  // The last pass counts as a step too, so two loops give two calls.
  EXPECT_EQ(steps, 2);

  // A looping sequence replays its callbacks and restarts its tweens from their start values.
  auto& rect = RectTransform::Of(*GameObject::Create("R").Get());
  int calls = 0;
  auto sequence = Tween::NewSequence();
  sequence.Append(Tween::MoveAnchored(rect, {10, 0}, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
  sequence.SetLoops(3);
  // One pass lasts 1 s, so 1.5 s is one callback and half of the second move, which began again
  // from 0 and not from 10.
  Step(1, 1.5);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(rect.AnchoredPosition().x, 5, 1e-5);
  Step(1, 5.0);  // past the end in one frame: every pass still runs
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(rect.AnchoredPosition().x, 10);

  // Forever, until killed.
  auto forever = Tween::Fade(*group, 0, 1).SetLoops(-1);
  // Ten seconds of a 1 s fade, so a count of -1 has to survive many loop ends.
  Step(100, 0.1);
  EXPECT_TRUE(forever.IsActive());
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
  // Walking the enum by number needs Linear to come first, InOutFlash last and no gaps between
  // them. An ease added after InOutFlash would not be checked.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 0), 0);
    EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 1), 1);
  }
  struct Case {
    Ease ease;
    double t, expected;
  };
  // The expected values follow the usual easing formulas. InOutCubic at 0.75 is 1 - (2 - 1.5)^3 /
  // 2 = 0.9375, and InBounce at 0.5 is 1 minus OutBounce there, 1 - 0.765625. The InOutBack and
  // InOutElastic pairs at 0.25 and 0.75 each add up to 1, which checks that the two halves mirror
  // each other.
  for (auto c : {Case{Ease::Linear, 0.3, 0.3}, Case{Ease::InQuad, 0.5, 0.25}, Case{Ease::OutQuad, 0.5, 0.75},
                 Case{Ease::InOutQuad, 0.25, 0.125}, Case{Ease::InCubic, 0.5, 0.125}, Case{Ease::OutCubic, 0.5, 0.875},
                 Case{Ease::InOutCubic, 0.75, 0.9375}, Case{Ease::OutBack, 0.5, 1.0876975},
                 Case{Ease::InSine, 0.5, 0.2928932}, Case{Ease::InExpo, 0.5, 0.03125}, Case{Ease::OutBounce, 0.5, 0.765625},
                 Case{Ease::InBounce, 0.5, 0.234375}, Case{Ease::OutElastic, 0.25, 0.9116117},
                 Case{Ease::InOutBack, 0.25, -0.0996818}, Case{Ease::InOutBack, 0.75, 1.0996818},
                 Case{Ease::InOutElastic, 0.25, 0.0119694}, Case{Ease::InOutElastic, 0.75, 0.9880306}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Tween::Evaluate(c.ease, c.t), c.expected, 1e-6);
  }
  // Overshooting eases are not clamped by the tween: the value goes past its end.
  auto& rect = RectTransform::Of(*GameObject::Create("R").Get());
  Tween::MoveAnchored(rect, {100, 0}, 1).SetEase(Ease::OutBack);
  // OutBack at 0.5 gives 1.0876975, so x should stand near 108.8.
  Step(1, 0.5);
  EXPECT_GT(rect.AnchoredPosition().x, 100);
}

TEST_F(TweenTest, KillPerTargetWithOrWithoutCompleting) {
  auto* a = NewGroup("A");
  auto* b = NewGroup("B");
  Tween::Fade(*a, 0, 1).OnComplete([&] { events.push_back("a fade"); });
  // With a delay of 10 s this tween has not begun when the kill comes, yet it still counts for its
  // target and can be completed.
  Tween::Fade(*a, 0.5f, 1).SetDelay(10).OnComplete([&] { events.push_back("a delayed"); });
  Tween::Fade(*b, 0, 1).OnComplete([&] { events.push_back("b fade"); }).OnKill([&] { events.push_back("b killed"); });
  Step(1, 0.1);
  EXPECT_TRUE(Tween::IsTweening(a));

  // The return value counts the tweens ended for this target. The tween on b is left alone.
  EXPECT_EQ(Tween::Kill(a, /*complete=*/true), 2);
  EXPECT_EQ(a->Alpha(), 0.5f);  // completed in order: the delayed one ends last
  EXPECT_EQ(events, (std::vector<std::string>{"a fade", "a delayed"}));
  EXPECT_FALSE(Tween::IsTweening(a));

  float bAlpha = b->Alpha();
  // Without completing, the value stays where the last frame left it. OnKill runs and OnComplete
  // does not.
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
  // A tween made from a getter and a setter names no object by itself. SetTarget ties its life to
  // one, without which nothing would end it when the object is destroyed.
  auto lastOne = Tween::To<float>([] { return 0.0f; }, [&](float) { events.push_back("generic"); }, 1.0f, 1)
                     .SetTarget(object.Get());

  // A sequence outlives a nested tween whose target dies: its other steps go on.
  auto* survivor = NewGroup("Survivor");
  auto sequence = Tween::NewSequence();
  sequence.Append(Tween::Scale(rect, 2, 1)).Join(Tween::Fade(*survivor, 0, 1).SetEase(Ease::Linear));
  sequence.AppendCallback([&] { events.push_back("sequence end"); });

  Step(1, 0.1);
  // The first frame has already written updates. They are cleared so that anything in the list
  // afterwards was called after the destroy.
  events.clear();
  Destroy(object);  // deferred: the tweens stop at once, the memory goes at the end of the frame
  Step(1, 0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(lastOne.IsActive());
  // Total time is now 1.2 s, past the 1 s steps, so the surviving fade and the callback behind it
  // must both be done.
  Step(1, 1.0);
  EXPECT_EQ(survivor->Alpha(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence end"}));

  // Freed between frames, with the tween mid-way.
  auto other = GameObject::Create("Gone");
  auto* otherGroup = other->AddComponent<CanvasGroup>();
  Tween::Fade(*otherGroup, 0, 1).OnComplete([&] { events.push_back("gone"); });
  Step(1, 0.1);
  DestroyImmediate(other);
  // 1.5 s is longer than the fade, so a tween that outlived its group would have written to freed
  // memory or reported completion by now.
  Step(3, 0.5);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence end"}));
}

TEST_F(TweenTest, TweenStartedInACallbackBeginsNextFrame) {
  auto* group = NewGroup("G");
  Tween::Fade(*group, 0.5f, 0.1).SetEase(Ease::Linear).OnComplete([&] {
    // This starts while the frame is still advancing tweens. It gets no time from that frame, so
    // alpha reads exactly 0.5 after it.
    Tween::Fade(*group, 0, 1).SetEase(Ease::Linear);
  });
  Step(1, 0.1);
  EXPECT_EQ(group->Alpha(), 0.5f);
  Step(1, 0.5);
  // Half of the way from 0.5 to 0 is 0.25, which also shows that the start value was taken after
  // the first fade ended.
  EXPECT_NEAR(group->Alpha(), 0.25, 1e-6);
}

TEST_F(TweenTest, CallbacksThatKillOrCompleteTheirOwnTweenStopItThere) {
  auto* group = NewGroup("G");
  // Killed in the last update: no completion after the kill.
  Tween::TweenHandle killed = Tween::Fade(*group, 0, 1);
  // The lambda holds the handle by reference, so the variable must outlive the tween. Alpha is 0
  // only in the final update, which puts the kill between that update and the step and completion
  // callbacks.
  killed.OnUpdate([&] { if (group->Alpha() == 0) killed.Kill(); })
      .OnStepComplete([&] { events.push_back("step"); })
      .OnComplete([&] { events.push_back("complete"); })
      .OnKill([&] { events.push_back("kill"); });
  Step(1, 1.0);
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));

  // Completed from its own update (before the end, and again at the end): ends once.
  events.clear();
  Tween::TweenHandle completed = Tween::Fade(*group, 1, 1).SetEase(Ease::Linear).SetLoops(3);
  // The group stands at 0 after the killed fade, so this one has a real distance to cover.
  // Complete is called at 0.5 s, in the middle of the first of three loops.
  completed.OnUpdate([&] { completed.Complete(); })
      .OnStepComplete([&] { events.push_back("step"); })
      .OnComplete([&] { events.push_back("complete"); });
  Step(1, 0.5);
  EXPECT_EQ(group->Alpha(), 1);
  // Completing early still reports each of the three loops, then ends once, although the final
  // update calls Complete again.
  EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "step", "complete"}));
  EXPECT_FALSE(completed.IsActive());

  // One that kills every tween mid-pass, its own included: the later one is not advanced.
  events.clear();
  auto* other = NewGroup("Other");
  // KillAll runs while the string is being built, before push_back adds it. The other tween's
  // "kill" therefore comes first, and the count of 2 includes the tween whose callback this is.
  Tween::Fade(*group, 0, 0.1).OnComplete([&] { events.push_back("killer " + std::to_string(Tween::KillAll())); });
  Tween::Fade(*other, 0, 1).OnUpdate([&] { events.push_back("update"); }).OnKill([&] { events.push_back("kill"); });
  Step(1, 0.5);
  // The second tween was started later, so the pass had not reached it when it was killed. Its
  // alpha is untouched and no "update" appears.
  EXPECT_EQ(other->Alpha(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"kill", "killer 2"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, RefusesBadTimesAndSequencesInsideThemselves) {
  auto* group = NewGroup("G");
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  Tween::Fade(*group, 0, nan).SetDelay(std::numeric_limits<double>::infinity()).OnComplete([&] {
    events.push_back("done");
  });
  Step();
  EXPECT_EQ(group->Alpha(), 0);  // both taken as 0: done on the first step
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));

  auto outer = Tween::NewSequence();
  auto inner = Tween::NewSequence();
  inner.AppendInterval(0.5);
  outer.Append(inner).AppendCallback([&] { events.push_back("outer"); });
  inner.Append(outer);  // refused: would nest outer inside itself
  // Appending a sequence to itself is the shortest cycle and is refused as well. What remains is
  // the 0.5 s interval and the callback, so 1 s is enough to finish.
  outer.Append(outer);
  StepSeconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"done", "outer"}));
}

TEST_F(TweenTest, NestedDelayHoldsTheStartValueOnEveryLoop) {
  auto& rect = RectTransform::Of(*GameObject::Create("R").Get());
  auto sequence = Tween::NewSequence();
  // One loop lasts 1.5 s, made of the 0.5 s delay and the 1 s move.
  sequence.Append(Tween::MoveAnchored(rect, {10, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5))
      .Join(Tween::Fade(*NewGroup("G"), 0, 0).SetDelay(0.5));  // zero length with a delay
  sequence.SetLoops(2);
  // This lands exactly on the loop's edge, where the second loop's start value of 0 must show and
  // not the 10 the first one ended on.
  Step(1, 1.5);  // first loop over, second begins
  EXPECT_EQ(rect.AnchoredPosition().x, 0);
  Step(1, 0.25);  // inside the delay again
  EXPECT_EQ(rect.AnchoredPosition().x, 0);
  Step(1, 0.5);
  // 0.75 s into the second loop is 0.25 s past the delay, a quarter of the way to 10.
  EXPECT_NEAR(rect.AnchoredPosition().x, 2.5, 1e-5);
}

TEST_F(TweenTest, YoyoForeverAcrossAHugeFrameLandsOnTheRightLoop) {
  auto* group = NewGroup("G");
  int steps = 0;
  Tween::Fade(*group, 0, 1).SetEase(Ease::Linear).SetLoops(-1, Tween::LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  // 5001 whole loops have passed in a single frame, and the remaining 0.25 s of the way back from
  // 0 gives alpha 0.25.
  Step(1, 5001.25);  // odd loop: on the way back
  EXPECT_NEAR(group->Alpha(), 0.25, 1e-3);
  // The number of step callbacks for such a frame is left open, and at least one is required.
  EXPECT_GE(steps, 1);
  Step(1, 1.0);
  // 5002.25 is an even loop, fading out again, so alpha is 1 - 0.25.
  EXPECT_NEAR(group->Alpha(), 0.75, 1e-3);
}

TEST_F(TweenTest, ShutdownWithTweensRunningReleasesThemUncalled) {
  // Each callback holds its own copy of the pointer. A use count of 1 after shutdown means every
  // copy was destroyed, and a value of 0 means none was called.
  auto held = std::make_shared<int>(0);
  auto* group = NewGroup("G");
  auto handle = Tween::Fade(*group, 0, 1).OnComplete([held] { ++*held; }).OnKill([held] { ++*held; });
  auto sequence = Tween::NewSequence();
  sequence.Append(Tween::Fade(*NewGroup("H"), 0, 1)).AppendCallback([held] { ++*held; });
  Step();
  ShutDown();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(*held, 0);
  EXPECT_FALSE(handle.IsActive());
  handle.Kill(true);  // no runtime: every call is a no-op
  EXPECT_FALSE(Tween::Value<float>(0, 1, 1, [](float) {}).IsActive());
  EXPECT_EQ(Tween::KillAll(), 0);
}

}  // namespace
