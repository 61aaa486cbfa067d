// Application state of the runtime: pause and focus events, data folder, settings;
// and the log's sinks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace App = Engine::Application;

class ApplicationTest : public EngineFixture {
 protected:
  // Two folder levels that the test asks the runtime to create, so a data path with a missing
  // parent is covered too.
  void ConfigureRuntime(Engine::RuntimeOptions& options) override {
    options.persistentDataPath = dataPath() / "nested" / "data";
    options.version = "2.3.4";
  }
};

TEST_F(ApplicationTest, PauseAndFocusNotifyOnChangeOnly) {
  std::vector<bool> pauses, focuses;
  // The id is the only way to take the listener off again; a lambda cannot be compared.
  auto pauseId = App::OnPause([&](bool p) { pauses.push_back(p); });
  App::OnFocus([&](bool f) { focuses.push_back(f); });
  runtime().SetPaused(true);
  // Repeating the current value raises no event. With the listener removed before the last call,
  // four calls leave just true and false in the list.
  runtime().SetPaused(true);
  EXPECT_TRUE(App::IsPaused());
  runtime().SetFocused(false);
  runtime().SetPaused(false);
  App::RemoveOnPause(pauseId);
  runtime().SetPaused(true);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(focuses, (std::vector<bool>{false}));
  EXPECT_FALSE(App::IsFocused());
}

TEST_F(ApplicationTest, EventsRaisedOffTheMainThreadArriveOnItNextFrame) {
  std::vector<bool> focuses;
  App::OnFocus([&](bool f) {
    EXPECT_TRUE(Engine::MainThreadDispatcher::IsMainThread());
    focuses.push_back(f);
  });
  // Joined before the check, so the empty list below means that the event was held back for the
  // main thread, not that the other thread was slow.
  std::thread([this] { runtime().SetFocused(false); }).join();
  EXPECT_TRUE(focuses.empty());
  // The held event is delivered by this frame, on the main thread, as the listener itself checks.
  Step();
  EXPECT_EQ(focuses, (std::vector<bool>{false}));
}

TEST_F(ApplicationTest, DataFolderIsCreatedAndSettingsAreKept) {
  EXPECT_EQ(App::PersistentDataPath(), dataPath() / "nested" / "data");
  EXPECT_TRUE(std::filesystem::is_directory(App::PersistentDataPath()));
  // The machine's own platform, as a desktop player reports it, unless told otherwise.
  EXPECT_EQ(App::Platform(), App::MachinePlatform());
#ifdef __linux__
  // Pins the actual name on one platform; the comparison above would also pass if both calls
  // shared a wrong answer.
  EXPECT_EQ(App::Platform(), "linux");
#endif
  EXPECT_EQ(App::Version(), "2.3.4");
  // An explicit setting wins over the machine's own platform from then on.
  App::SetPlatform("ios");
  EXPECT_EQ(App::Platform(), "ios");
}

TEST_F(ApplicationTest, DeepLinkActivationsReachTheListenersUntilRemoved) {
  std::vector<std::string> links;
  auto id = App::OnDeepLinkActivated([&](const std::string& url) { links.push_back(url); });
  App::ActivateDeepLink("quintar://open?screen=main");
  App::RemoveOnDeepLinkActivated(id);
  App::ActivateDeepLink("quintar://after");
  EXPECT_EQ(links, (std::vector<std::string>{"quintar://open?screen=main"}));
}

TEST_F(ApplicationTest, UtcNowMovesWithTheRuntimeClock) {
  const auto before = Engine::Time::UtcNow();
  // One frame of 2.5 seconds. The test takes almost no real time, so a difference of exactly 2500
  // ms can only come from the virtual clock.
  Step(1, 2.5);
  const auto after = Engine::Time::UtcNow();
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(after - before).count(), 2500);
  // Near the wall clock: the runtime started moments ago (its virtual seconds are few).
  EXPECT_LT(std::chrono::abs(before - std::chrono::system_clock::now()), std::chrono::minutes(1));
}

TEST(LogTest, SinksReceiveLinesFromAnyThreadUntilRemoved) {
  // Keeps the 400 lines out of the test output. It is a global switch, so it is turned back on at
  // the end for later tests.
  Engine::Log::SetStderrEnabled(false);
  {
    // The capture listens only within this block; the write after it checks that a removed sink is
    // left alone.
    LogCapture log;
    std::vector<std::thread> writers;
    // Four threads writing 100 lines each: the count of 400 below shows that no line is lost or
    // doubled when writes overlap.
    for (int t = 0; t < 4; ++t)
      writers.emplace_back([] {
        for (int i = 0; i < 100; ++i) Engine::Log::Write(Engine::LogLevel::Warning, "line");
      });
    // All writers must be done before counting, or the number would depend on timing.
    for (auto& w : writers) w.join();
    Engine::Log::Write(Engine::LogLevel::Error, "the end");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 400u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the end"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "the end"));
  }
  Engine::Log::Write(Engine::LogLevel::Info, "after the capture is gone");  // must not reach it
  Engine::Log::SetStderrEnabled(true);
}

}  // namespace
