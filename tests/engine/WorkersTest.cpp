// The runtime's worker: jobs run off the main thread in order, and the runtime's shutdown
// waits for the running one and drops the rest on the main thread (what a job holds may
// own coroutine frames).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "support/EngineFixture.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Workers.h"

namespace {

class WorkersTest : public EngineFixture {};

// Records the thread that destroys it.
struct Probe {
  Probe(std::thread::id* where, std::atomic<bool>* gone) : where_(where), gone_(gone) {}
  ~Probe() {
    *where_ = std::this_thread::get_id();
    *gone_ = true;
  }
  std::thread::id* where_;
  std::atomic<bool>* gone_;
};

TEST_F(WorkersTest, JobsRunOffTheMainThreadAndHandTheirResultBack) {
  std::atomic<bool> ranOnMain{true};
  int delivered = 0;
  Engine::Workers::Run([&] {
    ranOnMain = Engine::MainThreadDispatcher::IsMainThread();
    Engine::MainThreadDispatcher::Post([&] { ++delivered; });
  });
  for (int i = 0; i < 500 && delivered == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
  }
  EXPECT_EQ(delivered, 1);
  EXPECT_FALSE(ranOnMain);
}

TEST_F(WorkersTest, ShutdownWaitsForTheRunningJobAndDropsTheRestOnTheMainThread) {
  std::atomic<bool> started{false}, release{false}, finished{false};
  Engine::Workers::Run([&] {
    started = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    finished = true;
  });
  std::thread::id droppedOn;
  std::atomic<bool> dropped{false};
  bool queuedRan = false;
  auto probe = std::make_shared<Probe>(&droppedOn, &dropped);
  Engine::Workers::Run([probe, &queuedRan] { queuedRan = true; });
  probe.reset();
  while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The running job ends only once the shutdown has dropped the queued one.
  std::thread releaser([&] {
    while (!dropped) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    release = true;
  });
  ShutDown();
  releaser.join();
  EXPECT_TRUE(finished) << "the running job was waited for";
  EXPECT_FALSE(queuedRan);
  EXPECT_EQ(droppedOn, std::this_thread::get_id());
}

}  // namespace
