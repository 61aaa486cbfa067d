/*
 * Checks what a component lets go of when its object is destroyed: the operations it keeps and the
 * fields it registered for release. The test fills a view, suspends a coroutine on an operation
 * the view keeps, destroys the object and steps a frame, then reads reference counts and completes
 * the operation too late to wake anyone.
 */
#include "framework/core/BaseComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/core/ActionAwaiter.h"
#include "CoreTestSupport.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Async;

namespace {

class RowsView : public BaseComponent {
 public:
  using BaseComponent::KeepOperation;
  using BaseComponent::KeptOperationCount;

  std::shared_ptr<std::vector<int>> rows;  // shared with the model
  std::vector<std::string> labels;          // owned
  std::function<void()> onClick;
  int clicks = 7;  // primitive: left alone

 protected:
  // Registers the fields themselves, not their contents: the test fills them later, and whatever
  // they hold at destruction is released.
  void OnCreated() override { ReleaseOnDestroy(rows, labels, onClick); }
};

// Runs at once up to the co_await, so the operation is counted as soon as the call returns. The
// view is not touched after the wait, when it may already be destroyed.
Task<> AwaitInView(RowsView* view, AwaiterPtr<int> source, bool* resumed) {
  auto kept = view->KeepOperation(source);
  co_await kept;
  *resumed = true;
}

class BaseComponentTest : public CoreTest::CoreFixture {};

TEST_F(BaseComponentTest, DestroyAbandonsKeptOperationsAndReleasesOnlyItsOwnReferences) {
  auto go = Engine::GameObject::Create("rows");
  auto* view = go->AddComponent<RowsView>();
  Engine::ComponentHandle<RowsView> handle(view);
  auto model = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
  view->rows = model;
  view->labels = {"a", "b"};
  // The lambda holds a second reference to the token, so a count back at 1 proves that the
  // callback itself was destroyed.
  auto token = std::make_shared<int>(0);
  view->onClick = [token] {};

  auto source = std::make_shared<ActionAwaiter<int>>();
  bool resumed = false;
  auto task = AwaitInView(view, source, &resumed);
  EXPECT_EQ(view->KeptOperationCount(), 1u);

  Engine::Destroy(go);
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(*model, (std::vector<int>{1, 2, 3}));  // the model's list is not emptied
  EXPECT_EQ(model.use_count(), 1);                 // the view's reference is gone
  EXPECT_EQ(token.use_count(), 1);                 // the callback was released
  // The source outlives the view and completes normally; only the wait made through the view was
  // cut off.
  source->Continue(1);
  Frame();
  EXPECT_FALSE(resumed);
}

TEST_F(BaseComponentTest, KeepOperationOfNullLogsAndReturnsNull) {
  auto* view = Engine::GameObject::Create("rows")->AddComponent<RowsView>();
  EXPECT_EQ(view->KeepOperation(AwaiterPtr<int>()), nullptr);
  EXPECT_EQ(view->KeepOperation(Task<int>()), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "can't keep null awaiter"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "can't keep null task"));

  // A finished awaiter is wrapped and forgotten at once.
  auto done = std::make_shared<ActionAwaiter<int>>();
  done->Continue(2);
  auto kept = view->KeepOperation(done);
  EXPECT_EQ(kept->GetResult(), 2);
  EXPECT_EQ(view->KeptOperationCount(), 0u);
}

}  // namespace
