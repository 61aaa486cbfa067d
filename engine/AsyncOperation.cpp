#include "engine/AsyncOperation.h"

namespace Engine {

ListenerId AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
  if (done_) {
    // Late listeners are called at once, as the operation will not complete again.
    auto self = weak_from_this().lock();  // pins the operation if it is shared
    try {
      listener(*this);
    } catch (...) {
      detail::LogCallbackException("async operation completed");
    }
    return 0;
  }
  return completed_.Add(std::move(listener));
}

void AsyncOperation::RemoveCompletedListener(ListenerId id) { completed_.Remove(id); }

void AsyncOperation::Complete(std::string error) {
  if (done_ || abandoned_) return;
  done_ = true;
  progress_ = 1;
  error_ = std::move(error);
  auto self = weak_from_this().lock();  // a listener may drop the last outside reference
  completed_.Notify(*this);
  completed_.Clear();
}

ListenerId AsyncOperation::AddAbandonedListener(std::function<void()> listener) {
  if (abandoned_) {
    try {
      listener();
    } catch (...) {
      detail::LogCallbackException("async operation abandoned");
    }
    return 0;
  }
  if (done_) return 0;  // it will never be abandoned
  return abandonedListeners_.Add(std::move(listener));
}

void AsyncOperation::RemoveAbandonedListener(ListenerId id) { abandonedListeners_.Remove(id); }

void AsyncOperation::Abandon() {
  if (done_ || abandoned_) return;
  abandoned_ = true;
  auto self = weak_from_this().lock();
  completed_.Clear();
  abandonedListeners_.Notify();
  abandonedListeners_.Clear();
}

}  // namespace Engine
