/*
 * Checks the order and completeness of an owner's disposal. Owner, Child and View write into one
 * shared journal, so a single list shows who was released and when: kept operations are abandoned
 * first, then children go in reverse order, then the hook runs, and attached engine objects follow
 * at the end of the frame. Coroutines that wait on behalf of an owner are part of this: they end
 * with it unless they opt out. Since engine objects and abandoned coroutine frames go only when a
 * frame is stepped, tests call Frame() before checking them.
 */
#include "framework/core/BaseDisposable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MainThreadDispatcher.h"
#include "framework/core/ActionAwaiter.h"
#include "framework/core/ObservableOperation.h"
#include "CoreTestSupport.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Async;

namespace {

using Journal = std::vector<std::string>;

// Writes its name before it may throw, so a failing child still shows its place in the order.
struct Child : ::Rx::IDisposable {
  Child(Journal* j, std::string n, bool t = false) : journal(j), name(std::move(n)), throws(t) {}
  void Dispose() override {
    journal->push_back(name);
    if (throws) throw std::runtime_error(name + " failed");
  }
  Journal* journal;
  std::string name;
  bool throws;
};

struct View : Engine::Component {
  explicit View(Journal* j) : journal(j) {}
  void OnDestroyed() override { journal->push_back("view destroyed"); }
  Journal* journal;
};

// Makes the base's registration methods callable from the tests and records the moment its hook
// runs. The journal is borrowed and must outlive the owner.
class Owner : public BaseDisposable {
 public:
  explicit Owner(Journal* j, bool throwOnDispose = false) : journal_(j), throwOnDispose_(throwOnDispose) {}
  using BaseDisposable::AddUnsafe;
  using BaseDisposable::AttachComponent;
  using BaseDisposable::KeepOperation;
  using BaseDisposable::KeptOperationCount;
  using BaseDisposable::OpenScreen;

 protected:
  void OnDispose() override {
    journal_->push_back("OnDispose");
    if (throwOnDispose_) throw std::runtime_error("OnDispose failed");
  }

 private:
  Journal* journal_;
  bool throwOnDispose_;
};

// Counts the coroutine frames still alive: a local of this type raises the counter when the body
// starts and lowers it when the frame is destroyed, whether the body finished or was abandoned.
struct Live {
  explicit Live(int* n) : n_(n) { ++*n_; }
  Live(const Live&) = delete;
  ~Live() { --*n_; }
  int* n_;
};

// Awaits what the owner keeps; records whether it ever resumed.
Task<int> AwaitKept(std::shared_ptr<Owner> owner, AwaiterPtr<int> source, Journal* journal, int* live) {
  Live guard(live);
  auto kept = owner->KeepOperation(source);
  // On a disposed owner KeepOperation returns null; awaiting that null never resumes, and the
  // frame is dropped instead.
  int v = co_await kept;
  journal->push_back("resumed " + std::to_string(v));
  co_return v;
}

struct ScreenView : Engine::Component {
  struct Ctx {
    std::string title;
  };
  // Stores the title so that a test can read back which context OpenScreen delivered.
  void SetCtx(Ctx ctx) { title = std::move(ctx.title); }
  std::string title;
};

// What OpenScreen needs of a view template: a builder under a parent; `withView` false
// builds an object without the view.
struct StubTemplate {
  bool withView = true;
  template <class TView>
  TView* Instantiate(Engine::GameObject& parent) const {
    auto* object = Engine::GameObject::Create("screen", &parent).Get();
    // Without the view the object still stays under the parent; the child count in a later test
    // relies on that.
    return withView ? object->AddComponent<TView>() : nullptr;
  }
};

class BaseDisposableTest : public CoreTest::CoreFixture {
 protected:
  Journal journal;
  View* MakeView(const char* name) { return Engine::GameObject::Create(name)->AddComponent<View>(&journal); }
};

// Children are registered as A, B, C, A and disposed from the last to the first, giving A, C, B,
// A. There is no entry from the waiting coroutine, because its operation was abandoned and not
// completed.
TEST_F(BaseDisposableTest, DisposesOperationsThenChildrenInReverseThenHookThenObjectsOnce) {
  auto owner = std::make_shared<Owner>(&journal);
  int live = 0;
  auto source = std::make_shared<ActionAwaiter<int>>();
  auto task = AwaitKept(owner, source, &journal, &live);
  EXPECT_EQ(owner->KeptOperationCount(), 1u);
  auto a = owner->AddUnsafe(std::make_shared<Child>(&journal, "A"));
  owner->AddUnsafe(std::make_shared<Child>(&journal, "B"));
  owner->AddUnsafe(std::make_shared<Child>(&journal, "C"));
  owner->AddUnsafe(a);  // registered twice: disposed twice
  View* view = owner->AttachComponent(MakeView("view"));
  ASSERT_NE(view, nullptr);

  owner->Dispose();
  // The second call must add nothing: the journal holds one pass and one "OnDispose".
  owner->Dispose();
  EXPECT_TRUE(owner->IsDisposed());
  EXPECT_EQ(owner->KeptOperationCount(), 0u);
  EXPECT_EQ(journal, (Journal{"A", "C", "B", "A", "OnDispose"}));
  Frame();  // engine objects go at the end of the frame, and so do abandoned frames
  EXPECT_EQ(journal.back(), "view destroyed");
  EXPECT_EQ(live, 0);

  // The source itself still accepts its value after the disposal, but the coroutine's frame is
  // gone, so neither "resumed 5" nor a completed task may follow.
  source->Continue(5);  // too late: the awaiting code was abandoned
  Frame();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "resumed 5"), 0);
  EXPECT_FALSE(task.IsCompleted());
}

