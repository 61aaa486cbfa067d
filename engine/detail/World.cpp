/*
 * Drives one frame at a time through a fixed order of phases, and holds the objects, timers and
 * hooks those phases run. What is added while a frame runs waits in side vectors for the next
 * MergeNewItems, and what is removed is marked or nulled until Sweep, so callbacks can change the
 * world while index loops walk it. Destroying a tree runs its teardown hooks first and frees
 * memory afterwards, and it is put off while one of the tree's own hooks is on the busy stack.
 * Shutdown unloads the scenes first and drops timers, hooks and queues last.
 */
#include "engine/detail/World.h"

#include <algorithm>
#include <cxxabi.h>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/detail/Dispatcher.h"

namespace Engine {

// Here, beside the loops that call it, so that it inlines.
bool Component::Runs() const {
  // Turns false as soon as a destroy is requested, so a doomed component gets no further updates
  // although its list slot stays until the end of the frame.
  return enabled_ && !destroyRequested_ && !tornDown_ && gameObject_->ActiveInHierarchy() &&
         !gameObject_->IsDestroyed();
}

}  // namespace Engine

namespace Engine::detail {
namespace {

constexpr double kTimeEpsilon = 1e-9;  // sums of frame deltas drift below exact delays
// With a fixed step of 0.02 this covers 0.16 seconds of game time per frame.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxFlushRounds = 64;  // destruction/release rounds that may queue more of the same

// __cxa_demangle returns malloc'ed memory, hence the free. When it fails the mangled name is used,
// and freeing null is harmless.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

// Dereferencing inside typeid gives the object's dynamic type, so the log names the derived class,
// as in: Spinner.Update on "Player".
std::string Where(std::string_view hook, Component* component) {
  std::string out = TypeName(typeid(*component));
  out += '.';
  out += hook;
  out += " on \"";
  out += component->gameObject().Name();
  out += '"';
  return out;
}

// Keeps one throwing callback from ending the loop or the frame around it.
template <class F>
void Guarded(std::string_view where, F&& f) {
  try {
    f();
  } catch (...) {
    LogCurrentException(where);
  }
}

// Heap order for timers: the earliest due on top, then the one started first.
bool TimerLater(const TimerQueue::Slot& a, const TimerQueue::Slot& b) {
  // The standard heap functions put the greatest element on top, so "later" serves as "less". With
  // both due at 2.0, id 5 counts as later than id 3, and 3 comes up first.
  return a.due != b.due ? a.due > b.due : a.id > b.id;
}

// Lists parents before their children. FreeTree relies on this order when it walks the list
// backwards.
void CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (size_t i = 0; i < object->ChildCount(); ++i) CollectTree(object->GetChild(i), out);
}

}  // namespace

void LogCurrentException(std::string_view where) {
  std::string message;
  try {
    // Rethrows the exception being handled to find its type, so this function may only be called
    // from within a catch block; with no exception in flight this would end the program.
    throw;
  } catch (const std::exception& e) {
    message = TypeName(typeid(e)) + ": " + e.what();
  } catch (...) {
    message = "unknown exception";
  }
  message += " (in ";
  message += where;
  message += ')';
  Log::Write(LogLevel::Exception, message);
}

void LogCallbackException(std::string_view where) { LogCurrentException(where); }

void LogHookException(std::string_view hook, Component* component) { LogCurrentException(Where(hook, component)); }

World* CurrentWorld() {
  auto* rt = Runtime::Current();
  return rt ? rt->WorldOrNull() : nullptr;
}

World& RequireWorld(std::string_view what) {
  if (auto* w = CurrentWorld()) return *w;
  throw std::logic_error(std::string(what) + ": no engine runtime");
}

// Scene ids start at 1, which leaves 0 free to mean "none" in buildingScene_ and survivorsScene_.
// The first scene is made here so that objects have a place to go before a load.
World::World(Runtime& runtime) : runtime_(runtime) {
  startClock = runtime.Clock().Now();
  startUtc = runtime.Options().startUtc.value_or(std::chrono::system_clock::now());
  platform = runtime.Options().platform;
  version = runtime.Options().version;
  auto scene = std::make_unique<SceneData>();
  scene->id = ++lastSceneId_;
  scene->name = "Untitled";
  activeScene_ = scene->id;
  scenes_.push_back(std::move(scene));
}

