// Deferred destruction: what a handler may still do after destroying its own object,
// when handles go null, children, listeners, second destroys, survivors at shutdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/Frame.h"
#include "engine/ReleaseQueue.h"
#include "engine/Time.h"

namespace {

using Engine::GameObject;
using Events = std::vector<std::string>;

class DestructionTest : public EngineFixture {
 protected:
  // Components keep a raw pointer to this list and write to it while they are being destroyed, so
  // it has to outlive them.
  Events events;
};

// Reports its own destruction under its name, so the event list shows both which components went
// and in what order. The name is public so that a test can also tell which one is left.
class Tracked : public Engine::Component {
 public:
  Tracked(Events* events, std::string name) : name(std::move(name)), events_(events) {}
  std::string name;

 protected:
  void OnDestroyed() override { events_->push_back(name + ".OnDestroyed"); }

 private:
  Events* events_;
};

// A click handler that closes its own screen, then keeps using its members.
class SelfDestroyer : public Engine::Component {
 public:
  std::string label = "before";
  int updates = 0;

 protected:
  // Destroy only marks the object. IsDestroyed turns true at once, while the memory, the members
  // and the component lookup stay usable for the rest of the frame.
  void Update() override {
    ++updates;
    Engine::Destroy(&gameObject());
    Engine::Destroy(&gameObject());  // second destroy: no-op
    label = "after";                 // the object is still there until the frame ends
    EXPECT_TRUE(gameObject().IsDestroyed());
    EXPECT_EQ(gameObject().GetComponent<SelfDestroyer>(), this);
  }
};

TEST_F(DestructionTest, AHandlerThatDestroysItsOwnObjectKeepsRunningSafely) {
  auto go = GameObject::Create("screen");
  Engine::ComponentHandle<SelfDestroyer> comp = go->AddComponent<SelfDestroyer>();
  int listenerCalls = 0;
  // The listener reads the component through its handle, so it checks both that the handle still
  // resolves and that the write made after Destroy was kept.
  go->AddDestroyListener([&] {
    ++listenerCalls;
    EXPECT_EQ(comp->label, "after") << "listeners run before the memory goes";
  });
  Step();
  EXPECT_EQ(listenerCalls, 1);
  EXPECT_FALSE(go.IsAlive());
  EXPECT_FALSE(comp.IsAlive());
  // Three more frames show that neither the second Destroy nor a later sweep calls the listener
  // again.
  Step(3);
  EXPECT_EQ(listenerCalls, 1);
}

TEST_F(DestructionTest, HandlesStayUntilTheFrameEndsThenGoNull) {
  auto go = GameObject::Create("x");
  Engine::ComponentHandle<Tracked> comp = go->AddComponent<Tracked>(&events, "x");
  // Starts as false, so the test also fails if the LateUpdate hook never runs.
  bool aliveAtLateUpdate = false;
  Engine::Frame::AddHook(Engine::FramePhase::Update, [go] { Engine::Destroy(go); });
  // LateUpdate comes after the Update hook that destroyed the object, in the same frame. Both
  // handles must still be alive here and go null only once Step returns.
  Engine::Frame::AddHook(Engine::FramePhase::LateUpdate, [&] { aliveAtLateUpdate = go.IsAlive() && comp.IsAlive(); });
  Step();
  EXPECT_TRUE(aliveAtLateUpdate);
  EXPECT_FALSE(go.IsAlive());
  EXPECT_FALSE(comp.IsAlive());
  EXPECT_EQ(events, Events({"x.OnDestroyed"}));
}

TEST_F(DestructionTest, ChildrenGoWithTheirParentAndHooksSeeTheWholeTree) {
  auto parent = GameObject::Create("parent");
  auto child = GameObject::Create("child", parent.Get());
  auto grandchild = GameObject::Create("grandchild", child.Get());
  auto sibling = GameObject::Create("sibling");
  parent->AddComponent<Tracked>(&events, "parent");
  child->AddComponent<Tracked>(&events, "child");
  grandchild->AddComponent<Tracked>(&events, "grandchild");
  bool childAliveInParentListener = false;
  // The listener records whether the child still exists when the parent is being torn down: hooks
  // run for the whole tree before any of its memory is released.
  parent->AddDestroyListener([&] { childAliveInParentListener = child.IsAlive(); });

  Engine::Destroy(parent);
  EXPECT_TRUE(grandchild->IsDestroyed()) << "a doomed ancestor dooms the subtree";
  EXPECT_FALSE(sibling->IsDestroyed());
  Step();
  // Hooks run from the top down, parent before child before grandchild, and each runs once
  // although only the parent was destroyed explicitly.
  EXPECT_EQ(events, Events({"parent.OnDestroyed", "child.OnDestroyed", "grandchild.OnDestroyed"}));
  EXPECT_TRUE(childAliveInParentListener);
  EXPECT_FALSE(parent || child || grandchild);
  EXPECT_TRUE(sibling.IsAlive());
}

TEST_F(DestructionTest, DestroyingAComponentLeavesItsObject) {
  auto go = GameObject::Create("x");
  auto* a = go->AddComponent<Tracked>(&events, "a");
  go->AddComponent<Tracked>(&events, "b");
  Engine::Destroy(a);
  // The raw pointer is still valid for this second call because the component is only marked; the
  // single event below shows that the repeat has no effect.
  Engine::Destroy(a);
  Step();
  EXPECT_EQ(events, Events({"a.OnDestroyed"}));
  ASSERT_TRUE(go.IsAlive());
  EXPECT_EQ(go->ComponentCount(), 1u);
  EXPECT_EQ(go->GetComponent<Tracked>()->name, "b");
}

// Removes another listener when it dies (a subscription whose owner goes with it).
struct RemovesOnDestruction {
  // A plain pointer, so the object must still exist when this struct is destroyed.
  GameObject* object;
  Engine::ListenerId other;
  ~RemovesOnDestruction() { object->RemoveDestroyListener(other); }
};

TEST_F(DestructionTest, RemovedDestroyListenerIsNotCalled) {
  auto go = GameObject::Create("x");
  int calls = 0;
  // The braced temporary is copied into the shared one and then destroyed, so
  // RemoveDestroyListener already runs here with id 0. No listener has been added yet, so nothing
  // is lost.
  auto guard = std::make_shared<RemovesOnDestruction>(RemovesOnDestruction{go.Get(), 0});
  auto withGuard = go->AddDestroyListener([guard] {});
  auto id = go->AddDestroyListener([&] { ++calls; });
  go->AddDestroyListener([&] { calls += 10; });
  // The id of the last listener exists only now, so it is filled in after the guard has been
  // captured.
  guard->other = go->AddDestroyListener([&] { calls += 100; });
  // Drops the test's own reference. The copy inside the first listener is now the last one, so
  // removing that listener destroys the guard and calls RemoveDestroyListener again from within
  // the removal.
  guard.reset();
  go->RemoveDestroyListener(withGuard);  // its callable's destructor removes the last one
  go->RemoveDestroyListener(id);
  Engine::DestroyImmediate(go);
  // The listeners worth 1 and 100 were removed, one directly and one through the guard, which
  // leaves 10. No Step is needed, since DestroyImmediate outside a frame acts at once.
  EXPECT_EQ(calls, 10);
}

// Destroys at once, from one of its hooks, its own object, its parent or itself, then keeps
// using its own members.
class ImmediateDestroyer : public Engine::Component {
 public:
  enum class Target { OwnObject, Parent, Self };
  ImmediateDestroyer(std::string hook, Target target) : hook_(std::move(hook)), target_(target) {}
  std::string afterwards;

