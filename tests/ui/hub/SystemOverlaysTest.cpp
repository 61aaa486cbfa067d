/*
 * Drives the hub's overlay screens the way a player would and checks which callbacks run and which
 * views stay open. A test builds an entity from the view templates and its reactive events,
 * notifies an event to ask for a screen, and steps the engine before it looks for views. Clicks
 * are aimed at one view's game object, because several views of one type can be open and their
 * buttons share names. The entity is disposed before the events it was given, which the test still
 * owns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/hub/GameNotConnectionScreenEntity.h"
#include "app/ui/hub/HubTemplates.h"
#include "app/ui/hub/MandatoryUpdateScreenEntity.h"
#include "app/ui/hub/NoInternetConnectionScreenEntity.h"
#include "app/ui/hub/NotificationsRequestScreenEntity.h"
#include "app/ui/hub/WaitingScreenEntity.h"
#include "engine/Application.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;

namespace {

class SystemOverlaysTest : public ScreenFixture {
 protected:
  // The fixture object is made anew for each test, so the templates are filled again each time,
  // after the base fixture is constructed and before SetUp runs.
  ScreenViewsContent _templates = [] {
    ScreenViewsContent views;
    HubTemplates::AddTo(views);
    return views;
  }();
};

using RetryEvent = FRx::ReactiveEvent<std::function<void()>>;

}  // namespace

TEST_F(SystemOverlaysTest, NoInternetScreensStackAndEachCloseRunsItsOwnRetryOnce) {
  auto show = std::make_shared<RetryEvent>();
  auto entity =
      NoInternetConnectionScreenEntity::Create({_templates.noInternetConnectionScreenView, UiRootHandle(), show});
  int runs[3] = {0, 0, 0};
  // The loop variable is a reference, so each lambda holds on to its own array element and a retry
  // raises just the counter of its request.
  for (int& count : runs) show->Notify([&count] { ++count; });
  Step();
  auto views = Views<NoInternetConnectionScreenView>();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_TRUE(Click("CloseButton", &views[1]->gameObject()));
  // Pressed again with no step in between. The counter must still read 1, so one screen's retry
  // cannot run twice.
  Click("CloseButton", &views[1]->gameObject());
  Step();
  EXPECT_EQ(runs[0], 0);
  EXPECT_EQ(runs[1], 1);
  EXPECT_EQ(runs[2], 0);
  EXPECT_EQ(entity->OpenViewCount(), 2u);
  show->Notify(nullptr);  // a null retry is skipped, the view still goes
  Step();
  // The newest view is the one with the null retry. The count goes from 2 to 3 when it opens and
  // back to 2 when it closes.
  Click("CloseButton", &Views<NoInternetConnectionScreenView>().back()->gameObject());
  Step();
  EXPECT_EQ(entity->OpenViewCount(), 2u);

  // Disposing the entity (its owner is going away) closes the rest without retrying.
  entity->Dispose();
  Step();
  EXPECT_TRUE(Views<NoInternetConnectionScreenView>().empty());
  EXPECT_EQ(runs[0], 0);
  EXPECT_EQ(runs[2], 0);
  show->Dispose();
}

TEST_F(SystemOverlaysTest, GameNotConnectedTryAgainRunsOnlyThatScreensRetry) {
  auto show = std::make_shared<RetryEvent>();
  auto entity = GameNotConnectionScreenEntity::Create({_templates.gameNotConnectionScreenView, UiRootHandle(), show});
  int first = 0, second = 0;
  show->Notify([&] { ++first; });
  show->Notify([&] { ++second; });
  Step();
  auto views = Views<GameNotConnectionScreenView>();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_TRUE(Click("TryAgainButton", &views[1]->gameObject()));
  Click("TryAgainButton", &views[1]->gameObject());
  Step();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(entity->OpenViewCount(), 1u);
  // Removed another way, a screen runs nothing and is forgotten.
  Engine::Destroy(&views[0]->gameObject());
  // The view was destroyed without going through the entity, whose count must still fall from 1 to
  // 0.
  Step();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(entity->OpenViewCount(), 0u);
  // One more request gives Dispose an open screen to close, with a retry that must stay unrun.
  show->Notify([&] { ++first; });
  Step();
  entity->Dispose();
  Step();
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(Views<GameNotConnectionScreenView>().empty());
  show->Dispose();
}

TEST_F(SystemOverlaysTest, PushRequestScreensAnswerTheirOwnCallbacks) {
  using PushEvent = FRx::ReactiveEvent<std::function<void(bool)>>;
  auto show = std::make_shared<PushEvent>();
  auto entity =
      NotificationsRequestScreenEntity::Create({_templates.notificationsRequestScreenView, UiRootHandle(), show});
  // Answers are kept as request number and result in order of arrival, so one comparison at the
  // end covers order, values and count.
  std::vector<std::pair<int, bool>> answers;
  show->Notify([&](bool allowed) { answers.emplace_back(1, allowed); });
  show->Notify([&](bool allowed) { answers.emplace_back(2, allowed); });
  Step();
  auto views = Views<NotificationsRequestScreenView>();
  ASSERT_EQ(views.size(), 2u);

  // The older screen's allow answers the older request and leaves the newer screen open.
  EXPECT_TRUE(Click("AllowButton", &views[0]->gameObject()));
  Step();
  ASSERT_EQ(Views<NotificationsRequestScreenView>().size(), 1u);
  auto* newer = Views<NotificationsRequestScreenView>()[0];
  EXPECT_EQ(newer, views[1]);

  // Not-allow switches panes and keeps the screen; close then answers false, once.
  EXPECT_TRUE(Click("NotAllowButton", &newer->gameObject()));
  // The panes are checked without a step, so the switch has to happen during the click itself.
  EXPECT_FALSE(newer->requestState->ActiveSelf());
  EXPECT_TRUE(newer->notAllowState->ActiveSelf());
  EXPECT_TRUE(Click("CloseButton", &newer->gameObject()));
  Click("CloseButton", &newer->gameObject());
  Step();
  // Two entries for four clicks: not-allow alone answers nothing, and the second close adds
  // nothing.
  EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
  EXPECT_TRUE(Views<NotificationsRequestScreenView>().empty());
  entity->Dispose();
  show->Dispose();
}

TEST_F(SystemOverlaysTest, MandatoryUpdateOpensTheRunningPlatformsStorePage) {
  const std::pair<const char*, const char*> cases[] = {
      {"android", "https://play.example/app"}, {"IPhonePlayer", "https://apps.example/app"}, {"WindowsEditor", ""}};
  for (auto [platform, expected] : cases) {
    Engine::Application::SetPlatform(platform);
    // The last opened address is shared between cases, so it is cleared to keep one platform's
    // result out of the next.
    ExternalUrl::ResetForTests();
    auto entity = MandatoryUpdateScreenEntity::Create(
        {_templates.mandatoryUpdateScreenView, UiRootHandle(), "https://play.example/app", "https://apps.example/app"});
    ASSERT_NE(entity->View(), nullptr);
    EXPECT_TRUE(Click("UpdateButton", &entity->View()->gameObject()));
    EXPECT_EQ(ExternalUrl::LastOpened(), expected) << platform;
    entity->Dispose();
    Step();
  }
  EXPECT_TRUE(Views<MandatoryUpdateScreenView>().empty());
}

TEST_F(SystemOverlaysTest, WaitingOverlayCountsRequestsAndWaitsOutItsMinimum) {
  auto show = std::make_shared<FRx::ReactiveTrigger>();
  auto hide = std::make_shared<FRx::ReactiveTrigger>();
  auto entity = WaitingScreenEntity::Create({_templates.waitingScreenView, UiRootHandle(), show, hide});
  auto* view = entity->View();
  ASSERT_NE(view, nullptr);
  auto* group = view->loadingScreenCanvasGroup.Get();
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->BlocksRaycasts());

  // Two shows and one hide leave a count of 1, which keeps the overlay up.
  show->Notify();
  show->Notify();
  hide->Notify();
  StepSeconds(1, 0.01);
  EXPECT_TRUE(view->DisplayState());
  EXPECT_EQ(group->Alpha(), 1.0f);
  hide->Notify();
  // One hide more than there were shows: the count stops at 0 and does not become -1.
  hide->Notify();
  EXPECT_EQ(view->RequestCounter(), 0);
  // The overlay has already been up for a second, longer than its minimum, so 0.3 s is enough for
  // it to fade.
  StepSeconds(0.3, 0.01);
  EXPECT_EQ(group->Alpha(), 0.0f);

  show->Notify();
  StepSeconds(0.2, 0.01);
  hide->Notify();
  StepSeconds(0.35, 0.01);  // 0.55 s after the show: still opaque
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->BlocksRaycasts());
  // This brings the time since the show to 0.2 + 0.35 + 0.3 = 0.85 s, by which the delayed hide
  // has finished.
  StepSeconds(0.3, 0.01);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->BlocksRaycasts());
  entity->Dispose();
  Step();
  show->Dispose();
  hide->Dispose();
}