World::~World() { Shutdown(); }

// ---- frame ----

void World::RunFrame(double dt) {
  if (shutDown_) return;
  if (inFrame_) throw std::logic_error("a frame cannot run inside a frame");
  inFrame_ = true;
  ++frameCount;
  unscaledDeltaTime = dt;
  // The scale is read once, so a callback that changes timeScale affects the next frame. At a
  // scale of 0.5, a dt of 0.02 gives a delta of 0.01.
  deltaTime = dt * timeScale;
  unscaledTime += dt;
  time += deltaTime;

  MergeNewItems();

  phase_ = FramePhase::Dispatch;
  // Taken before the posts run, so an operation that a post adds to sceneOps_ waits for the next
  // frame.
  auto sceneOps = std::move(sceneOps_);
  sceneOps_.clear();
  for (auto& post : Dispatcher::Take()) Guarded("main-thread post", post);
  ProcessSceneOps(std::move(sceneOps));
  RunHooks(FramePhase::Dispatch);

  phase_ = FramePhase::Input;
  // Events enqueued by an event land in the emptied input_ and run next frame, so the loop never
  // walks a growing vector.
  auto input = std::move(input_);
  input_.clear();
  for (auto& event : input) Guarded("input event", event);
  input.clear();
  RunHooks(FramePhase::Input);

  phase_ = FramePhase::FixedUpdate;
  RunFixedSteps();

  phase_ = FramePhase::Update;
  RunStarts();
  RunComponents<Component::kUpdateList>("Update", [](Component* c) { c->Update(); });
  RunHooks(FramePhase::Update);

  phase_ = FramePhase::GameTimers;
  // With a time scale of 0 game timers stand still, and even one with no delay does not fire. Real
  // timers below advance regardless.
  if (deltaTime > 0) AdvanceTimers(gameTimers_, deltaTime);
  RunHooks(FramePhase::GameTimers);

  phase_ = FramePhase::RealTimers;
  AdvanceTimers(realTimers_, unscaledDeltaTime);
  RunHooks(FramePhase::RealTimers);

  phase_ = FramePhase::Tweens;
  RunHooks(FramePhase::Tweens);

  phase_ = FramePhase::LateUpdate;
  RunComponents<Component::kLateUpdateList>("LateUpdate", [](Component* c) { c->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  phase_ = FramePhase::EndOfFrame;
  RunHooks(FramePhase::EndOfFrame);
  // Destruction goes first because teardown may queue releases, which then go in the same frame.
  // Sweep comes last to close the gaps both have left. A destroy requested by a release waits for
  // the next frame.
  FlushDestruction();
  FlushReleases();
  Sweep();
  inFrame_ = false;
}

void World::MergeNewItems() {
  // Each component joins all the hook lists, since which hooks its class has shows only when they
  // are called. The stored index lets UnlinkComponent clear a slot without searching.
  for (Component* c : newComponents_) {
    c->listed_ = true;
    for (int l = 0; l < Component::kHookListCount; ++l) {
      c->listIndex_[l] = static_cast<uint32_t>(lists_[l].size());
      lists_[l].push_back(c);
    }
  }
  newComponents_.clear();
  for (auto& t : newTimers_) {
    // Stopped before it reached a heap, so StopTimer did not count it in queue.stopped, and it is
    // simply dropped.
    if (t->stopped) continue;
    TimerQueue& queue = QueueOf(t->kind);
    t->queued = true;
    // The delay counts from this merge, not from StartTimer: 0.5 merged at clock 10 is due at
    // 10.5. Braces evaluate left to right, so t is read before it is moved from.
    queue.heap.push_back({queue.clock + t->delay, t->id, std::move(t)});
    std::push_heap(queue.heap.begin(), queue.heap.end(), TimerLater);
  }
  newTimers_.clear();
  for (auto& h : newHooks_)
    if (!h->removed) hooks_.push_back(std::move(h));
  newHooks_.clear();
}

void World::RunHooks(FramePhase phase) {
  const size_t n = hooks_.size();  // hooks added now wait in newHooks_
  for (size_t i = 0; i < n; ++i) {
    HookEntry* hook = hooks_[i].get();
    // RemoveHook only marks the entry, so a hook removed by an earlier one in the same pass is
    // skipped here and its callable stays alive until Sweep.
    if (hook->removed || hook->phase != phase) continue;
    Guarded("frame hook", hook->fn);
  }
}

// Start comes before a component's first fixed step or update, whichever runs first.
void World::RunStarts() {
  auto& list = lists_[Component::kStartList];
  const size_t n = list.size();  // new components wait in newComponents_
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->Runs()) continue;  // an inactive one starts once it is active
    if (!c->started_) {
      // Set before the call, so a Start that throws is logged and not tried again.
      c->started_ = true;
      RunComponentHook("Start", c, [c] { c->Start(); });
    }
    if (list[i] == c) {
      // Nulled instead of erased, as erasing would shift the slots this loop has yet to visit.
      list[i] = nullptr;
      c->listIndex_[Component::kStartList] = Component::kNoIndex;
      listDirty_[Component::kStartList] = true;
    }
  }
}

