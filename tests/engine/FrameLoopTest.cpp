// The order of a frame's phases, mark-then-sweep of update lists and hooks, and the
// loop going on after an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/ReleaseQueue.h"
#include "engine/Time.h"
#include "engine/Timers.h"

namespace {

using Engine::FramePhase;
using Events = std::vector<std::string>;

// Writes one "name.Hook" entry for each callback, so a single list shows the order across
// components, hooks and timers. The list is borrowed and must outlive the component.
class Recorder : public Engine::Component {
 public:
  Recorder(Events* events, std::string name) : events_(events), name_(std::move(name)) {}

 protected:
  void OnCreated() override { events_->push_back(name_ + ".OnCreated"); }
  void Start() override { events_->push_back(name_ + ".Start"); }
  void FixedUpdate() override { events_->push_back(name_ + ".FixedUpdate"); }
  void Update() override { events_->push_back(name_ + ".Update"); }
  void LateUpdate() override { events_->push_back(name_ + ".LateUpdate"); }
  void OnDestroyed() override { events_->push_back(name_ + ".OnDestroyed"); }

 private:
  Events* events_;
  std::string name_;
};

// Marks the moment the release queue drops its last reference.
struct Noisy {
  Events* events;
  ~Noisy() { events->push_back("release"); }
};

class FrameLoopTest : public EngineFixture {
 protected:
  Events events;  // outlives the runtime: components record into it at shutdown
};

TEST_F(FrameLoopTest, PhasesRunInTheFixedOrder) {
  auto go = Engine::GameObject::Create("a");
  go->AddComponent<Recorder>(&events, "c");
  // Each phase gets a hook that records its name. In the expected list it follows the engine's own
  // work of that phase, such as "c.Update" before "hook.Update", so the hooks act as markers for
  // where a phase ends.
  for (auto [phase, name] : std::vector<std::pair<FramePhase, std::string>>{
           {FramePhase::Dispatch, "hook.Dispatch"},
           {FramePhase::Input, "hook.Input"},
           {FramePhase::FixedUpdate, "hook.FixedUpdate"},
           {FramePhase::Update, "hook.Update"},
           {FramePhase::GameTimers, "hook.GameTimers"},
           {FramePhase::RealTimers, "hook.RealTimers"},
           {FramePhase::Tweens, "hook.Tweens"},
           {FramePhase::LateUpdate, "hook.LateUpdate"},
           {FramePhase::EndOfFrame, "hook.EndOfFrame"},
       })
    Engine::Frame::AddHook(phase, [this, name] { events.push_back(name); });
  // Destroyed late in the frame so that it still updates in it.
  Engine::Frame::AddHook(FramePhase::EndOfFrame, [go] { Engine::Destroy(go); });
  // A delay and an interval of zero give a timer that fires once, in the next frame. The real
  // timer is started first although game timers run first, so the result shows phase order and not
  // the order of starting.
  Engine::Timers::Start(Engine::TimeKind::Real, 0, 0, [&] { events.push_back("timer.Real"); });
  Engine::Timers::Start(Engine::TimeKind::Game, 0, 0, [&] { events.push_back("timer.Game"); });
  Engine::MainThreadDispatcher::Post([&] { events.push_back("post"); });
  Engine::Frame::EnqueueInput([&] { events.push_back("input"); });
  go->AddDestroyListener([&] { events.push_back("destroyed"); });
  // Queued before the frame begins, yet expected as the very last event, after the destroy hooks.
  // Released objects thus outlive everything that might still use them in the frame.
  Engine::ReleaseAtEndOfFrame(std::make_shared<Noisy>(&events));
  // Drops the "c.OnCreated" that AddComponent recorded, leaving only what the frame itself
  // produces.
  events.clear();

  Step(1, 0.02);  // exactly one fixed step

  // Start comes before the first FixedUpdate, not just before Update. The object destroyed in
  // EndOfFrame still goes in this frame, with its listener called before the component's
  // OnDestroyed.
  const Events expected = {
      "post",          "hook.Dispatch",   "input",         "hook.Input",      "c.Start",
      "c.FixedUpdate", "hook.FixedUpdate", "c.Update",     "hook.Update",     "timer.Game",
      "hook.GameTimers", "timer.Real",    "hook.RealTimers", "hook.Tweens",   "c.LateUpdate",
      "hook.LateUpdate", "hook.EndOfFrame", "destroyed",   "c.OnDestroyed",   "release",
  };
  EXPECT_EQ(events, expected);
}

TEST_F(FrameLoopTest, TimeScaleZeroRunsNoFixedStepsAndStopsScaledTime) {
  Engine::GameObject::Create("a")->AddComponent<Recorder>(&events, "c");
  Engine::Time::SetTimeScale(0);
  // Five frames of 0.1 s: scaled time stands still at 0 while real time reaches 0.5. Update still
  // runs with a delta of 0, so code that divides by the delta must expect that.
  Step(5, 0.1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "c.FixedUpdate"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "c.Update"), 5);
  EXPECT_DOUBLE_EQ(Engine::Time::DeltaTime(), 0);
  EXPECT_DOUBLE_EQ(Engine::Time::UnscaledDeltaTime(), 0.1);
  EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStartup(), 0);
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 0.5, 1e-9);
  EXPECT_EQ(Engine::Time::FrameCount(), 5u);

  Engine::Time::SetTimeScale(2);
  events.clear();
  Step(1, 0.1);  // 0.2 s of scaled time: ten fixed steps of 0.02
  // 0.1 s at scale 2 is 0.2 s, which would need 0.2 / 0.02 = 10 fixed steps, but a frame runs at
  // most 8. The cap limits only the steps: the delta below is still the full 0.2.
  EXPECT_EQ(std::count(events.begin(), events.end(), "c.FixedUpdate"), 8) << "capped per frame";
  EXPECT_NEAR(Engine::Time::DeltaTime(), 0.2, 1e-12);
  EXPECT_NEAR(Engine::Time::TimeSinceStartup(), 0.2, 1e-12);
}

