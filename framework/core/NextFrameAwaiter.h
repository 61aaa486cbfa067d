// Awaiting a NextFrameAwaiter always suspends and resumes in a later frame on the main
// thread, even when awaited on the main thread:
//   NextFrameAwaiter nextFrame;
//   co_await nextFrame;
#pragma once

#include "framework/core/Continuation.h"

namespace Vornek::Framework::Async {

class NextFrameAwaiter {
 public:
  bool IsCompleted() const { return _isCompleted; }
  void GetResult() const {}
  // Marks this copy complete and posts the continuation to the main-thread queue.
  void OnCompleted(Continuation continuation);

 private:
  bool _isCompleted = false;
};

}  // namespace Vornek::Framework::Async