template <Component::HookList list, class Hook>
void World::RunComponents(std::string_view name, Hook hook) {
  auto& items = lists_[list];
  const size_t n = items.size();  // new components wait in newComponents_
  for (size_t i = 0; i < n; ++i) {
    Component* c = items[i];
    // A component that became active after RunStarts has not started yet. It is skipped, so
    // LateUpdate cannot come before Start, and it gets its Start on a later pass.
    if (!c || !c->started_ || !c->Runs()) continue;
    RunComponentHook(name, c, [c, &hook] { hook(c); });
    // The base hook ran: the class has none, so the component leaves this list for good.
    if ((c->hooksMissing_ & (1u << list)) && items[i] == c) {
      items[i] = nullptr;
      c->listIndex_[list] = Component::kNoIndex;
      listDirty_[list] = true;
    }
  }
}

// Game time collects in fixedAccumulator_ and is spent in whole steps. With a step of 0.02, a
// frame of 0.05 runs two steps and carries 0.01 over.
void World::RunFixedSteps() {
  fixedAccumulator_ += deltaTime;
  if (fixedDeltaTime <= 0) return;
  const double frameDelta = deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + kTimeEpsilon >= fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    // The epsilon in the loop test can let a step run slightly early and leave a tiny negative
    // rest, which the last line of this function sets to 0.
    fixedAccumulator_ -= fixedDeltaTime;
    ++steps;
    deltaTime = fixedDeltaTime;  // what a fixed step reads as its delta
    RunStarts();
    RunComponents<Component::kFixedUpdateList>("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::FixedUpdate);
    // Put back after each step, so later phases read the frame's own delta again.
    deltaTime = frameDelta;
  }
  // After a long stall the simulation falls behind instead of spiralling.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDeltaTime);
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void World::AdvanceTimers(TimerQueue& queue, double dt) {
  queue.clock += dt;
  // Periodic timers go back in after the pass: each fires at most once per frame.
  std::vector<TimerQueue::Slot> again = std::move(queue.again);
  again.clear();
  // Callbacks cannot disturb the heap during this loop: StartTimer adds to newTimers_ and
  // StopTimer only marks. A timer restarted with no delay from its own callback therefore waits
  // for the next frame.
  while (!queue.heap.empty() && queue.heap.front().due <= queue.clock + kTimeEpsilon) {
    std::pop_heap(queue.heap.begin(), queue.heap.end(), TimerLater);
    TimerQueue::Slot slot = std::move(queue.heap.back());
    queue.heap.pop_back();
    TimerEntry* t = slot.timer.get();
    // Cleared before the callback, so a timer that stops itself is not counted as a stopped entry
    // in the heap.
    t->queued = false;
    if (t->stopped) {
      --queue.stopped;
      continue;
    }
    if (t->period > 0) {
      slot.due += t->period;
      // With a period of 1 and a due time of 5, clock 5.3 gives 6 as the next due time, which
      // keeps the rhythm. At clock 8.2 the time 6 has passed too, so the next is 9.2.
      if (queue.clock + kTimeEpsilon >= slot.due) slot.due = queue.clock + t->period;  // missed periods are dropped
      again.push_back(std::move(slot));
    } else {
      // A one-shot timer is off the books before its callback runs: IsTimerRunning is already
      // false inside it, and stopping it there does nothing.
      t->stopped = true;
      timersById_.erase(t->id);
      deadTimers_.push_back(std::move(slot.timer));
    }
    // The entry (and its callable) stays alive until the sweep, even if the callback stops it.
    Guarded("timer callback", t->callback);
  }
  for (auto& slot : again) {
    if (slot.timer->stopped) continue;  // its callback stopped it
    slot.timer->queued = true;
    queue.heap.push_back(std::move(slot));
    std::push_heap(queue.heap.begin(), queue.heap.end(), TimerLater);
  }
  again.clear();
  queue.again = std::move(again);  // its capacity, for the next frame
}

// Ids are queued, not pointers, so whatever was freed in the meantime resolves to null and is
// skipped. Each round takes both queues away first, because teardown hooks may refill them.
void World::FlushDestruction() {
  for (int round = 0; round < kMaxFlushRounds; ++round) {
    if (pendingObjects_.empty() && pendingComponents_.empty()) return;
    auto objects = std::move(pendingObjects_);
    auto components = std::move(pendingComponents_);
    pendingObjects_.clear();
    pendingComponents_.clear();
    for (auto id : components)
      if (auto* c = static_cast<Component*>(Object::Resolve(id))) DestroyNow(c);
    for (auto id : objects)
      if (auto* o = static_cast<GameObject*>(Object::Resolve(id))) DestroyNow(o);
  }
  Log::Write(LogLevel::Error, "destruction keeps queueing more destruction; the rest waits for the next frame");
}

void World::FlushReleases() {
  for (int round = 0; round < kMaxFlushRounds; ++round) {
    if (releases_.empty()) return;
    // Emptied from a local, since a destructor that queues a release would otherwise change the
    // vector being cleared. What is left after the last round stays queued for the next flush.
    auto batch = std::move(releases_);
    releases_.clear();
    batch.clear();  // destructors may queue more releases
  }
}

void World::Sweep() {
  for (int l = 0; l < Component::kHookListCount; ++l) {
    if (!listDirty_[l]) continue;
    auto& list = lists_[l];
    // Keeps the attach order. Erasing shifts the later slots, so every stored index is rewritten
    // next; a stale one would make UnlinkComponent miss its slot.
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->listIndex_[l] = static_cast<uint32_t>(i);
    listDirty_[l] = false;
  }
  // Callables die here, after every pass: a callback may have stopped its own timer. A
  // stopped timer's entry may wait in its heap without its callable.
  std::vector<std::shared_ptr<TimerEntry>> deadTimers = std::move(deadTimers_);
  // Destroying a callable may run code that stops another timer. That one goes into the emptied
  // member, not into the vector being walked.
  deadTimers_.clear();
  for (auto& t : deadTimers) t->callback = nullptr;
  for (TimerQueue* queue : {&gameTimers_, &realTimers_}) {
    // Rebuilds only when at least 64 entries are stopped and they make up half the heap or more:
    // 100 of 180 triggers it, 100 of 300 does not.
    if (queue->stopped < 64 || queue->stopped * 2 < queue->heap.size()) continue;
    std::erase_if(queue->heap, [](const TimerQueue::Slot& slot) { return slot.timer->stopped; });
    std::make_heap(queue->heap.begin(), queue->heap.end(), TimerLater);
    queue->stopped = 0;
  }
  std::vector<std::shared_ptr<HookEntry>> deadHooks;
  {
    // Removed hooks leave hooks_ before their callables are destroyed, so a destructor that adds
    // or removes hooks finds the vector whole. The partition is stable to keep the running order.
    auto it = std::stable_partition(hooks_.begin(), hooks_.end(), [](auto& h) { return !h->removed; });
    std::move(it, hooks_.end(), std::back_inserter(deadHooks));
    hooks_.erase(it, hooks_.end());
  }
  deadTimers.clear();
  deadHooks.clear();
}

// ---- objects ----

GameObjectHandle World::CreateObject(std::string name, GameObject* parent) {
  // Only Freeing is refused. A parent that is merely tearing down may still gain children, as
  // DestroyNow repeats its rounds until it has reached them.
  if (parent && parent->state_ == GameObject::State::Freeing) {
    Log::Write(LogLevel::Error, "cannot create \"" + name + "\" under \"" + parent->Name() +
                                    "\", whose memory is being freed (engine work from a destructor)");
    return {};
  }
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    raw->RefreshHierarchyState();
    parent->children_.push_back(std::move(object));
  } else {
    // While a scene is being built, new roots go to it even if another scene is active.
    uint64_t sceneId = buildingScene_ ? buildingScene_ : activeScene_;
    raw->sceneId_ = sceneId;
    RootsOf(sceneId).push_back(std::move(object));
  }
  return GameObjectHandle(raw);
}

