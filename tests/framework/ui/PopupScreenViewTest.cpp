// Floating text pop-ups: spawned from the template, flown and faded on the virtual clock,
// then removed and destroyed before their own completion runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/popups/FlyToAndFadePopupAnimation.h"
#include "framework/ui/popups/PopupScreenView.h"
#include "framework/ui/popups/PopupWithShadowView.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using namespace Vornek::Framework;
using namespace Vornek::Framework::UI;

// The pop-up as an editor prefab would have it: a moving, fading root with two labels.
GameObjectHandle BuildPopup(GameObject& parent) {
  auto root = GameObject::Create("Popup", &parent);
  auto& rect = RectTransform::Of(*root.Get());
  // With both anchors in the lower left corner, the anchored position is the distance from that
  // corner, which lets the tests compare it directly with a scaled screen position.
  rect.SetAnchors({0, 0}, {0, 0});
  auto* group = root->AddComponent<CanvasGroup>();
  auto* animation = root->AddComponent<FlyToAndFadePopupAnimation>();
  animation->animationTargetTransform = &rect;
  animation->animationTargetCanvasGroup = group;
  animation->animationTimeSeconds = 1;
  animation->animationFlyDistance = 100;
  animation->animationDirection = {0, 5};  // normalised to straight up
  auto* view = root->AddComponent<PopupWithShadowView>();
  view->popupAnimation = animation;
  view->messageText = GameObject::Create("Message", root.Get())->AddComponent<Text>();
  view->shadowMessageText = GameObject::Create("Shadow", root.Get())->AddComponent<Text>();
  return root;
}

class PopupScreenViewTest : public ScreenFixture {
 protected:
  // The base fixture must be set up first, because UiRoot() is used right after it. The pop-ups'
  // root is stretched over the whole canvas, so its lower left corner is the canvas's own. It is a
  // sibling of the screen object, not its child, which matters when the screen is destroyed.
  void SetUp() override {
    ScreenFixture::SetUp();
    auto* canvasObject = &UiRoot();
    canvasObject->GetComponent<Canvas>()->SetScaleFactor(2);
    auto* popupsRoot = GameObject::Create("PopupsRoot", canvasObject).Get();
    auto& rootRect = RectTransform::Of(*popupsRoot);
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    screen = GameObject::Create("DeathPopups", canvasObject)->AddComponent<PopupScreenView>();
    screen->popupViewsRoot = &rootRect;
    screen->popupViewTemplate = ViewTemplate("Popup", BuildPopup);
    root = popupsRoot;
  }

  // Gives null both for a missing child and for a child without the shadowed view, so callers
  // check the result before using it.
  PopupWithShadowView* PopupAt(size_t index) const {
    auto* child = root->GetChild(index);
    return child ? child->GetComponent<PopupWithShadowView>() : nullptr;
  }

  PopupScreenView* screen = nullptr;
  GameObject* root = nullptr;
  // Collects the completion callbacks in the order they ran. The lambdas capture it by reference,
  // so it has to outlive the pop-ups.
  std::vector<std::string> completed;
};