 protected:
  void OnCreated() override { Run("OnCreated"); }
  void Update() override { Run("Update"); }
  void OnDestroyed() override { Run("OnDestroyed"); }

 private:
  // Acts only in the hook chosen for the test case. The writes and reads after the switch are the
  // point: they would touch freed memory if the destruction were not held back until the hook has
  // returned.
  void Run(const std::string& now) {
    if (now != hook_) return;
    switch (target_) {
      case Target::OwnObject: Engine::DestroyImmediate(&gameObject()); break;
      case Target::Parent: Engine::DestroyImmediate(gameObject().Parent()); break;
      case Target::Self: Engine::DestroyImmediate(this); break;
    }
    afterwards = now + " went on";
    EXPECT_EQ(gameObject().Name(), "child");
  }
  std::string hook_;
  Target target_;
};

TEST_F(DestructionTest, ImmediateDestroyFromAHookWaitsUntilTheEndOfTheFrame) {
  using Target = ImmediateDestroyer::Target;
  // The target decides what must be gone after the frame: Parent takes the parent and the child,
  // OwnObject only the child, and Self only the component.
  const struct {
    const char* hook;
    Target target;
  } cases[] = {
      {"OnCreated", Target::OwnObject}, {"OnCreated", Target::Parent}, {"Update", Target::OwnObject},
      {"Update", Target::Parent},       {"Update", Target::Self},       {"OnDestroyed", Target::Parent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hook) + " " + std::to_string(static_cast<int>(c.target)));
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", parent.Get());
    Engine::ComponentHandle<ImmediateDestroyer> comp = child->AddComponent<ImmediateDestroyer>(c.hook, c.target);
    // OnCreated runs inside AddComponent, so its result can be checked before any frame has run,
    // with the doomed component still reachable.
    if (std::string(c.hook) == "OnCreated") {
      EXPECT_EQ(comp->afterwards, "OnCreated went on");
    }
    // OnDestroyed needs something to set it off, so the child is destroyed here; its hook then
    // takes the parent along in the same Step.
    if (std::string(c.hook) == "OnDestroyed") Engine::Destroy(child);
    Step();
    EXPECT_FALSE(comp.IsAlive());
    EXPECT_EQ(parent.IsAlive(), c.target != Target::Parent);
    EXPECT_EQ(child.IsAlive(), c.target == Target::Self);
    // Clears what the case left before the next one starts. In the Parent cases the handle is
    // already null by now.
    Engine::DestroyImmediate(parent);
  }
}