// Adds a component to another object during its update and destroys a third one.
class Mutator : public Engine::Component {
 public:
  Mutator(Events* events, Engine::GameObject* other, Engine::Component* victim)
      : victim(victim), events_(events), other_(other) {}
  // Public and set later, because the victim has to be added after this component to come behind
  // it in the update order.
  Engine::Component* victim;

 protected:
  void Update() override {
    events_->push_back("mutator.Update");
    // Acts once only. From the second frame on the victim is gone and the raw pointer must not be
    // used again.
    if (done_) return;
    done_ = true;
    other_->AddComponent<Recorder>(events_, "late");
    Engine::Destroy(victim);
    // Copies the list pointer instead of capturing this, so the hook does not depend on the
    // component staying alive.
    Engine::Frame::AddHook(FramePhase::Update, [e = events_] { e->push_back("new hook"); });
  }

 private:
  Events* events_;
  Engine::GameObject* other_;
  bool done_ = false;
};

TEST_F(FrameLoopTest, ItemsAddedDuringAPassStartNextFrameAndRemovedOnesAreSkipped) {
  Engine::Time::SetFixedDeltaTime(100);  // no fixed steps in these frames
  auto a = Engine::GameObject::Create("a");
  auto b = Engine::GameObject::Create("b");
  auto* mutator = a->AddComponent<Mutator>(&events, b.Get(), nullptr);
  mutator->victim = b->AddComponent<Recorder>(&events, "victim");  // updates after the mutator
  b->AddComponent<Recorder>(&events, "other");
  events.clear();
  Step();
  // The victim has its Start but no Update, because the mutator marked it earlier in the same
  // pass. "late" gets OnCreated at once, inside AddComponent, but no Start, Update or LateUpdate
  // in this frame, and the new hook stays silent as well.
  const Events frame1 = {"victim.Start",   "other.Start",      "mutator.Update",    "late.OnCreated",
                         "other.Update",   "other.LateUpdate", "victim.OnDestroyed"};
  EXPECT_EQ(events, frame1);
  events.clear();
  Step();
  // Now "late" starts and takes its place at the end of the update order. The hook added during
  // the last pass runs too, after the components.
  const Events frame2 = {"late.Start", "mutator.Update",   "other.Update",   "late.Update",
                         "new hook",   "other.LateUpdate", "late.LateUpdate"};
  EXPECT_EQ(events, frame2);
}

