// Engine::Tween: values animated over time by the frame loop's tweens phase. Create one
// with Tween::To (any float, double, Vector2/3 or Color through a getter and a setter) or
// a shortcut of Tweens.h, then configure it through the returned handle:
//   Tween::Fade(group, 0, 0.225).SetDelay(0.4).SetUnscaled().OnComplete([..] { .. });
// A tween starts on the next tweens phase, reads its start value when its delay is over,
// and is killed when it completes. A tween with a target dies with it, silently (no
// callbacks: they may refer to the target). Handles are weak: on a finished tween every
// call is a no-op. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/Timers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenCore.h"

namespace Engine::Tween {

class TweenHandle;
namespace detail {
std::shared_ptr<TweenBase> Unwrap(const TweenHandle& handle);
}

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenBase> tween) : tween_(std::move(tween)) {}

  // Not finished and not killed.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  double Elapsed() const;   // delay included
  double Duration() const;  // one loop, delay excluded

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(double seconds);
  // loops < 0: forever (inside a sequence: once). Yoyo plays every other loop backwards; a
  // sequence always restarts.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetUpdate(TimeKind kind);
  // Unscaled time: runs while the time scale is 0 (overlays, pause screens).
  TweenHandle& SetUnscaled(bool unscaled = true) { return SetUpdate(unscaled ? TimeKind::Real : TimeKind::Game); }
  // The tween dies with this object (a component or a game object) and Kill(target) finds it.
  TweenHandle& SetTarget(const Object* target);
  TweenHandle& OnStart(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnStepComplete(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& OnKill(std::function<void()> fn);

  void Pause();
  void Play();
  // complete: jump to the end first (onComplete runs), then kill.
  void Kill(bool complete = false);
  void Complete();

  explicit operator bool() const { return IsActive(); }

 protected:
  friend std::shared_ptr<detail::TweenBase> detail::Unwrap(const TweenHandle& handle);
  std::shared_ptr<detail::TweenBase> Lock() const { return tween_.lock(); }
  TweenHandle& SetCallback(std::function<void()> detail::TweenBase::*slot, std::function<void()> fn);
  std::weak_ptr<detail::TweenBase> tween_;
};

// Tweens placed on one timeline. Append places after everything so far, Join at the
// start of the last placed one, Insert at a time; intervals and callbacks likewise. A tween
// placed in a sequence is driven by it and can no longer be controlled on its own.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenBase> tween) : TweenHandle(std::move(tween)) {}

  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(double atSeconds, const TweenHandle& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(double atSeconds, std::function<void()> fn);

 private:
  friend class TweenHandle;
  std::shared_ptr<detail::SequenceImpl> Impl() const;
  bool Adopt(const TweenHandle& tween, std::shared_ptr<detail::TweenBase>& out) const;
};

namespace detail {
TweenHandle Register(std::shared_ptr<TweenBase> tween);
}  // namespace detail

// Animates from the getter's value (read when the delay is over) to `end`.
template <class T>
TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, T end, double duration) {
  return detail::Register(
      std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), end, duration));
}
// Animates `from` to `to`, handing each value to `setter` (no getter needed).
template <class T>
TweenHandle Value(T from, T to, double duration, std::function<void(T)> setter) {
  auto tweener = std::make_shared<detail::Tweener<T>>([from] { return from; }, std::move(setter), to, duration);
  return detail::Register(std::move(tweener));
}

Sequence NewSequence();

// Per target (the object given to SetTarget; shortcuts target what they animate), over
// top-level tweens: a tween inside a sequence goes with its sequence. complete: each is
// first completed (onComplete runs). Returns how many were killed.
int Kill(const Object* target, bool complete = false);
int Complete(const Object* target);
bool IsTweening(const Object* target);
int KillAll(bool complete = false);
int ActiveCount();

}  // namespace Engine::Tween
