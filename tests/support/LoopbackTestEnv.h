// The scope of tests whose clients talk to the loopback backend (TestHttpServer): a runtime
// on the virtual clock with its own persistent data folder, direct connections (no proxy),
// stderr muted and every log line captured, and frame pumps that wait for loopback I/O in
// real time while timers (the sender's retry waits) only move when the test steps virtual
// time.
//
//   TestSupport::LoopbackTestEnv env;            // fresh folder, removed at the end
//   auto task = client->GetProfileAsync();
//   env.Complete(task);                           // I/O, then virtual seconds until done
//   EXPECT_EQ(TestSupport::FaultText(task), "");
//
// Pass a folder to reuse one across runs (it is kept). Header-only: test_support links only
// the engine, and this needs the HTTP layer of the suite that includes it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/core/Task.h"
#include "framework/http/HttpClient.h"
#include "support/LogCapture.h"

namespace TestSupport {

// A new empty folder under the system's temporary folder.
inline std::filesystem::path NewTempFolder(const std::string& prefix = "quintar-test") {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder from " + pattern);
  return pattern;
}

// The text of a faulted task's exception ("" when it did not fault).
template <class TaskT>
std::string FaultText(const TaskT& task) {
  try {
    task.GetResult();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A started client call, whatever its result type: whether it completed, its fault text and a
// check of its result (for tables of calls).
struct Started {
  std::function<bool()> completed;
  std::function<std::string()> fault;
  std::function<void()> checkResult;
};

template <class T>
Started Watch(Vornek::Framework::Async::Task<T> task, std::function<void(const T&)> check) {
  return {[task] { return task.IsCompleted(); }, [task] { return FaultText(task); },
          [task, check] { check(task.GetResult()); }};
}
inline Started Watch(Vornek::Framework::Async::Task<void> task) {
  return {[task] { return task.IsCompleted(); }, [task] { return FaultText(task); }, [] {}};
}

class LoopbackTestEnv {
 public:
  static constexpr const char* kAppVersion = "1.4.2";

  // `startUtc`: the app's UTC time at start (suites whose dates must not meet a period's end
  // or a minute's turn); empty: the machine's.
  explicit LoopbackTestEnv(std::filesystem::path folder = {},
                           std::optional<std::chrono::system_clock::time_point> startUtc = {})
      : _folder(std::move(folder)), runtime(Options(_folder, startUtc)) {}
  LoopbackTestEnv(const LoopbackTestEnv&) = delete;
  LoopbackTestEnv& operator=(const LoopbackTestEnv&) = delete;

  // Frames of zero time until `done` holds (real-time bound: loopback I/O only).
  template <class Pred>
  bool PumpUntil(Pred done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runtime.StepFrame(0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Until no exchange is on its way back to the main thread, then one frame; then, one
  // virtual second at a time, `virtualSeconds` more of the same (the sender retries 3
  // times, 5 s apart: 12 s lets every started exchange run out).
  void Settle(int virtualSeconds = 0) {
    for (int second = 0;; ++second) {
      ASSERT_TRUE(PumpUntil(NothingInFlight)) << "an exchange did not finish";
      runtime.StepFrame(0);
      if (second >= virtualSeconds) return;
      runtime.StepFrame(1.0);
    }
  }
  // Settles, then advances virtual time one second at a time until the task completes;
  // returns the virtual seconds it took (the retry waits).
  template <class TaskT>
  double Complete(const TaskT& task, double maxVirtualSeconds = 60) {
    double virtualSeconds = 0;
    for (;;) {
      Settle();
      if (task.IsCompleted() || virtualSeconds >= maxVirtualSeconds) return virtualSeconds;
      runtime.StepFrame(1.0);
      virtualSeconds += 1.0;
    }
  }

  std::vector<LogCapture::Line> Lines() const { return log.Lines(); }
  std::string AllText() const {
    std::string all;
    for (const auto& line : log.Lines()) all += line.text + "\n";
    return all;
  }
  size_t CountContaining(std::string_view part) const {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(part) != std::string::npos;
    return n;
  }

  const std::filesystem::path& folder() const { return _folder.path; }

 private:
  // Declared first, so the runtime is gone before the folder is removed.
  struct Folder {
    explicit Folder(std::filesystem::path given) : owned(given.empty()), path(owned ? NewTempFolder() : std::move(given)) {}
    ~Folder() {
      std::error_code ec;
      if (owned) std::filesystem::remove_all(path, ec);
    }
    bool owned;
    std::filesystem::path path;
  };
  // Quiet and direct before the runtime starts, loud again after it has stopped.
  struct Quiet {
    Quiet() {
      Vornek::Framework::Networking::HttpClientOptions::Defaults().useProxy = false;
      Engine::Log::SetStderrEnabled(false);
    }
    ~Quiet() { Engine::Log::SetStderrEnabled(true); }
  };

  static Engine::RuntimeOptions Options(const Folder& folder,
                                        std::optional<std::chrono::system_clock::time_point> startUtc) {
    Engine::RuntimeOptions options;
    options.startUtc = startUtc;
    options.persistentDataPath = folder.path;
    options.version = kAppVersion;
    return options;
  }
  static bool NothingInFlight() { return Vornek::Framework::Networking::HttpClient::InFlightCount() == 0; }

  Folder _folder;
  Quiet _quiet;

 public:
  LogCapture log;
  Engine::Runtime runtime;
};

}  // namespace TestSupport