// B throws in the middle of the pass, yet A after it, the hook and the view are all still reached.
// The two failures end differently: the child's is logged, the hook's is not.
TEST_F(BaseDisposableTest, FailingChildOrHookDoesNotStopTheRestOfTheDisposal) {
  auto owner = std::make_shared<Owner>(&journal, /*throwOnDispose=*/true);
  owner->AddUnsafe(std::make_shared<Child>(&journal, "A"));
  owner->AddUnsafe(std::make_shared<Child>(&journal, "B", /*throws=*/true));
  owner->AddUnsafe(std::make_shared<Child>(&journal, "C"));
  owner->AttachComponent(MakeView("view"));

  EXPECT_NO_THROW(owner->Dispose());
  Frame();
  EXPECT_EQ(journal, (Journal{"C", "B", "A", "OnDispose", "view destroyed"}));
  EXPECT_TRUE(Logged("B failed"));
  EXPECT_FALSE(Logged("OnDispose failed"));  // the hook's failures are discarded
}

TEST_F(BaseDisposableTest, RegistrationOnDisposedOwnerReleasesWhatWasOffered) {
  auto owner = std::make_shared<Owner>(&journal);
  EXPECT_EQ(owner->AddUnsafe(std::shared_ptr<Child>()), nullptr);
  EXPECT_EQ(owner->AttachComponent<View>(nullptr), nullptr);
  View* gone = MakeView("gone");
  // Destroy only marks the object, and "view destroyed" comes with the next frame, but
  // AttachComponent already refuses it.
  Engine::Destroy(&gone->gameObject());
  EXPECT_EQ(owner->AttachComponent(gone), nullptr);
  owner->Dispose();

  // The caller gets null, yet the child offered is disposed on the spot, so nothing handed to a
  // disposed owner is left without someone to release it.
  EXPECT_EQ(owner->AddUnsafe(std::make_shared<Child>(&journal, "late")), nullptr);
  EXPECT_EQ(owner->AttachComponent(MakeView("late view")), nullptr);
  EXPECT_EQ(owner->KeepOperation(Task<int>::FromResult(1)), nullptr);
  EXPECT_EQ(owner->KeepOperation(std::make_shared<ActionAwaiter<>>()), nullptr);
  int live = 0;
  auto abandoned = AwaitKept(owner, std::make_shared<ActionAwaiter<int>>(), &journal, &live);  // awaits null
  Frame();
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(abandoned.IsCompleted());
  // "late" is written as soon as the child is offered. The two "view destroyed" entries come from
  // the later frame, one for the object destroyed by the test and one for the view refused by the
  // disposed owner.
  EXPECT_EQ(journal, (Journal{"OnDispose", "late", "view destroyed", "view destroyed"}));
}

TEST_F(BaseDisposableTest, DisposeSkipsAnObjectTheEngineDestroyedMeanwhile) {
  auto owner = std::make_shared<Owner>(&journal);
  View* view = owner->AttachComponent(MakeView("view"));
  // Destroys at once, so the view's entry precedes "OnDispose". The owner must notice that the
  // object is gone; the journal shows a single destruction.
  Engine::DestroyImmediate(&view->gameObject());
  owner->Dispose();
  Frame();
  EXPECT_EQ(journal, (Journal{"view destroyed", "OnDispose"}));
}

