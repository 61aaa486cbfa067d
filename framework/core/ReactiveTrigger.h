// ReactiveTrigger: an argument-less signal without replay. The read-only face lets a
// receiver subscribe for every notification; one-shot subscriptions and Notify belong
// to the owner. Using a disposed trigger is logged and does nothing (it may be reached
// from inside a disposal cascade, where a throw would cut the cascade short).
#pragma once

#include <functional>

#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace Vornek::Framework::Rx {

struct IReadOnlyReactiveTrigger {
  virtual ~IReadOnlyReactiveTrigger() = default;
  virtual ::Rx::DisposablePtr Subscribe(std::function<void()> action) = 0;
};

class ReactiveTrigger : public IReadOnlyReactiveTrigger, public ::Rx::IDisposable {
 public:
  ReactiveTrigger() = default;
  ReactiveTrigger(const ReactiveTrigger&) = delete;
  ReactiveTrigger& operator=(const ReactiveTrigger&) = delete;

  void Notify();
  ::Rx::DisposablePtr Subscribe(std::function<void()> action) override;
  ::Rx::DisposablePtr SubscribeOneShot(std::function<void()> action);
  // Drops the subscribers without calling them.
  void Dispose() override;
  bool IsDisposed() const { return _subject.IsDisposed(); }

 private:
  bool RejectDisposed(const char* operation) const;

  ::Rx::Subject<::Rx::Unit> _subject;
};

}  // namespace Vornek::Framework::Rx
