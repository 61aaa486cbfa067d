// The engine and log scope of the HTTP tests: a runtime on the virtual clock, direct
// connections (no proxy), captured log lines, and frame pumps that wait for loopback I/O
// in real time while timers only advance when a test steps virtual time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/http/HttpClient.h"

namespace HttpTests {

struct LogLine {
  Engine::LogLevel level;
  std::string text;
};

class HttpTestEnv {
 public:
  HttpTestEnv() : runtime(Options()) {
    Vornek::Framework::Networking::HttpClientOptions::Defaults().useProxy = false;
    Engine::Log::SetStderrEnabled(false);
    _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
      std::lock_guard lock(_mutex);
      _lines.push_back({level, std::string(text)});
    });
  }
  ~HttpTestEnv() {
    Engine::Log::RemoveSink(_sink);
    Engine::Log::SetStderrEnabled(true);
  }

  std::vector<LogLine> Lines() {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  std::string AllText() {
    std::string all;
    for (auto& line : Lines()) all += line.text + "\n";
    return all;
  }
  size_t CountContaining(const std::string& part) {
    size_t n = 0;
    for (auto& line : Lines()) n += line.text.find(part) != std::string::npos;
    return n;
  }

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
  // Until no exchange is on its way back to the main thread.
  void Settle() {
    ASSERT_TRUE(PumpUntil([] { return Vornek::Framework::Networking::HttpClient::InFlightCount() == 0; }));
    runtime.StepFrame(0);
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

  Engine::Runtime runtime;

 private:
  static Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    options.persistentDataPath = std::filesystem::temp_directory_path() / "quintar_http_tests";
    options.version = "1.4.2";
    return options;
  }

  std::mutex _mutex;
  std::vector<LogLine> _lines;
  Engine::SinkId _sink = 0;
};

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

}  // namespace HttpTests