class Thrower : public Engine::Component {
 public:
  explicit Thrower(int* updates) : updates_(updates) {}

 protected:
  void Update() override {
    // Counts before throwing, so the test can see that the component is called again in the next
    // frame instead of being dropped after its first exception.
    ++*updates_;
    throw std::runtime_error("boom in update");
  }

 private:
  int* updates_;
};

TEST_F(FrameLoopTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  Engine::Log::SetStderrEnabled(false);
  int throws = 0;
  // Created before "good", so its exception is thrown first and would stop the other updates if it
  // were not caught for each component separately.
  Engine::GameObject::Create("bad")->AddComponent<Thrower>(&throws);
  Engine::GameObject::Create("good")->AddComponent<Recorder>(&events, "good");
  // Starts at once and repeats every 0.01 s. Its two logged ticks show that a throwing timer stays
  // scheduled, and the one-shot timer below shows that the others still fire.
  Engine::Timers::Start(Engine::TimeKind::Real, 0, 0.01, [] { throw std::logic_error("boom in timer"); });
  Engine::Timers::Start(Engine::TimeKind::Real, 0.001, 0, [&] { events.push_back("timer after"); });
  Step(2);
  Engine::Log::SetStderrEnabled(true);

  EXPECT_EQ(throws, 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "good.Update"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "good.LateUpdate"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "timer after"), 1);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 4u);  // two updates, two periodic ticks
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "boom in update"));
  // The log entry names the component type, the hook and the object, which is what leads a reader
  // from the message to the culprit.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "Thrower.Update on \"bad\""));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "boom in timer"));
}

TEST_F(FrameLoopTest, InactiveObjectsAndDisabledComponentsDoNotUpdate) {
  // A fixed step of 100 s is never reached here, which keeps FixedUpdate entries out of the
  // expected lists.
  Engine::Time::SetFixedDeltaTime(100);
  auto parent = Engine::GameObject::Create("parent");
  auto child = Engine::GameObject::Create("child", parent.Get());
  child->AddComponent<Recorder>(&events, "c");
  // Only the parent is switched off, so the child stays active in itself and must be held back by
  // its ancestor.
  parent->SetActive(false);
  Step();
  EXPECT_EQ(events, Events({"c.OnCreated"}));  // not even started
  parent->SetActive(true);
  // The object is active again, but the component is now disabled, and that alone must also hold
  // back Start.
  child->GetComponent<Recorder>()->SetEnabled(false);
  Step();
  EXPECT_EQ(events, Events({"c.OnCreated"}));
  child->GetComponent<Recorder>()->SetEnabled(true);
  Step();
  // Start waited through both idle frames and comes in the first frame in which the component can
  // update, right before that Update.
  EXPECT_EQ(events, Events({"c.OnCreated", "c.Start", "c.Update", "c.LateUpdate"}));
}

// Hooks of its own on LateUpdate only.
class LateOnly : public Engine::Component {
 public:
  explicit LateOnly(Events* events) : events_(events) {}

 private:
  void LateUpdate() override { events_->push_back("late-only.LateUpdate"); }
  Events* events_;
};

// Overrides no hook at all, so it must leave no trace in the order of the others.
class Idle : public Engine::Component {};

// Destroys another object at once from its update.
class Killer : public Engine::Component {
 public:
  Killer(Events* events, Engine::GameObjectHandle victim) : events_(events), victim_(victim) {}

