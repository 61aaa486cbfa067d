#include <gtest/gtest.h>

#include <functional>

#include "app/ui/boot/BootTemplates.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/hub/GameNotConnectionScreenEntity.h"
#include "app/ui/hub/MandatoryUpdateScreenEntity.h"
#include "app/ui/hub/NoInternetConnectionScreenEntity.h"
#include "app/ui/hub/NotificationsRequestScreenEntity.h"
#include "app/ui/hub/WaitingScreenEntity.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;

namespace {

class SystemOverlaysTest : public ::testing::Test {
 protected:
  SystemOverlaysTest() {
    _uiRoot = Engine::GameObject::Create("UiRoot").Get();
    _uiRoot->AddComponent<Engine::UI::Canvas>();
  }

  void Frame() { _runtime.StepFrame(0.02); }
  void RunFor(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / 0.01 + 0.5); i < n; ++i) _runtime.StepFrame(0.01);
  }
  template <class TView>
  std::vector<TView*> OpenViews() const {
    return _uiRoot->GetComponentsInChildren<TView>(true);
  }

  Engine::Runtime _runtime;
  ScreenViewsContent _templates = BootTemplates::Build();
  Engine::GameObject* _uiRoot = nullptr;
};

using RetryEvent = FRx::ReactiveEvent<std::function<void()>>;

}  // namespace

TEST_F(SystemOverlaysTest, NoInternetScreensStackAndEachCloseRunsItsOwnRetryOnce) {
  auto show = std::make_shared<RetryEvent>();
  auto entity = NoInternetConnectionScreenEntity::Create({_templates.noInternetConnectionScreenView, _uiRoot, show});
  int runs[3] = {0, 0, 0};
  for (int& count : runs) show->Notify([&count] { ++count; });
  Frame();
  auto views = OpenViews<NoInternetConnectionScreenView>();
  ASSERT_EQ(views.size(), 3u);
  views[1]->closeButton->Click();
  views[1]->closeButton->Click();
  Frame();
  EXPECT_EQ(runs[0], 0);
  EXPECT_EQ(runs[1], 1);
  EXPECT_EQ(runs[2], 0);
  EXPECT_EQ(entity->OpenViewCount(), 2u);
  show->Notify(nullptr);  // a null retry is skipped, the view still goes
  Frame();
  OpenViews<NoInternetConnectionScreenView>().back()->closeButton->Click();
  Frame();
  EXPECT_EQ(entity->OpenViewCount(), 2u);

  // Disposing the entity (its owner is going away) closes the rest without retrying.
  entity->Dispose();
  Frame();
  EXPECT_TRUE(OpenViews<NoInternetConnectionScreenView>().empty());
  EXPECT_EQ(runs[0], 0);
  EXPECT_EQ(runs[2], 0);
  show->Dispose();
}

TEST_F(SystemOverlaysTest, GameNotConnectedTryAgainRunsOnlyThatScreensRetry) {
  auto show = std::make_shared<RetryEvent>();
  auto entity = GameNotConnectionScreenEntity::Create({_templates.gameNotConnectionScreenView, _uiRoot, show});
  int first = 0, second = 0;
  show->Notify([&] { ++first; });
  show->Notify([&] { ++second; });
  Frame();
  auto views = OpenViews<GameNotConnectionScreenView>();
  ASSERT_EQ(views.size(), 2u);
  views[1]->tryAgainButton->Click();
  views[1]->tryAgainButton->Click();
  Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(entity->OpenViewCount(), 1u);
  // Removed another way, a screen runs nothing and is forgotten.
  Engine::Destroy(&views[0]->gameObject());
  Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(entity->OpenViewCount(), 0u);
  show->Notify([&] { ++first; });
  Frame();
  entity->Dispose();
  Frame();
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(OpenViews<GameNotConnectionScreenView>().empty());
  show->Dispose();
}

TEST_F(SystemOverlaysTest, PushRequestScreensAnswerTheirOwnCallbacks) {
  using PushEvent = FRx::ReactiveEvent<std::function<void(bool)>>;
  auto show = std::make_shared<PushEvent>();
  auto entity = NotificationsRequestScreenEntity::Create({_templates.notificationsRequestScreenView, _uiRoot, show});
  std::vector<std::pair<int, bool>> answers;
  show->Notify([&](bool allowed) { answers.emplace_back(1, allowed); });
  show->Notify([&](bool allowed) { answers.emplace_back(2, allowed); });
  Frame();
  auto views = OpenViews<NotificationsRequestScreenView>();
  ASSERT_EQ(views.size(), 2u);

  // The older screen's allow answers the older request and leaves the newer screen open.
  views[0]->allowButton->Click();
  Frame();
  ASSERT_EQ(OpenViews<NotificationsRequestScreenView>().size(), 1u);
  auto* newer = OpenViews<NotificationsRequestScreenView>()[0];
  EXPECT_EQ(newer, views[1]);

  // Not-allow switches panes and keeps the screen; close then answers false, once.
  newer->notAllowButton->Click();
  EXPECT_FALSE(newer->requestState->ActiveSelf());
  EXPECT_TRUE(newer->notAllowState->ActiveSelf());
  newer->closeButton->Click();
  newer->closeButton->Click();
  Frame();
  EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
  EXPECT_TRUE(OpenViews<NotificationsRequestScreenView>().empty());
  entity->Dispose();
  show->Dispose();
}

TEST_F(SystemOverlaysTest, MandatoryUpdateOpensTheRunningPlatformsStorePage) {
  const std::pair<const char*, const char*> cases[] = {
      {"android", "https://play.example/app"}, {"IPhonePlayer", "https://apps.example/app"}, {"WindowsEditor", ""}};
  for (auto [platform, expected] : cases) {
    Engine::Application::SetPlatform(platform);
    ExternalUrl::ResetForTests();
    auto entity = MandatoryUpdateScreenEntity::Create(
        {_templates.mandatoryUpdateScreenView, _uiRoot, "https://play.example/app", "https://apps.example/app"});
    ASSERT_NE(entity->View(), nullptr);
    entity->View()->updateButton->Click();
    EXPECT_EQ(ExternalUrl::LastOpened(), expected) << platform;
    entity->Dispose();
    Frame();
  }
  EXPECT_TRUE(OpenViews<MandatoryUpdateScreenView>().empty());
}

TEST_F(SystemOverlaysTest, WaitingOverlayCountsRequestsAndWaitsOutItsMinimum) {
  auto show = std::make_shared<FRx::ReactiveTrigger>();
  auto hide = std::make_shared<FRx::ReactiveTrigger>();
  auto entity = WaitingScreenEntity::Create({_templates.waitingScreenView, _uiRoot, show, hide});
  auto* view = entity->View();
  ASSERT_NE(view, nullptr);
  auto* group = view->loadingScreenCanvasGroup.Get();
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->BlocksRaycasts());

  show->Notify();
  show->Notify();
  hide->Notify();
  RunFor(1);
  EXPECT_TRUE(view->DisplayState());
  EXPECT_EQ(group->Alpha(), 1.0f);
  hide->Notify();
  hide->Notify();
  EXPECT_EQ(view->RequestCounter(), 0);
  RunFor(0.3);
  EXPECT_EQ(group->Alpha(), 0.0f);

  show->Notify();
  RunFor(0.2);
  hide->Notify();
  RunFor(0.35);  // 0.55 s after the show: still opaque
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->BlocksRaycasts());
  RunFor(0.3);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->BlocksRaycasts());
  entity->Dispose();
  Frame();
  show->Dispose();
  hide->Dispose();
}
