/*
 * Runs the clock of the tweens. Once a frame the manager adds the scaled or unscaled delta to the
 * elapsed time of each playing top-level tween and passes the sum to Goto, which works out the
 * loop, has ApplyLoop write the value and fires the callbacks in order. A sequence's ApplyLoop
 * calls Goto on its children with their share of the time, so nesting recurses. Callbacks may
 * kill, complete or add tweens on the way, so the flags are read again after them and dead tweens
 * are erased only after the pass.
 */
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RuntimeLocal.h"

namespace Engine::Tween::detail {
namespace {
// Skipping ahead beyond this many whole loops in one step (a huge frame) skips their callbacks.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

// Logs exceptions and goes on, so a throwing callback stops neither the callbacks after it nor the
// other tweens of the pass.
void FireCallback(const std::function<void()>& fn, std::string_view what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception, std::string("tween ") + std::string(what) + " callback threw: " + e.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, std::string("tween ") + std::string(what) + " callback threw");
  }
}

double SecondsOrZero(double seconds, std::string_view what) {
  if (!std::isfinite(seconds)) {
    Log::Write(LogLevel::Error, "Tween: refused " + std::string(what) + " " + std::to_string(seconds) + "; 0 is used");
    return 0;
  }
  return seconds > 0 ? seconds : 0;
}

double TweenBase::FullDuration() const {
  int n = loops < 0 ? 1 : std::max(loops, 1);
  // The delay counts once, not per loop: a 0.5 s delay and 3 loops of 2 s make 6.5.
  return delay + Duration() * n;
}

bool TweenBase::TargetAlive() const {
  if (target.generation == 0) return true;
  Object* o = Object::Resolve(target);
  if (!o) return false;
  if (auto* c = dynamic_cast<Component*>(o)) return !c->IsDestroyed();
  if (auto* g = dynamic_cast<GameObject*>(o)) return !g->IsDestroyed();
  return true;
}

void TweenBase::Goto(double time) {
  if (killed || completed) return;
  // A callback may kill or complete this tween (re-entering Goto): stop at once when it did.
  auto gone = [this] { return killed || completed; };
  elapsed = time;
  if (!started) {
    if (time < delay) return;
    // Rewind leaves this set, so a child of a looping sequence reads its start value and fires
    // onStart once.
    started = true;
    Startup();
    if (gone()) return;
    FireCallback(onStart, "start");
    if (gone()) return;
  }
  const double d = Duration();
  const double t = time - delay;
  if (t < 0) return;  // rewound by its sequence and inside its delay again: the start value stands
  // A zero-length tween cannot loop forever: it takes the finite branch and ends at once, which
  // also keeps d = 0 away from the division below.
  const bool forever = loops < 0 && d > 0;
  const int n = loops < 0 ? 1 : std::max(loops, 1);
  if (!forever && t >= d * n) {
    // Closes each passed loop at its exact end. With 3 loops of 1 s, a jump from 0.9 to 3.2 fires
    // step complete for two loops here and for the third below, but update only once.
    while (completedLoops < n - 1) {
      ApplyLoop(d, completedLoops);
      ++completedLoops;
      if (gone()) return;
      FireCallback(onStepComplete, "step complete");
      if (gone()) return;
    }
    ApplyLoop(d, n - 1);
    completedLoops = n;
    if (gone()) return;
    // Complete before the last callbacks, so one that calls Complete() does not recurse.
    completed = true;
    FireCallback(onUpdate, "update");
    if (killed) return;
    FireCallback(onStepComplete, "step complete");
    if (killed) return;
    FireCallback(onComplete, "complete");
    return;
  }
  const double loopD = std::floor(t / d);
  const int loopIndex = loopD > 1e9 ? 1000000000 : static_cast<int>(loopD);
  // A jump from loop 0 to loop 5000 sets 4999, so one loop end is played instead of 5000.
  if (loopIndex - completedLoops > kMaxLoopsPerStep) completedLoops = loopIndex - 1;
  while (completedLoops < loopIndex) {
    ApplyLoop(d, completedLoops);
    ++completedLoops;
    if (gone()) return;
    FireCallback(onStepComplete, "step complete");
    if (gone()) return;
  }
  ApplyLoop(t - loopIndex * d, loopIndex);
  if (gone()) return;
  FireCallback(onUpdate, "update");
}

void TweenBase::Complete() {
  if (killed || completed) return;
  if (!TargetAlive()) return Drop();
  if (loops >= 0 || Duration() <= 0) {
    Goto(std::max(FullDuration(), elapsed));
    return;
  }
  if (!started) Goto(delay);  // starts it
  if (killed || completed) return;
  // Ends the loop in progress, so a yoyo in an odd loop stops at its start value. Of the callbacks
  // only onComplete follows, without update or step complete.
  ApplyLoop(Duration(), completedLoops);
  if (killed) return;
  completed = true;
  FireCallback(onComplete, "complete");
}

