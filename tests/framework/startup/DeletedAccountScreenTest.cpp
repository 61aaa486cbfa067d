/*
 * Checks that a request opens one screen, that a newer request takes its place together with its
 * callback, and that Continue or disposing the entity closes it.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/DeletedAccountScreenEntity.h"

using namespace Vornek::Framework;

namespace {

class DeletedAccountScreen : public ScreenFixture {
 protected:
  ViewTemplate asset = ScreenTemplate<DeletedAccountScreenView>(
      "DeletedAccountScreenView", [](DeletedAccountScreenView& view, Engine::GameObject& root) {
        view.continueButton = AddButton(root, "Continue");
      });
};

}  // namespace

TEST_F(DeletedAccountScreen, ARequestReplacesTheOldScreenAndContinueRunsTheCallbackOnce) {
  auto& uiRoot = UiRoot();
  auto show = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();
  auto entity = DeletedAccountScreenEntity::Create({asset, uiRoot.Handle(), show});

  int first = 0, second = 0;
  show->Notify([&] { ++first; });
  // Both requests come before the first Step, so a single child and first == 0 show that the
  // earlier callback was dropped, not queued.
  show->Notify([&] { ++second; });
  Step();
  ASSERT_EQ(uiRoot.ChildCount(), 1u);
  EXPECT_TRUE(Click("Continue"));
  Click("Continue");  // the screen only goes at the end of the frame
  Step();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(uiRoot.ChildCount(), 0u);

  show->Notify(nullptr);  // a null callback is skipped; the screen still closes
  Step();
  EXPECT_TRUE(Click("Continue"));
  Step();
  EXPECT_EQ(uiRoot.ChildCount(), 0u);

  show->Notify([] {});
  // No click here: disposing the entity must remove the requested screen by itself.
  entity->Dispose();
  Step();
  EXPECT_EQ(uiRoot.ChildCount(), 0u);
  show->Dispose();
}
