/*
 * Hands jobs to the current runtime's worker thread, or runs them in place without a runtime. Run
 * and Loop share a queue guarded by the mutex, and Stop ends both.
 */
#include "engine/Workers.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/detail/WorkerThread.h"
#include "engine/detail/World.h"

namespace Engine {

namespace Workers {

void Run(std::function<void()> job) {
  if (!job) return;
  if (auto* runtime = Runtime::Current()) {
    runtime->Workers().Run(std::move(job));
    return;
  }
  job();
}

}  // namespace Workers

namespace detail {

void WorkerThread::Run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      Log::Write(LogLevel::Error, "Workers::Run after the runtime's shutdown: the job is dropped");
      return;
    }
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread(&WorkerThread::Loop, this);
  }
  wake_.notify_one();
}

void WorkerThread::Stop() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Swapped out under the lock but destroyed after it, so a captured object's destructor that
    // calls Run cannot deadlock on the mutex.
    dropped.swap(jobs_);
  }
  dropped.clear();  // here, on the stopping thread, before waiting for the running job
  wake_.notify_one();
  // Not joinable when no job ever started the thread, or on a second Stop, such as the
  // destructor's.
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // An empty queue here means stopping.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (...) {
      LogCurrentException("worker job");
    }
    job = nullptr;  // before the next wait: what it captured goes now
  }
}

}  // namespace detail
}  // namespace Engine