 private:
  // Runs again in every later frame with a handle that has gone null by then, so DestroyImmediate
  // is also exercised with nothing left to destroy.
  void Update() override {
    events_->push_back("killer.Update");
    Engine::DestroyImmediate(victim_);
  }
  Events* events_;
  Engine::GameObjectHandle victim_;
};

TEST_F(FrameLoopTest, ComponentsWithoutAHookCostNothingAndTheRestKeepTheirOrder) {
  Engine::Time::SetFixedDeltaTime(0.1);  // one fixed step a frame
  auto a = Engine::GameObject::Create("a");
  a->AddComponent<Idle>();
  a->AddComponent<Recorder>(&events, "r1");
  // Placed between the two recorders on purpose: it is missing from the fixed and update passes
  // but must come between them in LateUpdate.
  a->AddComponent<LateOnly>(&events);
  a->AddComponent<Idle>();
  a->AddComponent<Recorder>(&events, "r2");
  events.clear();
  Step(1, 0.1);
  const Events frame = {"r1.FixedUpdate", "r2.FixedUpdate",       "r1.Update",    "r2.Update",
                        "r1.LateUpdate",  "late-only.LateUpdate", "r2.LateUpdate"};
  // The first frame is the usual one with both Start calls in front. All starts are finished
  // before any component gets its FixedUpdate.
  EXPECT_EQ(events, Events({"r1.Start", "r2.Start", "r1.FixedUpdate", "r2.FixedUpdate", "r1.Update", "r2.Update",
                            "r1.LateUpdate", "late-only.LateUpdate", "r2.LateUpdate"}));
  // Repeating the frame shows that the lists keep their order when nothing changes.
  for (int i = 0; i < 3; ++i) {
    events.clear();
    Step(1, 0.1);
    EXPECT_EQ(events, frame) << "frame " << i;
  }
  // Inactive, then active again: the same components, in the same order.
  a->SetActive(false);
  events.clear();
  Step(1, 0.1);
  EXPECT_TRUE(events.empty());
  a->SetActive(true);
  Step(1, 0.1);
  // After the object is active again the list equals an ordinary frame: no second Start, and the
  // components are back in their old places and not in order of reactivation.
  EXPECT_EQ(events, frame);
}

TEST_F(FrameLoopTest, AnObjectDestroyedAtOnceDuringUpdatesIsSkippedAndTheOthersGoOn) {
  Engine::Time::SetFixedDeltaTime(100);
  auto victim = Engine::GameObject::Create("victim");
  auto child = Engine::GameObject::Create("child", victim.Get());
  // Added before the recorders, so the killer updates first and the components it destroys are
  // still ahead in the same pass.
  Engine::GameObject::Create("killer")->AddComponent<Killer>(&events, victim);
  victim->AddComponent<Recorder>(&events, "victim");
  child->AddComponent<Recorder>(&events, "child");
  Engine::GameObject::Create("after")->AddComponent<Recorder>(&events, "after");
  Step();  // starts them all; the killer frees the victim's tree in its update
  // The first frame is left out of the comparison; what counts is that the following two contain
  // nothing of the victim or its child.
  events.clear();
  EXPECT_FALSE(victim);
  Step(2);
  EXPECT_EQ(events, Events({"killer.Update", "after.Update", "after.LateUpdate", "killer.Update", "after.Update",
                            "after.LateUpdate"}));
}

