#include "framework/core/ReactiveTrigger.h"

#include <string>

#include "framework/core/Debug.h"

namespace Vornek::Framework::Rx {

bool ReactiveTrigger::RejectDisposed(const char* operation) const {
  if (!_subject.IsDisposed()) return false;
  Debug::LogError(std::string("ReactiveTrigger: ") + operation + " on a disposed trigger is ignored");
  return true;
}

void ReactiveTrigger::Notify() {
  if (RejectDisposed("Notify")) return;
  _subject.OnNext(::Rx::Unit{});
}

::Rx::DisposablePtr ReactiveTrigger::Subscribe(std::function<void()> action) {
  if (RejectDisposed("Subscribe")) return ::Rx::Disposable::Empty();
  if (!action) return ::Rx::Disposable::Empty();
  return _subject.Subscribe([action = std::move(action)](const ::Rx::Unit&) { action(); });
}

::Rx::DisposablePtr ReactiveTrigger::SubscribeOneShot(std::function<void()> action) {
  if (RejectDisposed("SubscribeOneShot")) return ::Rx::Disposable::Empty();
  if (!action) return ::Rx::Disposable::Empty();
  return _subject.Take(1)->Subscribe([action = std::move(action)](const ::Rx::Unit&) { action(); });
}

void ReactiveTrigger::Dispose() { _subject.Dispose(); }

}  // namespace Vornek::Framework::Rx