TEST_F(PopupScreenViewTest, PopupFliesFadesThenIsRemovedBeforeItsCompletionRuns) {
  screen->ShowPopup({{200, 300}, "+50"}, [&] {
    completed.push_back("+50");
    EXPECT_EQ(screen->ActiveCount(), 0u);  // removed before the caller hears of it
  });
  ASSERT_EQ(screen->ActiveCount(), 1u);
  auto* popup = PopupAt(0);
  ASSERT_NE(popup, nullptr);
  // The handle can still be asked after the pop-up is destroyed, which the raw pointers taken from
  // it cannot. Those are used only while the animation is running.
  ComponentHandle<PopupWithShadowView> handle(popup);
  EXPECT_EQ(popup->messageText->GetText(), "+50");
  EXPECT_EQ(popup->shadowMessageText->GetText(), "+50");
  auto& rect = RectTransform::Of(popup->gameObject());
  // Screen pixels over the canvas scale of 2.
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, 150}));

  StepSeconds(0.4);
  auto* group = popup->gameObject().GetComponent<CanvasGroup>();
  EXPECT_EQ(group->Alpha(), 1);  // the fade waits for the second half
  // The flight covers 100 units in one second, from y 150 towards 250. At 0.4 s it must have begun
  // but covered less than half the way.
  EXPECT_GT(rect.AnchoredPosition().y, 150);
  EXPECT_LT(rect.AnchoredPosition().y, 200);
  EXPECT_TRUE(completed.empty());

  // At 0.8 s the fade, which begins at 0.5 s, is partly done, so alpha lies strictly between 1 and
  // 0.
  StepSeconds(0.4);
  EXPECT_LT(group->Alpha(), 1);
  EXPECT_GT(group->Alpha(), 0);

  // This passes the one-second end, at 1.1 s in total. The callback has run once, and both the
  // view and its object are gone.
  StepSeconds(0.3);
  EXPECT_EQ(completed, std::vector<std::string>{"+50"});
  EXPECT_EQ(screen->ActiveCount(), 0u);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(root->ChildCount(), 0u);
}

TEST_F(PopupScreenViewTest, TwoPopupsRunIndependentlyAndEachEndsOnlyItself) {
  screen->ShowPopup({{0, 0}, "first"}, [&] { completed.push_back("first"); });
  StepSeconds(0.5);
  screen->ShowPopup({{0, 0}, "second"}, [&] { completed.push_back("second"); });
  // Pop-ups are added as children in the order shown, so the second one is at index 1 while the
  // first is still flying.
  ComponentHandle<PopupWithShadowView> second(PopupAt(1));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->messageText->GetText(), "second");

  // The first pop-up has now run 1.2 s and is finished. The second has run only 0.7 s and must
  // keep its own clock, list entry and fade.
  StepSeconds(0.7);
  EXPECT_EQ(completed, std::vector<std::string>{"first"});
  EXPECT_EQ(screen->ActiveCount(), 1u);
  EXPECT_TRUE(second.IsAlive());
  EXPECT_GT(second->gameObject().GetComponent<CanvasGroup>()->Alpha(), 0);  // still fading

  StepSeconds(0.5);
  EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(second.IsAlive());
}

TEST_F(PopupScreenViewTest, DestroyingTheScreenDestroysItsPopupsWithoutCompletingThem) {
  screen->ShowPopup({{0, 0}, "a"}, [&] { completed.push_back("a"); });
  screen->ShowPopup({{0, 0}, "b"});  // no completion is fine
  StepSeconds(0.3);
  ASSERT_EQ(root->ChildCount(), 2u);

  // The pop-ups hang under PopupsRoot and would survive the screen's object, so the screen has to
  // destroy them itself.
  Destroy(&screen->gameObject());
  Step();
  // Waits longer than the whole animation, so a callback still tied to a running animation would
  // show up here.
  StepSeconds(1.5);
  EXPECT_EQ(root->ChildCount(), 0u);
  EXPECT_TRUE(completed.empty());
}

TEST_F(PopupScreenViewTest, PopupWithoutAnimationIsRemovedAtOnce) {
  screen->popupViewTemplate = ViewTemplate("Bare", [](GameObject& parent) {
    auto object = GameObject::Create("Bare", &parent);
    object->AddComponent<BasePopupView>();
    return object;
  });
  // With no animation to wait for, the callback runs inside ShowPopup and the active count is
  // already 0 on return. The object itself leaves the hierarchy only with the next frame, hence
  // the Step before counting children.
  screen->ShowPopup({{0, 0}, "x"}, [&] { completed.push_back("x"); });
  EXPECT_EQ(completed, std::vector<std::string>{"x"});
  EXPECT_EQ(screen->ActiveCount(), 0u);
  Step();
  EXPECT_EQ(root->ChildCount(), 0u);
}

}  // namespace
