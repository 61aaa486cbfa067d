#include "rx/Disposable.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Rx {

namespace {

class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    // Move out first: the action may drop the last reference to this object.
    auto action = std::exchange(action_, nullptr);
    if (action) action();
  }

 private:
  std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
 public:
  void Dispose() override {}
};

// Disposes every item even when one throws; the first error goes on afterwards.
void DisposeAll(std::vector<DisposablePtr> items) {
  std::exception_ptr first;
  for (auto& item : items) {
    try {
      if (item) item->Dispose();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

namespace Disposable {

DisposablePtr Create(std::function<void()> onDispose) {
  return std::make_shared<ActionDisposable>(std::move(onDispose));
}

DisposablePtr Empty() {
  static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
  return empty;
}

}  // namespace Disposable

CompositeDisposable::~CompositeDisposable() {
  // A bag dropped without Dispose releases its items without disposing them: the
  // subscriptions live on until disposed or until their source is gone.
}

void CompositeDisposable::Add(DisposablePtr item) {
  if (!item) return;
  if (disposed_) {
    item->Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  DisposablePtr removed = std::move(*it);
  items_.erase(it);
  removed->Dispose();
  return true;
}

void CompositeDisposable::Clear() { DisposeAll(std::exchange(items_, {})); }

void CompositeDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  DisposeAll(std::exchange(items_, {}));
}

void SerialDisposable::SetDisposable(DisposablePtr item) {
  if (disposed_) {
    if (item) item->Dispose();
    return;
  }
  DisposablePtr previous = std::exchange(current_, std::move(item));
  if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (DisposablePtr previous = std::exchange(current_, nullptr)) previous->Dispose();
}

void SingleAssignmentDisposable::SetDisposable(DisposablePtr item) {
  if (current_) throw std::logic_error("SingleAssignmentDisposable: disposable already set");
  if (disposed_) {
    if (item) item->Dispose();
    return;
  }
  current_ = std::move(item);
}

void SingleAssignmentDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (DisposablePtr item = std::exchange(current_, nullptr)) item->Dispose();
}

}  // namespace Rx