std::vector<std::unique_ptr<GameObject>>& World::RootsOf(uint64_t sceneId) {
  if (auto* scene = FindScene(sceneId)) return scene->roots;
  // The active scene always exists; a stale id falls back to it.
  if (auto* scene = FindScene(activeScene_)) return scene->roots;
  return scenes_.front()->roots;
}

void World::OnComponentAttached(Component* component) {
  newComponents_.push_back(component);
}

// An unmerged component sits only in newComponents_ and can be erased outright. A listed one has
// its slots nulled, because a hook loop may be walking those lists right now.
void World::UnlinkComponent(Component* component) {
  if (!component->listed_) {
    std::erase(newComponents_, component);
    return;
  }
  for (int l = 0; l < Component::kHookListCount; ++l) {
    uint32_t& index = component->listIndex_[l];
    if (index == Component::kNoIndex) continue;
    if (index < lists_[l].size() && lists_[l][index] == component) lists_[l][index] = nullptr;
    index = Component::kNoIndex;
    listDirty_[l] = true;
  }
}

void World::RequestDestroy(GameObject* object) {
  // Only an Alive object passes, so repeated requests queue it once.
  if (!object || object->state_ != GameObject::State::Alive) return;
  object->state_ = GameObject::State::DestroyRequested;
  object->RefreshHierarchyState();
  VisualState::MarkChanged();
  pendingObjects_.push_back(object->Id());
}

