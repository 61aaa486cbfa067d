#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "framework/json/JsonConverter.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Serialization;

namespace AsyncSample {
struct Item {
  uint32_t count = 0;
};
QUINTAR_JSON_RECORD(Item, count)
}  // namespace AsyncSample

namespace {

class JsonAsyncTest : public EngineFixture {
 protected:
  template <class T>
  void WaitFor(const Async::Task<T>& task) {
    for (int i = 0; i < 500 && !task.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    ASSERT_TRUE(task.IsCompleted());
  }
};

TEST_F(JsonAsyncTest, DeserializesOnAWorkerWithResultOrError) {
  auto ok = JsonConverter::DeserializeFromJsonAsync<AsyncSample::Item>(R"({"count":"7"})",
                                                                       JsonSettings::DefaultSettings());
  WaitFor(ok);
  EXPECT_EQ(ok.GetResult().count, 7u);

  auto bad = JsonConverter::DeserializeFromJsonAsync<AsyncSample::Item>(R"({"count":-7})",
                                                                        JsonSettings::DefaultSettings());
  WaitFor(bad);
  EXPECT_TRUE(bad.IsFaulted());
  EXPECT_THROW(bad.GetResult(), JsonSerializationException);
}

size_t ThreadCount() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// Reads belong to the runtime: its shutdown waits for the one running and drops the rest,
// so no thread of ours is left behind.
TEST_F(JsonAsyncTest, ShutdownLeavesNoReadingThreadBehind) {
  std::string big = "[";
  for (int i = 0; i < 50000; ++i) big += (i ? ",{\"count\":" : "{\"count\":") + std::to_string(i) + "}";
  big += "]";
  // ThreadSanitizer starts a helper thread of its own with the process's first thread: let
  // that happen before counting.
  std::thread([] {}).join();
  const size_t before = ThreadCount();
  std::vector<Async::Task<std::vector<AsyncSample::Item>>> reads;
  for (int i = 0; i < 3; ++i)
    reads.push_back(
        JsonConverter::DeserializeFromJsonAsync<std::vector<AsyncSample::Item>>(big, JsonSettings::DefaultSettings()));
  ShutDown();
  EXPECT_LE(ThreadCount(), before);
}

}  // namespace
