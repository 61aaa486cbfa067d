#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/DeletedAccountScreenEntity.h"

using namespace Vornek::Framework;

TEST(DeletedAccountScreen, ARequestReplacesTheOldScreenAndContinueRunsTheCallbackOnce) {
  Engine::Runtime runtime;
  auto* uiRoot = Engine::GameObject::Create("UiRoot").Get();
  uiRoot->AddComponent<Engine::UI::Canvas>();
  ViewTemplate asset("DeletedAccountScreenView", [](Engine::GameObject& parent) {
    auto* root = Engine::GameObject::Create("DeletedAccountScreenView", &parent).Get();
    auto* view = root->AddComponent<DeletedAccountScreenView>();
    view->continueButton = Engine::GameObject::Create("Continue", root)->AddComponent<Engine::UI::Button>();
    return Engine::GameObjectHandle(root);
  });
  auto show = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();
  auto entity = DeletedAccountScreenEntity::Create({asset, uiRoot, show});

  int first = 0, second = 0;
  show->Notify([&] { ++first; });
  show->Notify([&] { ++second; });
  runtime.StepFrame(0.02);
  ASSERT_EQ(uiRoot->ChildCount(), 1u);
  auto* button = entity->View()->continueButton.Get();
  EXPECT_TRUE(button->Click());
  button->Click();  // the screen only goes at the end of the frame
  runtime.StepFrame(0.02);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(uiRoot->ChildCount(), 0u);

  show->Notify(nullptr);  // a null callback is skipped; the screen still closes
  runtime.StepFrame(0.02);
  entity->View()->continueButton->Click();
  runtime.StepFrame(0.02);
  EXPECT_EQ(uiRoot->ChildCount(), 0u);

  show->Notify([] {});
  entity->Dispose();
  runtime.StepFrame(0.02);
  EXPECT_EQ(uiRoot->ChildCount(), 0u);
  show->Dispose();
}
