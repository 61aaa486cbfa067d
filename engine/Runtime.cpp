#include "engine/Runtime.h"

#include <stdexcept>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/detail/Dispatcher.h"
#include "engine/detail/WorkerThread.h"
#include "engine/detail/World.h"

namespace Engine {
namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (g_current) throw std::logic_error("an engine runtime already exists");
  if (!options_.clock) options_.clock = std::make_shared<VirtualClock>();
  if (options_.targetFrameRate <= 0) options_.targetFrameRate = 60;
  if (options_.platform.empty()) options_.platform = Application::MachinePlatform();
  if (options_.persistentDataPath.empty()) {
    std::error_code ec;
    options_.persistentDataPath = std::filesystem::current_path(ec) / "PersistentData";
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.persistentDataPath, ec);
  if (ec)
    Log::Write(LogLevel::Error, "cannot create the persistent data folder " +
                                    options_.persistentDataPath.string() + ": " + ec.message());
  g_current = this;
  Random::SetCurrent(std::make_shared<Random>(options_.randomSeed));
  detail::Dispatcher::Open();
  workers_ = std::make_unique<detail::WorkerThread>();
  world_ = std::make_unique<detail::World>(*this);
}

Runtime::~Runtime() {
  world_->Shutdown();
  // No job outlives its runtime; what a running one hands back is refused and kept for the
  // main thread (destroyed when the teardown ends, below).
  workers_->Stop();
  // Moved out first so that anything its destructor reaches finds no world rather than a dangling one.
  std::unique_ptr<detail::World> world = std::move(world_);
  world.reset();
  // After the objects' destroy hooks (they may still write preferences), on the main thread.
  Preferences::Shutdown();
  detail::Dispatcher::End();
  g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::StepFrame(double dtSeconds) {
  if (!(dtSeconds >= 0)) dtSeconds = 0;  // also NaN
  if (auto* virtualClock = dynamic_cast<VirtualClock*>(options_.clock.get())) virtualClock->Advance(dtSeconds);
  world_->RunFrame(dtSeconds);
}

void Runtime::Run() {
  if (world_->InFrame()) throw std::logic_error("Runtime::Run called inside a frame");
  quit_ = false;
  const double frameLength = 1.0 / options_.targetFrameRate;
  double last = options_.clock->Now();
  double dt = 0;
  while (!quit_) {
    double frameStart = options_.clock->Now();
    dt = frameStart - last;
    last = frameStart;
    world_->RunFrame(dt < 0 ? 0 : dt);
    if (quit_) break;
    options_.clock->SleepUntil(frameStart + frameLength);
  }
}

void Runtime::Quit() { quit_ = true; }

bool Runtime::InFrame() const { return world_->InFrame(); }

namespace {

// Raised on the main thread (posted there from any other), and only on a change.
void SetApplicationState(bool detail::World::*state, CallbackList<bool> detail::World::*listeners, bool value) {
  if (!MainThreadDispatcher::IsMainThread()) {
    MainThreadDispatcher::Post([state, listeners, value] { SetApplicationState(state, listeners, value); });
    return;
  }
  auto* world = detail::CurrentWorld();
  if (!world || world->*state == value) return;
  world->*state = value;
  (world->*listeners).Notify(value);
}

}  // namespace

void Runtime::SetPaused(bool paused) {
  SetApplicationState(&detail::World::paused, &detail::World::pauseListeners, paused);
}

void Runtime::SetFocused(bool focused) {
  SetApplicationState(&detail::World::focused, &detail::World::focusListeners, focused);
}

}  // namespace Engine