TEST_F(BaseDisposableTest, KeepOperationTracksOnlyPendingWorkAndForgetsItOnCompletion) {
  auto owner = std::make_shared<Owner>(&journal);
  EXPECT_EQ(owner->KeepOperation(Task<int>()), nullptr);
  EXPECT_EQ(owner->KeepOperation(AwaiterPtr<int>()), nullptr);

  auto done = owner->KeepOperation(Task<int>::FromResult(3));
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->GetResult(), 3);
  auto completeAwaiter = std::make_shared<ActionAwaiter<int>>();
  completeAwaiter->Continue(4);
  // An awaiter that is already complete comes back as the same object, without a wrapper, and is
  // not counted as kept.
  EXPECT_EQ(owner->KeepOperation(completeAwaiter), completeAwaiter);
  EXPECT_EQ(owner->KeptOperationCount(), 0u);

  int live = 0;
  auto source = std::make_shared<ActionAwaiter<int>>();
  auto task = AwaitKept(owner, source, &journal, &live);
  EXPECT_EQ(owner->KeptOperationCount(), 1u);
  // On the main thread the coroutine resumes inside this call, so the journal, the count and the
  // result can be checked without stepping a frame.
  source->Continue(8);
  EXPECT_EQ(journal, (Journal{"resumed 8"}));
  EXPECT_EQ(owner->KeptOperationCount(), 0u);
  EXPECT_EQ(task.GetResult(), 8);
  owner->Dispose();
}

// A kept task whose producer answers after the owner is gone: nobody resumes, and the
// failure nobody observed is logged when the task dies.
Task<> AwaitKeptTask(std::shared_ptr<Owner> owner, Task<int> work, Journal* journal) {
  auto kept = owner->KeepOperation(work);
  co_await kept;
  journal->push_back("resumed");
}

TEST_F(BaseDisposableTest, KeptTaskFinishingAfterDisposalIsNotObserved) {
  auto owner = std::make_shared<Owner>(&journal);
  {
    // The producer and the waiting task live in this inner scope so that they are gone before the
    // log is checked: the failure is reported only once the task dies.
    TaskCompletionSource<int> producer;
    auto waiting = AwaitKeptTask(owner, producer.GetTask(), &journal);
    owner->Dispose();
    // The wait was abandoned by the disposal above, so nobody takes this exception and "resumed"
    // never reaches the journal.
    producer.TrySetException(std::make_exception_ptr(std::runtime_error("late failure")));
    Frame();
  }
  Frame();
  EXPECT_EQ(journal, (Journal{"OnDispose"}));
  EXPECT_TRUE(Logged("late failure"));
}

// The usual road of a backend answer: the task is finished on a worker thread, and the
// code awaiting the kept operation resumes later, on the main thread.
Task<int> AwaitKeptOnMain(std::shared_ptr<Owner> owner, Task<int> work, bool* resumedOnMain) {
  // The resume is tied to the main thread although `work` may be finished on any other; the flag
  // is set right after the wait to record where the code went on.
  auto kept = owner->KeepOperation(work);
  int v = co_await kept;
  *resumedOnMain = Engine::MainThreadDispatcher::IsMainThread();
  co_return v;
}

TEST_F(BaseDisposableTest, KeptTaskFinishedOnAWorkerResumesOnTheMainThread) {
  auto owner = std::make_shared<Owner>(&journal);
  TaskCompletionSource<int> producer;
  bool onMain = false;
  auto task = AwaitKeptOnMain(owner, producer.GetTask(), &onMain);
  std::thread([&producer] { producer.TrySetResult(4); }).join();
  // The worker has been joined and the result is set, but the resume is only posted, so the task
  // stays pending until the frame below.
  EXPECT_FALSE(task.IsCompleted());
  Frame();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), 4);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(owner->KeptOperationCount(), 0u);
  owner->Dispose();
}

TEST_F(BaseDisposableTest, OpenScreenAttachesTheViewAndGivesItItsContext) {
  auto owner = std::make_shared<Owner>(&journal);
  auto* root = Engine::GameObject::Create("root").Get();
  auto* plain = owner->OpenScreen<ScreenView>(StubTemplate{}, root->Handle(), ScreenView::Ctx{"plain"});
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->title, "plain");
  EXPECT_EQ(plain->gameObject().Parent(), root);
  // A context made from the new view, as a screen that closes only itself needs.
  auto* made = owner->OpenScreen<ScreenView>(StubTemplate{}, root->Handle(), [](ScreenView& view) {
    return ScreenView::Ctx{view.gameObject().Name() + " made"};
  });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->title, "screen made");

  // The raw pointers cannot tell that their views are gone and must not be used after the frame
  // below; the handles turn false instead.
  Engine::ComponentHandle<ScreenView> first = plain, second = made;
  owner->Dispose();
  Frame();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