void TweenBase::Kill() {
  if (killed) return;
  // Set before any callback, so a Kill from within onKill returns at once. Children are only
  // flagged: their own onKill does not run.
  killed = true;
  if (auto* seq = dynamic_cast<SequenceImpl*>(this)) seq->KillChildren();
  if (TargetAlive()) FireCallback(onKill, "kill");
}

void TweenBase::Drop() {
  if (killed) return;
  killed = true;
  if (auto* seq = dynamic_cast<SequenceImpl*>(this)) seq->KillChildren();
}

void TweenBase::Rewind() {
  if (started && !killed) ApplyLoop(0, 0);
  elapsed = 0;
  completedLoops = 0;
  completed = false;
}

// ---- sequence ----

double SequenceImpl::Duration() const {
  double end = padEnd_;
  for (auto& c : children_) end = std::max(end, c.at + c.tween->FullDuration());
  return end;
}

void SequenceImpl::Add(double at, std::shared_ptr<TweenBase> tween) {
  tween->nested = true;
  tween->playing = true;
  if (tween->loops < 0) tween->loops = 1;  // a nested tween cannot run forever
  lastAt_ = at;
  // upper_bound places a child after those with the same start, so equal times run in the order
  // they were added.
  auto pos = std::upper_bound(children_.begin(), children_.end(), at,
                              [](double value, const Child& c) { return value < c.at; });
  children_.insert(pos, Child{at, std::move(tween)});
}

void SequenceImpl::KillChildren() {
  for (auto& c : children_) c.tween->killed = true;
}

bool SequenceImpl::Contains(const TweenBase* tween) const {
  for (auto& c : children_) {
    if (c.tween.get() == tween) return true;
    if (auto* inner = dynamic_cast<const SequenceImpl*>(c.tween.get()); inner && inner->Contains(tween)) return true;
  }
  return false;
}

void SequenceImpl::Rewind() {
  // Backwards, so that when several children have animated one property the earliest one's start
  // value is written last and stands.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (!it->tween->killed) it->tween->Rewind();
  currentLoop_ = 0;
  TweenBase::elapsed = 0;
  completedLoops = 0;
  completed = false;
}

void SequenceImpl::ApplyLoop(double localTime, int loopIndex) {
  if (!TargetAlive()) return Drop();
  if (loopIndex != currentLoop_) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
      if (!it->tween->killed) it->tween->Rewind();
    currentLoop_ = loopIndex;
  }
  // By index: a child's callback may append to the sequence (it then joins the next loop).
  for (size_t i = 0; i < children_.size(); ++i) {
    // A copy, because a callback that adds a child may make children_ reallocate.
    auto child = children_[i];
    if (killed) return;
    if (child.tween->killed || localTime < child.at) continue;
    if (!child.tween->TargetAlive()) {
      child.tween->Drop();
      continue;
    }
    // Converts to the child's own time: a 2 s child placed at 1 gets 1.5 at local time 2.5. The
    // cap holds it at 2 however far the sequence runs on.
    child.tween->Goto(std::min(localTime - child.at, child.tween->FullDuration()));
  }
}

// ---- manager ----

void Manager::OnFrame() {
  const double gameDt = Time::DeltaTime();
  const double realDt = Time::UnscaledDeltaTime();
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];  // a copy: callbacks may add tweens and grow the list
    if (tween->killed || tween->nested || !tween->playing) continue;
    if (!tween->TargetAlive()) {
      tween->Drop();
      continue;
    }
    tween->Goto(tween->elapsed + (tween->timeKind == TimeKind::Real ? realDt : gameDt));
    // onKill thus follows onComplete, and the sweep below removes the tween in the same pass.
    if (tween->completed) tween->Kill();
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed || t->nested; });
}

std::vector<std::shared_ptr<TweenBase>> Manager::Live() const {
  std::vector<std::shared_ptr<TweenBase>> out;
  for (auto& t : tweens_)
    if (!t->killed && !t->nested) out.push_back(t);
  return out;
}

// Registering a tween goes through this one; queries and kills use ExistingManager, so that merely
// asking does not create a manager.
std::shared_ptr<Manager> CurrentManager() { return UI::detail::RuntimeLocal<Manager>(); }
std::shared_ptr<Manager> ExistingManager() { return UI::detail::RuntimeLocalIfExists<Manager>(); }

}  // namespace Engine::Tween::detail
