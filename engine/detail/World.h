// The state behind one Runtime: objects and their update list, timers, frame hooks,
// scenes, the release queue and frame time. Private to the engine; the public headers
// are facades over it. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/CallbackList.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Timers.h"

namespace Engine {
class Runtime;
}

namespace Engine::detail {

struct SceneData {
  uint64_t id = 0;
  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
};

struct TimerEntry {
  TimerId id = 0;
  TimeKind kind = TimeKind::Game;
  double delay = 0;
  double period = 0;
  std::function<void()> callback;
  bool stopped = false;
  bool queued = false;  // in its kind's heap
};

// The waiting timers of one kind, earliest due first (ties: started first), and the clock
// they count on. A stopped timer stays in the heap until it comes up or stopped ones
// outnumber the rest, so a frame costs what fires, not what waits.
struct TimerQueue {
  struct Slot {
    double due;  // on `clock`
    TimerId id;
    std::shared_ptr<TimerEntry> timer;
  };
  double clock = 0;
  std::vector<Slot> heap;
  size_t stopped = 0;  // stopped entries still in the heap
  std::vector<Slot> again;  // scratch: periodic timers fired this frame
};

struct HookEntry {
  HookId id = 0;
  FramePhase phase = FramePhase::Update;
  std::function<void()> fn;
  bool removed = false;
};

struct SceneOp {
  bool load = true;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::shared_ptr<AsyncOperation> operation;
};

class World {
 public:
  explicit World(Runtime& runtime);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void RunFrame(double dtSeconds);
  void Shutdown();
  bool InFrame() const { return inFrame_; }
  FramePhase Phase() const { return phase_; }

  // Time
  double timeScale = 1;
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double fixedDeltaTime = 0.02;
  uint64_t frameCount = 0;
  double startClock = 0;
  // Wall-clock UTC when the runtime started; UtcNow adds the runtime clock's seconds to it.
  std::chrono::system_clock::time_point startUtc;

  // Objects
  GameObjectHandle CreateObject(std::string name, GameObject* parent);
  void OnComponentAttached(Component* component);
  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  // Runs a component's hook guarded. While it runs, an immediate destroy of the component or
  // of its object (or an ancestor) becomes a deferred one: the hook's memory stays.
  template <class F>
  void RunComponentHook(std::string_view hook, Component* component, F&& f);
  void MoveToSurvivors(GameObject* root);
  // Takes the object out of its parent's children or its scene's roots.
  std::unique_ptr<GameObject> Detach(GameObject* object);
  void FreeTree(std::unique_ptr<GameObject> object);
  std::vector<std::unique_ptr<GameObject>>& RootsOf(uint64_t sceneId);

  // Timers
  TimerId StartTimer(TimeKind kind, double delay, double period, std::function<void()> callback);
  void StopTimer(TimerId id);
  bool IsTimerRunning(TimerId id) const;

  // Frame hooks and input
  HookId AddHook(FramePhase phase, std::function<void()> fn);
  void RemoveHook(HookId id);
  void EnqueueInput(std::function<void()> event);

  // Scenes
  void RegisterScene(std::string name, SceneBuilder builder);
  bool IsSceneRegistered(std::string_view name) const;
  std::shared_ptr<AsyncOperation> QueueSceneOp(bool load, std::string_view name, LoadSceneMode mode);
  SceneData* FindScene(uint64_t id);
  SceneData* FindSceneByName(std::string_view name);
  const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return scenes_; }
  uint64_t ActiveSceneId() const { return activeScene_; }
  void SetActiveSceneId(uint64_t id) { activeScene_ = id; }
  uint64_t SurvivorsSceneId() const { return survivorsScene_; }
  size_t GetLoadedSceneCount() const;
  Scene MakeScene(uint64_t id) const;

  // Releases and application state
  void ReleaseAtEndOfFrame(std::shared_ptr<void> object);
  CallbackList<bool> pauseListeners{"pause listener"};
  CallbackList<bool> focusListeners{"focus listener"};
  CallbackList<> backListeners{"back button listener"};
  CallbackList<std::string> deepLinkListeners{"deep link listener"};
  bool paused = false;
  bool focused = true;
  std::string platform;
  std::string version;

 private:
  void MergeNewItems();
  void RunHooks(FramePhase phase);
  void RunStarts();
  template <Component::HookList list, class Hook>
  void RunComponents(std::string_view name, Hook hook);
  void RunFixedSteps();
  void AdvanceTimers(TimerQueue& queue, double dt);
  TimerQueue& QueueOf(TimeKind kind) { return kind == TimeKind::Game ? gameTimers_ : realTimers_; }
  void ProcessSceneOps(std::vector<SceneOp> ops);
  void LoadScene(SceneOp& op);
  void UnloadScene(SceneOp& op);
  void UnloadSceneObjects(SceneData& scene);
  bool FreesBusy(GameObject* object) const;
  bool FreesBusy(Component* component) const;
  void FlushDestruction();
  void FlushReleases();
  void Sweep();
  void UnlinkComponent(Component* component);

  Runtime& runtime_;
  bool inFrame_ = false;
  bool shutDown_ = false;
  bool shuttingDown_ = false;  // from the start of Shutdown: new scene operations are abandoned
  FramePhase phase_ = FramePhase::Dispatch;

  // Per hook, in attach order; null = freed or taken off, swept at end of frame. A component
  // leaves the start list once started and a hook's list once its class shows it has none.
  std::vector<Component*> lists_[Component::kHookListCount];
  bool listDirty_[Component::kHookListCount] = {};
  std::vector<Component*> newComponents_;  // first updated next frame
  std::vector<ObjectId> pendingObjects_;
  std::vector<ObjectId> pendingComponents_;
  // Hooks on the stack (innermost last): the object, and the component when it is one's own.
  struct Busy {
    GameObject* object;
    Component* component;
  };
  std::vector<Busy> busy_;

  TimerQueue gameTimers_;
  TimerQueue realTimers_;
  std::vector<std::shared_ptr<TimerEntry>> newTimers_;
  std::vector<std::shared_ptr<TimerEntry>> deadTimers_;  // fired or stopped: callables go at the sweep
  std::unordered_map<TimerId, std::shared_ptr<TimerEntry>> timersById_;
  TimerId lastTimerId_ = 0;

  std::vector<std::shared_ptr<HookEntry>> hooks_;
  std::vector<std::shared_ptr<HookEntry>> newHooks_;
  HookId lastHookId_ = 0;
  std::vector<std::function<void()>> input_;

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<SceneData>> scenes_;  // loaded, survivors' scene included
  std::vector<SceneOp> sceneOps_;
  uint64_t lastSceneId_ = 0;
  uint64_t activeScene_ = 0;
  uint64_t buildingScene_ = 0;
  uint64_t survivorsScene_ = 0;
  double fixedAccumulator_ = 0;

  std::vector<std::shared_ptr<void>> releases_;
};

void LogHookException(std::string_view hook, Component* component);

template <class F>
void World::RunComponentHook(std::string_view hook, Component* component, F&& f) {
  busy_.push_back({&component->gameObject(), component});
  try {
    f();
  } catch (...) {
    LogHookException(hook, component);
  }
  busy_.pop_back();
}

World* CurrentWorld();  // null without a runtime
World& RequireWorld(std::string_view what);  // throws std::logic_error without a runtime

// Logs the exception in flight at Exception level; `where` names the hook or callback.
void LogCurrentException(std::string_view where);

}  // namespace Engine::detail