// Three refusals: an empty root handle, a template that yields no view, and a disposed owner. The
// counter shows that the context function is not called in these cases, so it can rely on
// receiving a real view.
TEST_F(BaseDisposableTest, OpenScreenOpensNothingWithoutRootViewOrLiveOwner) {
  auto owner = std::make_shared<Owner>(&journal);
  auto* root = Engine::GameObject::Create("root").Get();
  Engine::GameObjectHandle rootHandle = root->Handle();
  int made = 0;
  auto countingCtx = [&made](ScreenView&) {
    ++made;
    return ScreenView::Ctx{};
  };

  EXPECT_EQ(owner->OpenScreen<ScreenView>(StubTemplate{}, Engine::GameObjectHandle(), countingCtx), nullptr);
  EXPECT_EQ(owner->OpenScreen<ScreenView>(StubTemplate{false}, rootHandle, countingCtx), nullptr);
  owner->Dispose();
  EXPECT_EQ(owner->OpenScreen<ScreenView>(StubTemplate{}, rootHandle, countingCtx), nullptr);
  Frame();
  EXPECT_EQ(made, 0);
  EXPECT_EQ(root->ChildCount(), 1u);  // only the object without a view, which the stub leaves
}

// A screen that asks and waits for an answer only it holds: the frame holds the screen and
// the answer, the answer holds the frame. Nothing but the owner's disposal can end that.
Task<int> AskAndWait(std::shared_ptr<Owner> /*self*/, int* live) {
  Live guard(live);
  auto answer = std::make_shared<ActionAwaiter<int>>();
  auto asked = std::make_shared<Vornek::Framework::Rx::ObservableOperation<int, int>>(1);
  // The test never answers, so the coroutine stops here and does not reach the second wait. The
  // body does not use the owner; the unnamed parameter alone ties this wait to the owner's
  // disposal.
  int v = co_await answer;
  v += co_await asked;
  co_return v;
}

// The leading OutliveOwner argument is what opts out: the owner is still passed in, but its
// disposal no longer ends the wait.
Task<int> AskAndWaitBeyondDisposal(OutliveOwner, std::shared_ptr<Owner> /*self*/,
                                   std::shared_ptr<ActionAwaiter<int>> answer) {
  int v = co_await answer;
  co_return v;
}

TEST_F(BaseDisposableTest, DisposingAnOwnerEndsTheWaitsOfItsMethodsSoNothingLeaks) {
  int live = 0;
  // Observes the owner without holding it. Once the inner scope has dropped `screen`, only the
  // coroutine's own copy of the pointer can keep the owner alive, so an expired pointer proves
  // that the frame was destroyed.
  std::weak_ptr<Owner> weak;
  {
    auto screen = std::make_shared<Owner>(&journal);
    weak = screen;
    auto waiting = AskAndWait(screen, &live);
    screen->Dispose();  // closed without an answer
    EXPECT_EQ(live, 1) << "the frame goes at the end of the frame, not under Dispose";
  }
  Frame();
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(weak.expired()) << "the frame kept its owner alive";

  // A method started on a disposed owner is abandoned at its first wait.
  auto disposed = std::make_shared<Owner>(&journal);
  disposed->Dispose();
  // The body does start, so `live` rises for a moment; the frame is dropped at the next Frame()
  // and the task never completes.
  auto late = AskAndWait(disposed, &live);
  Frame();
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(late.IsCompleted());

  // Opting out: the method goes on after its owner's disposal.
  auto store = std::make_shared<Owner>(&journal);
  auto answer = std::make_shared<ActionAwaiter<int>>();
  auto sending = AskAndWaitBeyondDisposal({}, store, answer);
  store->Dispose();
  Frame();
  // The owner is disposed and a frame has passed, yet the coroutine is still waiting; on the main
  // thread this value completes it before the call returns.
  answer->Continue(5);
  ASSERT_TRUE(sending.IsCompleted());
  EXPECT_EQ(sending.GetResult(), 5);
}

// Owner-scoped waiting keeps the result path: an answered wait resumes as before.
TEST_F(BaseDisposableTest, AnAnsweredWaitOfAnOwnedMethodResumes) {
  int live = 0;
  auto screen = std::make_shared<Owner>(&journal);
  auto answer = std::make_shared<ActionAwaiter<int>>();
  auto waiting = AwaitKept(screen, answer, &journal, &live);
  // The answer arrives while the owner is alive, so the value passes through the kept operation to
  // the task. The Dispose at the end finds no wait left to abandon.
  answer->Continue(3);
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.GetResult(), 3);
  screen->Dispose();
}

}  // namespace
