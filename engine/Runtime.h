// The engine instance. Constructing a Runtime makes it current; destroying it shuts the
// engine down (destroys every object, drops dispatcher posts, flushes releases).
// Tests drive it with StepFrame(dt) on a virtual clock; the app calls Run().
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"

namespace Engine {

struct RuntimeOptions {
  std::filesystem::path persistentDataPath;  // empty: "PersistentData" in the working folder
  std::shared_ptr<IClock> clock;             // null: a virtual clock
  uint64_t randomSeed = 0;
  int targetFrameRate = 60;
  std::string platform;  // empty: this machine's own (Application::MachinePlatform(), "linux" here)
  std::string version = "1.0.0";
  // The UTC time at start, from which Time::UtcNow() runs on the clock; empty: the machine's.
  std::optional<std::chrono::system_clock::time_point> startUtc;
};

namespace detail {
class World;
class WorkerThread;
}

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  // Runs exactly one frame of dtSeconds (unscaled); a virtual clock advances by it.
  void StepFrame(double dtSeconds);
  // Runs frames on the clock at the target frame rate until Quit().
  void Run();
  // Callable from any thread; Run() returns after the current frame.
  void Quit();

  // Raise the application events as the platform would (tests, the app's shell).
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  const RuntimeOptions& Options() const { return options_; }
  IClock& Clock() const { return *options_.clock; }
  bool InFrame() const;

  // Null while the world is being torn down: code reached from its destructor sees no world.
  detail::World* WorldOrNull() { return world_.get(); }
  detail::World& World() { return *world_; }
  detail::WorkerThread& Workers() { return *workers_; }

 private:
  RuntimeOptions options_;
  std::unique_ptr<detail::WorkerThread> workers_;
  std::unique_ptr<detail::World> world_;
  std::atomic<bool> quit_{false};
};

}  // namespace Engine
