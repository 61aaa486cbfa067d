/*
 * Implements the handles that configure, steer and group tweens, plus the operations on all tweens
 * of one target. The runtime's manager owns a tween until a sequence takes it over; a handle holds
 * a weak reference and locks it for each call. Sequence building works out a start time, lets
 * Adopt vet the tween and hands it to the SequenceImpl. The per-target functions walk a snapshot
 * of the live tweens, because completing or killing one runs callbacks that may change the list.
 */
#include "engine/tween/Tween.h"

#include "engine/Log.h"

namespace Engine::Tween {

namespace detail {

// The manager's list is what keeps the tween alive. Without a manager the tween is freed once the
// caller's pointer goes, and the empty handle turns later setters into no-ops.
TweenHandle Register(std::shared_ptr<TweenBase> tween) {
  auto manager = CurrentManager();
  if (!manager) {
    Log::Write(LogLevel::Error, "Tween: no engine runtime; the tween is not started");
    return {};
  }
  manager->Add(tween);
  return TweenHandle(tween);
}

std::shared_ptr<TweenBase> Unwrap(const TweenHandle& handle) { return handle.Lock(); }

}  // namespace detail

// ---- handle ----

TweenHandle& TweenHandle::SetCallback(std::function<void()> detail::TweenBase::*slot, std::function<void()> fn) {
  if (auto t = Lock()) (*t).*slot = std::move(fn);
  return *this;
}

bool TweenHandle::IsActive() const {
  auto t = Lock();
  return t && !t->killed && !t->completed;
}

bool TweenHandle::IsPlaying() const {
  auto t = Lock();
  return t && !t->killed && !t->completed && t->playing;
}

bool TweenHandle::IsComplete() const {
  auto t = Lock();
  return t && t->completed;
}

double TweenHandle::Elapsed() const {
  auto t = Lock();
  return t ? t->elapsed : 0;
}

double TweenHandle::Duration() const {
  auto t = Lock();
  return t ? t->Duration() : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto t = Lock()) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(double seconds) {
  if (auto t = Lock()) t->delay = detail::SecondsOrZero(seconds, "delay");
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto t = Lock()) {
    // Zero counts as one run. SequenceImpl::Add cuts endless loops when a tween is placed; the
    // next line covers loops set after that.
    t->loops = loops == 0 ? 1 : loops;
    if (t->nested && t->loops < 0) t->loops = 1;
    t->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(TimeKind kind) {
  if (auto t = Lock()) t->timeKind = kind;
  return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
  // Keeps the id rather than the pointer, so a destroyed target is noticed instead of
  // dereferenced. Null gives generation 0, which TargetAlive reads as having no target.
  if (auto t = Lock()) t->target = target ? target->Id() : Engine::detail::ObjectId{};
  return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) { return SetCallback(&detail::TweenBase::onStart, std::move(fn)); }
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) { return SetCallback(&detail::TweenBase::onUpdate, std::move(fn)); }
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) { return SetCallback(&detail::TweenBase::onStepComplete, std::move(fn)); }
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) { return SetCallback(&detail::TweenBase::onComplete, std::move(fn)); }
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) { return SetCallback(&detail::TweenBase::onKill, std::move(fn)); }

void TweenHandle::Pause() {
  // Only stops the manager from advancing elapsed, so Play goes on from the same point. A nested
  // tween gets its time from the sequence and has no clock of its own to stop.
  if (auto t = Lock(); t && !t->nested) t->playing = false;
}
void TweenHandle::Play() {
  if (auto t = Lock(); t && !t->nested) t->playing = true;
}

void TweenHandle::Kill(bool complete) {
  auto t = Lock();
  if (!t || t->nested || t->killed) return;
  if (complete && t->completed) return;  // finishing now (a callback of its last step): its end runs, then it dies
  if (complete) t->Complete();
  t->Kill();
}

void TweenHandle::Complete() {
  auto t = Lock();
  if (!t || t->nested || t->killed || t->completed) return;  // completed: already finishing
  t->Complete();
  // Not completed if Complete dropped the tween for a dead target or a callback killed it on the
  // way.
  if (t->completed) t->Kill();
}

// ---- sequence ----