// Destroys another object from its own OnDestroyed: that one goes in the same frame.
class Chain : public Engine::Component {
 public:
  explicit Chain(Engine::GameObjectHandle next) : next_(next) {}

 protected:
  // Runs while the engine is already working through destroyed objects, so the queue grows during
  // its own processing. It must be drained until empty, not just for the entries present at the
  // start.
  void OnDestroyed() override { Engine::Destroy(next_); }

 private:
  Engine::GameObjectHandle next_;
};

TEST_F(DestructionTest, DestroyQueuedByADestroyHookHappensInTheSameFrame) {
  auto last = GameObject::Create("last");
  auto first = GameObject::Create("first");
  first->AddComponent<Chain>(last);
  Engine::Destroy(first);
  Step();
  EXPECT_FALSE(first.IsAlive());
  EXPECT_FALSE(last.IsAlive());
}

// Built in place by make_shared, so there is no temporary whose destructor would set the flag too
// early.
struct Flag {
  bool* released;
  ~Flag() { *released = true; }
};

TEST_F(DestructionTest, ReleasesWaitForTheEndOfTheFrame) {
  bool released = false;
  // Starts as true, the failing value, so the check holds only if the LateUpdate hook really ran
  // and saw the object unreleased.
  bool releasedDuringUpdate = true;
  Engine::Frame::AddHook(Engine::FramePhase::Update, [&] {
    if (Engine::Time::FrameCount() != 1) return;
    // The queue receives the only reference, so the flag is set exactly when the queue lets go.
    Engine::ReleaseAtEndOfFrame(std::make_shared<Flag>(&released));
  });
  Engine::Frame::AddHook(Engine::FramePhase::LateUpdate, [&] {
    if (Engine::Time::FrameCount() == 1) releasedDuringUpdate = released;
  });
  Step();
  EXPECT_FALSE(releasedDuringUpdate);
  EXPECT_TRUE(released);
}

TEST_F(DestructionTest, ShutdownDestroysWhatDestroyHooksCreate) {
  // The first object that survives loads is made during shutdown, by a destroy hook.
  auto go = GameObject::Create("x");
  // Captures the fixture to reach the event list. It runs inside ShutDown, so shutdown has to look
  // again for new objects after running hooks, or "late" would never get its OnDestroyed.
  go->AddDestroyListener([this] {
    auto late = GameObject::Create("late");
    late->AddComponent<Tracked>(&events, "late");
    late->DontDestroyOnLoad();
  });
  ShutDown();
  EXPECT_EQ(events, Events({"late.OnDestroyed"}));
}

// Engine work from a destructor, which runs while the object's memory goes.
class BuildsInItsDestructor : public Engine::Component {
 public:
  explicit BuildsInItsDestructor(Events* events) : events_(events) {}
  // gameObject() still answers here because the base part of the component is destroyed after this
  // body. The object itself is already going, so AddComponent gives null and Create a dead handle.
  ~BuildsInItsDestructor() override {
    const bool added = gameObject().AddComponent<Tracked>(events_, "late component") != nullptr;
    const bool created = GameObject::Create("late child", &gameObject()).IsAlive();
    events_->push_back(std::string("added ") + (added ? "yes" : "no") + ", created " + (created ? "yes" : "no"));
  }

 private:
  Events* events_;
};

TEST_F(DestructionTest, EngineWorkOnItsOwnObjectFromADestructorIsRefusedWithAnError) {
  LogCapture log;
  // The refusals are expected errors, so they are kept off the console; the capture still receives
  // them.
  Engine::Log::SetStderrEnabled(false);
  auto go = GameObject::Create("x");
  go->AddComponent<BuildsInItsDestructor>(&events);
  Engine::Destroy(go);
  Step();
  Step();  // a refused component must not reach the update list
  Engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(events, Events({"added no, created no"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "destructor"));
  EXPECT_FALSE(go.IsAlive());
}

TEST_F(DestructionTest, ShutdownDestroysEverythingWithHooks) {
  auto parent = GameObject::Create("parent");
  GameObject::Create("child", parent.Get())->AddComponent<Tracked>(&events, "child");
  auto survivor = GameObject::Create("survivor");
  survivor->AddComponent<Tracked>(&events, "survivor");
  survivor->DontDestroyOnLoad();
  bool released = false;
  Engine::ReleaseAtEndOfFrame(std::make_shared<Flag>(&released));
  ShutDown();
  // Sorted because the test does not fix the order in which separate trees are destroyed.
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, Events({"child.OnDestroyed", "survivor.OnDestroyed"}));
  // No frame ever ran, so this release can only have come from the shutdown.
  EXPECT_TRUE(released);
}

}  // namespace
