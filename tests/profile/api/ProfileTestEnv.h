// The scope of the profile client and store tests: a runtime on the virtual clock with its
// own persistent data folder (removed afterwards unless kept for a restart), direct
// loopback connections, captured log lines, and frame pumps that wait for loopback I/O in
// real time while retry timers only move when a test steps virtual time.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "framework/http/AuthenticationData.h"
#include "framework/http/HttpClient.h"
#include "support/LogCapture.h"

namespace ProfileTests {

using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

inline std::shared_ptr<AuthProperty> SignedIn(const std::string& id, const std::string& token) {
  return std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>(id, token));
}

inline std::filesystem::path NewDataFolder() {
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("quintar_profile_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

class ProfileTestEnv {
 public:
  // An empty folder: a fresh one, removed at the end.
  explicit ProfileTestEnv(std::filesystem::path folder = {})
      : _ownsFolder(folder.empty()), _folder(_ownsFolder ? NewDataFolder() : std::move(folder)) {
    Vornek::Framework::Networking::HttpClientOptions::Defaults().useProxy = false;
    Engine::Log::SetStderrEnabled(false);
    Engine::RuntimeOptions options;
    options.persistentDataPath = _folder;
    options.version = "1.4.2";
    runtime = std::make_unique<Engine::Runtime>(options);
  }
  ~ProfileTestEnv() {
    runtime.reset();
    Engine::Log::SetStderrEnabled(true);
    if (_ownsFolder) std::filesystem::remove_all(_folder);
  }
  ProfileTestEnv(const ProfileTestEnv&) = delete;
  ProfileTestEnv& operator=(const ProfileTestEnv&) = delete;

  // Frames of zero time until `done` holds (real-time bound: loopback I/O only).
  template <class Pred>
  bool PumpUntil(Pred done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runtime->StepFrame(0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Lets every started exchange finish: loopback I/O in real time, and enough virtual
  // seconds for the sender's retries (3 attempts, 5 s apart).
  void Settle(int virtualSeconds = 12) {
    for (int second = 0; second < virtualSeconds; ++second) {
      ASSERT_TRUE(PumpUntil(NothingInFlight));
      runtime->StepFrame(0);
      runtime->StepFrame(1.0);
    }
    ASSERT_TRUE(PumpUntil(NothingInFlight));
    runtime->StepFrame(0);
  }
  // Settles until the task completes.
  template <class TaskT>
  void Complete(const TaskT& task) {
    for (int seconds = 0; seconds < 60 && !task.IsCompleted(); ++seconds) {
      ASSERT_TRUE(PumpUntil(NothingInFlight));
      runtime->StepFrame(0);
      if (!task.IsCompleted()) runtime->StepFrame(1.0);
    }
  }

  const std::filesystem::path& folder() const { return _folder; }

  LogCapture log;
  std::unique_ptr<Engine::Runtime> runtime;

 private:
  static bool NothingInFlight() { return Vornek::Framework::Networking::HttpClient::InFlightCount() == 0; }

  bool _ownsFolder;
  std::filesystem::path _folder;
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

}  // namespace ProfileTests