TEST_F(FrameLoopTest, ActivityFollowsAncestorsAcrossReparenting) {
  Engine::Time::SetFixedDeltaTime(100);
  auto off = Engine::GameObject::Create("off");
  auto on = Engine::GameObject::Create("on");
  auto middle = Engine::GameObject::Create("middle", on.Get());
  auto leaf = Engine::GameObject::Create("leaf", middle.Get());
  leaf->AddComponent<Recorder>(&events, "leaf");
  off->SetActive(false);
  // Counts all updates since the start of the test, so an unchanged number after a Step means the
  // leaf was held back in that frame.
  auto updates = [&] { return std::count(events.begin(), events.end(), "leaf.Update"); };
  Step();
  EXPECT_EQ(updates(), 1);
  // Moves the leaf's parent, not the leaf. The inactive state of the new ancestor has to reach two
  // levels down, and the count stays at 1.
  middle->SetParent(off.Get());
  Step();
  EXPECT_EQ(updates(), 1) << "under an inactive parent";
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  off->SetActive(true);
  // The roles are swapped: the old root is now off and the current one on. The count rising to 2
  // proves that the leaf follows its present ancestors only.
  on->SetActive(false);
  Step();
  EXPECT_EQ(updates(), 2);
  // Back under "on", which is inactive now, so the count stays at 2 until it is switched on again
  // and then becomes 3.
  middle->SetParent(on.Get());
  auto late = Engine::GameObject::Create("late", middle.Get());
  EXPECT_FALSE(late->ActiveInHierarchy()) << "made under an inactive ancestor";
  Step();
  EXPECT_EQ(updates(), 2);
  on->SetActive(true);
  EXPECT_TRUE(late->ActiveInHierarchy());
  Step();
  EXPECT_EQ(updates(), 3);
}

TEST_F(FrameLoopTest, RemovedHookStopsAtOnceAndRunStopsOnQuit) {
  int calls = 0;
  Engine::HookId id = 0;
  // The hook needs its own id, which exists only after AddHook returns. It is therefore declared
  // first and captured by reference; the hook cannot run before the assignment is done.
  id = Engine::Frame::AddHook(FramePhase::Update, [&] {
    // Removes the hook from inside its own third call. The count stays at 3 although the loop goes
    // on to frame 5.
    if (++calls == 3) Engine::Frame::RemoveHook(id);
  });
  Engine::Frame::AddHook(FramePhase::LateUpdate, [&] {
    // Quit ends the loop without cutting into the frame count: Run returns after frame 5 and
    // starts no sixth.
    if (Engine::Time::FrameCount() == 5) runtime().Quit();
  });
  runtime().Run();  // virtual clock: frames are not slept through
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Engine::Time::FrameCount(), 5u);
  // Five frames span four intervals, because the first one has no time behind it: 4 / 60 s at the
  // default rate.
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 4.0 / 60, 1e-9);
}

}  // namespace

namespace {

TEST(RuntimeTest, RunOnTheSteadyClockMeasuresRealFramesAndOnlyOneRuntimeExists) {
  auto folder = std::filesystem::temp_directory_path() / "quintar-runtime-test";
  {
    // The inner block ends the runtime's life before the checks after it: Current must be null
    // again, and the folder may be removed only when the runtime is done with it.
    Engine::RuntimeOptions options;
    options.persistentDataPath = folder;
    options.clock = std::make_shared<Engine::SteadyClock>();
    options.targetFrameRate = 500;
    Engine::Runtime runtime(options);
    // The failed second constructor must not disturb the first runtime, which the next line
    // confirms is still the current one.
    EXPECT_THROW(Engine::Runtime second(options), std::logic_error);
    EXPECT_EQ(Engine::Runtime::Current(), &runtime);
    double measured = 0;
    Engine::Frame::AddHook(FramePhase::Update, [&] {
      measured += Engine::Time::UnscaledDeltaTime();
      if (Engine::Time::FrameCount() == 4) runtime.Quit();
    });
    runtime.Run();
    EXPECT_EQ(Engine::Time::FrameCount(), 4u);
    // Four frames contain three paced intervals of 1 / 500 = 0.002 s. With a 10 percent allowance
    // for timer accuracy the bound is 0.0054 s. There is no upper bound, since a busy machine can
    // stretch a frame by any amount.
    EXPECT_GE(measured, 3 * 0.002 * 0.9) << "frames are paced at the target rate";
  }
  EXPECT_EQ(Engine::Runtime::Current(), nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