void World::RequestDestroy(Component* component) {
  if (!component || component->destroyRequested_ || component->tornDown_) return;
  // Stops further updates at once through Runs, while OnDestroyed and the freeing wait for
  // FlushDestruction.
  component->destroyRequested_ = true;
  VisualState::MarkChanged();
  pendingComponents_.push_back(component->Id());
}

void World::DestroyNow(Component* component) {
  if (!component || component->tornDown_) return;
  if (FreesBusy(component)) {  // its own hook is on the stack
    RequestDestroy(component);
    return;
  }
  component->destroyRequested_ = true;
  // Set before the hook, so an OnDestroyed that destroys its own component again returns at the
  // top.
  component->tornDown_ = true;
  GameObject& owner = component->gameObject();
  RunComponentHook("OnDestroyed", component, [component] { component->OnDestroyed(); });
  // The owner's tree is being torn down further up the stack. Erasing here would shift the
  // components_ vector that teardown walks by index.
  if (owner.state_ >= GameObject::State::TearingDown) return;  // freed with its object
  auto& list = owner.components_;
  auto it = std::find_if(list.begin(), list.end(), [component](auto& c) { return c.get() == component; });
  if (it == list.end()) return;
  // Taken out of the list, unlinked and stripped of its id before the destructor runs, so code
  // called from there no longer finds it.
  std::unique_ptr<Component> doomed = std::move(*it);
  list.erase(it);
  UnlinkComponent(component);
  component->ReleaseId();
  doomed.reset();
}

