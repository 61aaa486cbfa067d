// An engine operation that finishes in a later frame (scene load or unload; later web
// requests and asset loads): a done flag, a progress value and a completion event on the
// main thread. A listener added after completion is called at once. An operation the
// runtime drops at shutdown is abandoned instead: it never completes, and whoever waits
// for it hears that and lets go of its waiting code (nothing would ever resume it).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/CallbackList.h"

namespace Engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // Empty unless the operation failed (unknown scene, builder threw, ...).
  const std::string& Error() const { return error_; }

  ListenerId AddCompletedListener(std::function<void(AsyncOperation&)> listener);
  void RemoveCompletedListener(ListenerId id);

  bool IsAbandoned() const { return abandoned_; }
  // Called at once (and 0 returned) when the operation is already abandoned.
  ListenerId AddAbandonedListener(std::function<void()> listener);
  void RemoveAbandonedListener(ListenerId id);

  // For the code that runs the operation, on the main thread.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete(std::string error = {});
  // It will never complete (the runtime is shutting down); nothing once done.
  void Abandon();

 private:
  bool done_ = false;
  bool abandoned_ = false;
  float progress_ = 0;
  std::string error_;
  CallbackList<AsyncOperation&> completed_{"async operation completed"};
  CallbackList<> abandonedListeners_{"async operation abandoned"};
};

}  // namespace Engine
