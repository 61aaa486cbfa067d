// Posting from other threads: runs on the main thread at the start of the next frame,
// in order; dropped and destroyed on the main thread at shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/Frame.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"

namespace {

namespace Dispatcher = Engine::MainThreadDispatcher;

class MainThreadDispatcherTest : public EngineFixture {};

TEST_F(MainThreadDispatcherTest, PostFromAWorkerRunsOnTheMainThreadNextFrame) {
  EXPECT_TRUE(Dispatcher::IsMainThread());
  std::vector<int> order;
  bool onMain = false;
  uint64_t frame = 0;
  std::thread worker([&] {
    EXPECT_FALSE(Dispatcher::IsMainThread());
    for (int i = 0; i < 100; ++i)
      Dispatcher::Post([&, i] {
        // The index is captured by value because the loop moves on before the callback runs. The
        // vector needs no lock, as it is filled only on the main thread.
        order.push_back(i);
        onMain = Dispatcher::IsMainThread();
        frame = Engine::Time::FrameCount();
      });
  });
  // Joining first proves that all 100 posts were made and that none of them ran before a frame
  // did.
  worker.join();
  EXPECT_TRUE(order.empty());
  Step();
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(frame, 1u);
}

TEST_F(MainThreadDispatcherTest, APostMadeWhileDrainingRunsNextFrame) {
  std::vector<uint64_t> frames;
  Dispatcher::Post([&] {
    frames.push_back(Engine::Time::FrameCount());
    Dispatcher::Post([&] { frames.push_back(Engine::Time::FrameCount()); });
  });
  // The outer callback runs in frame 1 and queues the inner one, which waits for frame 2. Draining
  // until the queue was empty would give {1, 1} and could go on forever with a callback that
  // reposts itself.
  Step(2);
  EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

// Records on which thread it was destroyed.
struct ThreadProbe {
  // Shared with the test, so the recorded id can still be read after the probe is gone.
  std::shared_ptr<std::thread::id> destroyedOn;
  ~ThreadProbe() { *destroyedOn = std::this_thread::get_id(); }
};

TEST_F(MainThreadDispatcherTest, ShutdownDropsPostsAndDestroysThemOnTheMainThread) {
  auto destroyedOn = std::make_shared<std::thread::id>();
  bool ran = false;
  std::thread worker([&] {
    auto probe = std::make_shared<ThreadProbe>(destroyedOn);
    // The worker's own reference ends with the thread, so after the join the queued callback keeps
    // the probe alive. Its destructor therefore runs wherever the queue is dropped.
    Dispatcher::Post([probe, &ran] { ran = true; });
  });
  worker.join();
  ShutDown();
  EXPECT_FALSE(ran);
  EXPECT_EQ(*destroyedOn, std::this_thread::get_id());
  // Without a runtime no thread counts as the main one, not even the thread that ran it.
  EXPECT_FALSE(Dispatcher::IsMainThread());

  bool late = false;
  Dispatcher::Post([&] { late = true; });  // no runtime: dropped
  EXPECT_FALSE(late);
}

TEST_F(MainThreadDispatcherTest, ConcurrentPostersLoseNothing) {
  std::atomic<int> posted{0};
  int ran = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        // A plain int is enough here because the callbacks run only inside Step on the main
        // thread. The other counter is atomic because four workers write it while the main thread
        // reads it.
        Dispatcher::Post([&] { ++ran; });
        // Counted after the post, so a reading of 2000 (4 workers times 500) means every callback
        // is already queued.
        ++posted;
      }
    });
  // Frames run while the workers post.
  while (posted < 2000) Step();
  for (auto& w : workers) w.join();
  // The last posts may have arrived after the loop's final frame had drained the queue, so one
  // more frame is needed before counting.
  Step();
  EXPECT_EQ(ran, 2000);
}

}  // namespace