// True when a running hook belongs to this object or to one below it. A child's Update blocks
// freeing its parent, while a parent's hook may free a child at once.
bool World::FreesBusy(GameObject* object) const {
  for (const Busy& busy : busy_)
    if (busy.object == object || busy.object->IsChildOf(*object)) return true;
  return false;
}

// Compares the component alone, so a hook may immediately destroy a different component on its own
// object.
bool World::FreesBusy(Component* component) const {
  for (const Busy& busy : busy_)
    if (busy.component == component) return true;
  return false;
}

void World::DestroyNow(GameObject* object) {
  if (!object || object->state_ >= GameObject::State::TearingDown) return;
  if (FreesBusy(object)) {
    // A hook of this tree is on the stack (a child's OnDestroyed destroying its parent, an
    // Update or OnCreated destroying its own object): freeing now would pull its memory away.
    RequestDestroy(object);
    return;
  }
  // Makes an immediate destroy of an ancestor, asked for by a teardown hook, turn into a request.
  // The null component marks an entry for the whole tree.
  busy_.push_back({object, nullptr});
  // Hooks run for the whole tree before any memory goes, so a hook may still look at its
  // children. A hook may add children or components: repeat until a round runs nothing.
  std::vector<GameObject*> tree;
  for (bool ran = true; ran;) {
    ran = false;
    tree.clear();
    CollectTree(object, tree);
    // The whole tree is marked before the first hook, so a hook that destroys a part of it again
    // returns early.
    for (GameObject* o : tree) {
      o->state_ = GameObject::State::TearingDown;
      o->destroyedInHierarchy_ = true;
    }
    for (GameObject* o : tree) {
      if (!o->hooksRan_) {
        o->hooksRan_ = true;
        ran = true;
        o->destroyListeners_.Notify();
      }
      // The size is read anew on each pass, as OnDestroyed may attach components. The hooksRan_
      // and tornDown_ flags keep later rounds from repeating a hook.
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->tornDown_) continue;
        ran = true;
        c->tornDown_ = true;
        c->destroyRequested_ = true;
        try {
          c->OnDestroyed();
        } catch (...) {
          LogHookException("OnDestroyed", c);
        }
      }
    }
  }
  busy_.pop_back();
  FreeTree(Detach(object));
}

// Ownership passes to the caller, who frees the object or places it elsewhere. Null means the
// object was not among its siblings.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  auto& siblings = object->Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [object](auto& o) { return o.get() == object; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void World::FreeTree(std::unique_ptr<GameObject> object) {
  if (!object) return;
  std::vector<GameObject*> tree;
  CollectTree(object.get(), tree);
  // Every handle into the tree goes null before the first destructor runs, and nothing
  // can be added to the tree any more: a part added now would never get its hooks.
  for (GameObject* o : tree) {
    o->state_ = GameObject::State::Freeing;
    o->destroyedInHierarchy_ = true;
    o->ReleaseId();
    for (auto& c : o->components_) {
      UnlinkComponent(c.get());
      c->ReleaseId();
    }
  }
  // Backwards, so components of descendants go before those of their ancestors, and on each object
  // the last attached goes first. The game objects themselves are all still allocated until the
  // final reset.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    o->destroyListeners_.Clear();
    while (!o->components_.empty()) o->components_.pop_back();
  }
  object.reset();
}

void World::MoveToSurvivors(GameObject* root) {
  // Only roots can move; an object with a parent is left where it is. The target scene is created
  // the first time it is needed.
  if (root->parent_) return;
  if (!survivorsScene_) {
    auto scene = std::make_unique<SceneData>();
    scene->id = ++lastSceneId_;
    scene->name = "DontDestroyOnLoad";
    survivorsScene_ = scene->id;
    scenes_.push_back(std::move(scene));
  }
  if (root->sceneId_ == survivorsScene_) return;
  auto owned = Detach(root);
  if (!owned) return;
  owned->sceneId_ = survivorsScene_;
  VisualState::MarkChanged();
  FindScene(survivorsScene_)->roots.push_back(std::move(owned));
}

// ---- timers, hooks, input, releases ----

