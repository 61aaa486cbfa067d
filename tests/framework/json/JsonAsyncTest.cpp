#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

}  // namespace
