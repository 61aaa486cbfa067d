// Internals of the tween layer: one running tween (a tweener of one value, or a sequence
// of tweens), its clock (delay, loops) and the per-runtime list the frame loop advances.
// Reached through Engine::Tween::TweenHandle; not for direct use.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <algorithm>
#include <vector>

#include "engine/Frame.h"
#include "engine/Object.h"
#include "engine/Timers.h"
#include "engine/geometry/Geometry.h"
#include "engine/tween/Ease.h"

namespace Engine::Tween {

enum class LoopType { Restart, Yoyo };

namespace detail {

void FireCallback(const std::function<void()>& fn, std::string_view what);
// Durations, delays and times given by callers: negative is 0; NaN or infinity is logged and 0
// (either would stall the clock or feed NaN to the setters).
double SecondsOrZero(double seconds, std::string_view what);

class TweenBase {
 public:
  virtual ~TweenBase() = default;

  // Settings
  double delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  TimeKind timeKind = TimeKind::Game;
  Engine::detail::ObjectId target;  // generation 0: no target
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State
  double elapsed = 0;  // delay included
  int completedLoops = 0;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool playing = true;
  bool nested = false;  // owned and driven by a sequence

  virtual double Duration() const = 0;  // one loop
  // Delay plus every loop; a tween that loops forever counts one loop.
  double FullDuration() const;
  bool TargetAlive() const;

  // Moves to `time` since the tween began (delay included), firing what it passes.
  void Goto(double time);
  // Jumps to the end (onComplete runs); a tween that loops forever ends its current loop.
  void Complete();
  void Kill();
  // Killed without any callback: its target is gone, and the callbacks may refer to it.
  void Drop();
  // Back to the start for a sequence's next loop; start values are kept.
  virtual void Rewind();

 protected:
  virtual void Startup() {}
  virtual void ApplyLoop(double localTime, int loopIndex) = 0;
};

template <class T>
T LerpValue(const T& a, const T& b, double t) {
  if constexpr (std::is_arithmetic_v<T>)
    return static_cast<T>(a + (b - a) * t);
  else
    return T::Lerp(a, b, t);
}

template <class T>
class Tweener final : public TweenBase {
 public:
  Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(SecondsOrZero(duration, "duration")) {}

  double Duration() const override { return duration_; }
  void SetFrom(T from) {
    from_ = from;
    hasFrom_ = true;
  }

 protected:
  void Startup() override {
    if (!TargetAlive()) return Drop();
    start_ = hasFrom_ ? from_ : getter_();
  }
  void ApplyLoop(double localTime, int loopIndex) override {
    if (!TargetAlive()) return Drop();
    double p = duration_ > 0 ? localTime / duration_ : 1.0;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) p = 1 - p;
    setter_(LerpValue(start_, end_, Evaluate(ease, p)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_{};
  T from_{};
  bool hasFrom_ = false;
  double duration_;
};

// A zero-length step that runs a callback each time a sequence passes it.
class CallbackStep final : public TweenBase {
 public:
  explicit CallbackStep(std::function<void()> fn) { onComplete = std::move(fn); }
  double Duration() const override { return 0; }

 protected:
  void ApplyLoop(double, int) override {}
};

class SequenceImpl final : public TweenBase {
 public:
  struct Child {
    double at;
    std::shared_ptr<TweenBase> tween;
  };

  double Duration() const override;
  void Add(double at, std::shared_ptr<TweenBase> tween);
  void PadTo(double end) { padEnd_ = std::max(padEnd_, end); }
  double LastAt() const { return lastAt_; }
  void KillChildren();
  // Whether `tween` is placed in this sequence, at any depth.
  bool Contains(const TweenBase* tween) const;
  void Rewind() override;

 protected:
  void ApplyLoop(double localTime, int loopIndex) override;

 private:
  std::vector<Child> children_;  // ordered by start time, then insertion
  double padEnd_ = 0;
  double lastAt_ = 0;
  int currentLoop_ = 0;
};

// The current runtime's running tweens, advanced in the frame's tweens phase.
class Manager {
 public:
  static constexpr FramePhase kHookPhase = FramePhase::Tweens;
  void OnFrame();

  void Add(std::shared_ptr<TweenBase> tween) { tweens_.push_back(std::move(tween)); }
  // Live top-level tweens (not killed, not nested).
  std::vector<std::shared_ptr<TweenBase>> Live() const;

 private:
  std::vector<std::shared_ptr<TweenBase>> tweens_;  // new ones are first advanced next pass
};

std::shared_ptr<Manager> CurrentManager();  // created on first use; null without a runtime
std::shared_ptr<Manager> ExistingManager();

}  // namespace detail
}  // namespace Engine::Tween