std::shared_ptr<detail::SequenceImpl> Sequence::Impl() const {
  // Null for a killed or completed sequence, which can no longer be extended. The cast is
  // unchecked: a Sequence must wrap a SequenceImpl, as NewSequence makes it.
  auto t = Lock();
  if (!t || t->killed || t->completed) return nullptr;
  return std::static_pointer_cast<detail::SequenceImpl>(t);
}

// Fills `out` even when it refuses, so callers may use it only on true. A nested tween is refused
// because two timelines would then set one clock.
bool Sequence::Adopt(const TweenHandle& tween, std::shared_ptr<detail::TweenBase>& out) const {
  out = detail::Unwrap(tween);
  auto self = Lock();
  if (!out || out->killed || out->nested || out->completed || out == self) {
    if (out && out->nested) Log::Write(LogLevel::Warning, "Tween: a tween can be placed in one sequence only");
    return false;
  }
  // A sequence holding this one cannot go inside it: the timeline would contain itself.
  if (auto* inner = dynamic_cast<const detail::SequenceImpl*>(out.get()); inner && inner->Contains(self.get())) {
    Log::Write(LogLevel::Warning, "Tween: a sequence cannot be placed inside itself");
    return false;
  }
  return true;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  std::shared_ptr<detail::TweenBase> t;
  // Duration includes the delays and loops of what is already placed: after a 0.3 s tween with a
  // 0.1 s delay the next starts at 0.4. The time is fixed here, so lengthening an earlier child
  // later does not push this one back.
  if (auto s = Impl(); s && Adopt(tween, t)) s->Add(s->Duration(), std::move(t));
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  std::shared_ptr<detail::TweenBase> t;
  // LastAt follows tweens and callbacks but not intervals: Append a 1 s tween to an empty
  // sequence, AppendInterval(0.5), and Join still starts at 0, beside the tween.
  if (auto s = Impl(); s && Adopt(tween, t)) s->Add(s->LastAt(), std::move(t));
  return *this;
}

Sequence& Sequence::Insert(double atSeconds, const TweenHandle& tween) {
  std::shared_ptr<detail::TweenBase> t;
  if (auto s = Impl(); s && Adopt(tween, t)) s->Add(detail::SecondsOrZero(atSeconds, "insert time"), std::move(t));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (auto s = Impl()) s->PadTo(s->Duration() + detail::SecondsOrZero(seconds, "interval"));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = Impl()) s->Add(s->Duration(), std::make_shared<detail::CallbackStep>(std::move(fn)));
  return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> fn) {
  if (auto s = Impl()) s->Add(detail::SecondsOrZero(atSeconds, "insert time"), std::make_shared<detail::CallbackStep>(std::move(fn)));
  return *this;
}

Sequence NewSequence() {
  auto impl = std::make_shared<detail::SequenceImpl>();
  impl->ease = Ease::Linear;
  auto handle = detail::Register(impl);
  return Sequence(detail::Unwrap(handle));
}

// ---- per target ----

namespace {

template <class F>
int ForTarget(const Object* target, F f) {
  auto manager = detail::ExistingManager();
  if (!manager || !target) return 0;
  int n = 0;
  for (auto& t : manager->Live()) {
    // Tested again although Live has filtered: a callback of an earlier tween may have killed or
    // nested this one since the snapshot.
    if (t->target != target->Id() || t->killed || t->nested) continue;
    f(*t);
    ++n;
  }
  return n;
}

}  // namespace

int Kill(const Object* target, bool complete) {
  return ForTarget(target, [complete](detail::TweenBase& t) {
    if (complete) t.Complete();
    t.Kill();
  });
}

int Complete(const Object* target) {
  return ForTarget(target, [](detail::TweenBase& t) {
    t.Complete();
    if (t.completed) t.Kill();
  });
}

bool IsTweening(const Object* target) {
  return ForTarget(target, [](detail::TweenBase&) {}) > 0;
}

int KillAll(bool complete) {
  auto manager = detail::ExistingManager();
  if (!manager) return 0;
  int n = 0;
  for (auto& t : manager->Live()) {
    if (t->killed || t->nested) continue;
    if (complete) t->Complete();
    t->Kill();
    ++n;
  }
  return n;
}

int ActiveCount() {
  auto manager = detail::ExistingManager();
  if (!manager) return 0;
  int n = 0;
  // A sequence counts as one, and a tween running its final callbacks no longer counts.
  for (auto& t : manager->Live())
    if (!t->killed && !t->completed) ++n;
  return n;
}

}  // namespace Engine::Tween