TimerId World::StartTimer(TimeKind kind, double delay, double period, std::function<void()> callback) {
  if (!callback) {
    Log::Write(LogLevel::Error, "Timers::Start without a callback: no timer started");
    return 0;
  }
  auto t = std::make_shared<TimerEntry>();
  t->id = ++lastTimerId_;
  t->kind = kind;
  // Negative and NaN values become 0. A period of 0 makes the timer fire once.
  t->delay = delay > 0 ? delay : 0;
  t->period = period > 0 ? period : 0;
  t->callback = std::move(callback);
  timersById_[t->id] = t;
  // The id counts as running from now on, though the timer enters its heap only at the next merge.
  newTimers_.push_back(t);
  return t->id;
}

void World::StopTimer(TimerId id) {
  auto it = timersById_.find(id);
  if (it == timersById_.end()) return;
  TimerEntry& timer = *it->second;
  timer.stopped = true;
  // Counts only entries that sit in a heap; AdvanceTimers and Sweep settle this number when they
  // drop them. The callable is kept in deadTimers_, since it may be the one running.
  if (timer.queued) ++QueueOf(timer.kind).stopped;
  deadTimers_.push_back(std::move(it->second));
  timersById_.erase(it);
}

bool World::IsTimerRunning(TimerId id) const { return timersById_.count(id) != 0; }

HookId World::AddHook(FramePhase phase, std::function<void()> fn) {
  if (!fn) {
    Log::Write(LogLevel::Error, "Frame::AddHook without a function: no hook added");
    return 0;
  }
  auto h = std::make_shared<HookEntry>();
  h->id = ++lastHookId_;
  h->phase = phase;
  h->fn = std::move(fn);
  // Joins at the next merge, so a hook added during a frame does not run in it, even if its phase
  // is still to come.
  newHooks_.push_back(h);
  return h->id;
}

// Merge drops marked entries from newHooks_ and Sweep those from hooks_. An unknown id changes
// nothing.
void World::RemoveHook(HookId id) {
  for (auto* list : {&hooks_, &newHooks_})
    for (auto& h : *list)
      if (h->id == id) h->removed = true;
}

void World::EnqueueInput(std::function<void()> event) { input_.push_back(std::move(event)); }

void World::ReleaseAtEndOfFrame(std::shared_ptr<void> object) {
  if (shutDown_) return;  // released right here, as nothing runs after shutdown
  releases_.push_back(std::move(object));
}

// ---- shutdown ----

void World::Shutdown() {
  if (shutDown_) return;
  shuttingDown_ = true;
  // Queued posts die here, on the main thread, not on whichever thread posted them.
  { auto dropped = Dispatcher::Close(); }
  // Teardown may create objects or queue loads, so rounds repeat until one finds neither, up to
  // the limit.
  for (int round = 0; round < kMaxFlushRounds; ++round) {
    bool any = false;
    // By index: a destroy hook may add the survivors' scene.
    for (size_t i = 0; i < scenes_.size(); ++i) {
      SceneData& scene = *scenes_[i];
      any = any || !scene.roots.empty();
      UnloadSceneObjects(scene);
    }
    // Scene loads that will never run: their waiters let go while releases still work.
    auto pending = std::move(sceneOps_);
    sceneOps_.clear();
    for (auto& op : pending) op.operation->Abandon();
    FlushReleases();
    if (!any && pending.empty()) break;
  }
  // From here on ReleaseAtEndOfFrame lets go at once and RunFrame does nothing.
  shutDown_ = true;
  { auto dropped = Dispatcher::Close(); }
  // Moved into locals so that a callable's destructor calling back into the world meets emptied
  // members, not a container halfway through its own destruction.
  auto timers = std::move(timersById_);
  auto game = std::move(gameTimers_.heap);
  auto real = std::move(realTimers_.heap);
  auto fresh = std::move(newTimers_);
  auto dead = std::move(deadTimers_);
  auto hooks = std::move(hooks_);
  auto newHooks = std::move(newHooks_);
  auto input = std::move(input_);
  auto ops = std::move(sceneOps_);
  auto builders = std::move(builders_);
  pauseListeners.Clear();
  focusListeners.Clear();
  releases_.clear();
}

}  // namespace Engine::detail
