// The location message screens on the app's own templates, raised as the location check
// raises them: which screen a refusal shows, a hard check's screen that cannot be
// dismissed, one screen at a time, the request's closing action, and the support link.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ScreenFixture.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/location/LocationCheckScreensEntity.h"
#include "app/ui/location/LocationTemplates.h"
#include "engine/Application.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Location::LocationCheckData;
using Location::LocationCheckType;
namespace FRx = Vornek::Framework::Rx;

// Holds the events and properties the entity is given, so a test plays the location check's part
// by notifying them and reads the outcome from the views. They are made with the fixture object,
// before SetUp hands the shared pointers to the entity.
class LocationScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The last opened address is kept statically, so it is cleared here; otherwise the support
    // link test could see one left by an earlier test.
    ExternalUrl::ResetForTests();
    LocationTemplates::AddTo(views);
    screens = LocationCheckScreensEntity::Create({
        .viewAsset = views.locationCheckView,
        .uiRoot = UiRootHandle(),
        .locationAccessRequestedFirst = askedBefore,
        .showLocationRequestScreenEvent = request,
        .showLocationNotAccessScreenEvent = notAllowed,
        .showLocationRejectedScreenEvent = rejected,
        .closeScreen = close,
    });
    Step();
  }
  void TearDown() override {
    // The entity was created under the fixture's UI root, so it is disposed before the base
    // fixture tears down.
    screens->Dispose();
    Step();
    ScreenFixture::TearDown();
  }
  // The open screen's root name, empty when none is open.
  std::string Open() {
    // Steps first, so that shows and closes asked for just before have taken effect when the views
    // are counted.
    Step();
    std::string name;
    int count = 0;
    for (auto* view : Views<LocationScreenView>())
      if (view->gameObject().ActiveInHierarchy()) name = view->gameObject().Name(), ++count;
    EXPECT_LE(count, 1) << "more than one location screen open";
    return name;
  }
  // Call it after Open(), since it does not step. False means either that no screen is open or
  // that the open one hides its buttons; the screen's name tells the two apart.
  bool ButtonsShown() {
    auto* open = screens->ActiveSubscreen() ? screens->ActiveSubscreen()->View() : nullptr;
    return open && open->buttonsContainer->ActiveSelf();
  }
  static LocationCheckData Check(bool hard) {
    return {"open_withdraw_screen", LocationCheckType::BY_IP_WITH_GEO, hard};
  }

  ScreenViewsContent views;
  // Shared with the entity, so a value set after creation still counts. False makes a refusal the
  // first one.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> askedBefore = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<FRx::ReactiveEvent<std::function<void()>>> request =
      std::make_shared<FRx::ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<FRx::ReactiveEvent<LocationCheckData>> notAllowed =
      std::make_shared<FRx::ReactiveEvent<LocationCheckData>>();
  std::shared_ptr<FRx::ReactiveEvent<LocationCheckData>> rejected =
      std::make_shared<FRx::ReactiveEvent<LocationCheckData>>();
  std::shared_ptr<FRx::ReactiveTrigger> close = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<LocationCheckScreensEntity> screens;
};

TEST_F(LocationScreensTest, NothingShowsOrBlocksUntilAScreenIsAskedFor) {
  EXPECT_EQ(Open(), "");
  ASSERT_NE(screens->View(), nullptr);
  EXPECT_FALSE(screens->View()->hyperlinks->gameObject().ActiveSelf());
}

TEST_F(LocationScreensTest, ARefusalShowsTheScreenItsCheckAndHistoryCallFor) {
  struct Case {
    const char* name;
    bool askedBefore, hard, rejectedByBackend;
    const char* screen;
    bool buttons;
  } cases[] = {
      {"first refusal", false, false, false, "LocationNotAllowScreenView", true},
      {"later soft refusal", true, false, false, "LocationNotAllowWithSettingsScreenView", true},
      {"later hard refusal", true, true, false, "LocationNotAllowScreenView", false},
      {"rejected, soft", false, false, true, "LocationRejectedScreenView", true},
      {"rejected, hard", true, true, true, "LocationRejectedScreenView", false},
  };
  // One entity goes through all five cases, so a screen left over from one case would spoil the
  // next. In the third, both askedBefore and hard are true: the hard check wins, giving the plain
  // screen without buttons and not the one with settings.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    askedBefore->SetValue(c.askedBefore);
    (c.rejectedByBackend ? rejected : notAllowed)->Notify(Check(c.hard));
    EXPECT_EQ(Open(), c.screen);
    EXPECT_EQ(ButtonsShown(), c.buttons);
    EXPECT_TRUE(screens->View()->hyperlinks->gameObject().ActiveSelf());
    close->Notify();
    EXPECT_EQ(Open(), "");
  }
}

TEST_F(LocationScreensTest, TheSettingsButtonOpensTheAppsSystemSettingsAndCloseRemovesTheScreen) {
  Engine::Application::SetPlatform("Android");
  // The settings button is on the screen for a later soft refusal, so the history is set to true
  // and the check is soft.
  askedBefore->SetValue(true);
  notAllowed->Notify(Check(false));
  ASSERT_EQ(Open(), "LocationNotAllowWithSettingsScreenView");
  EXPECT_TRUE(Click("OpenSettingsButton"));
  ASSERT_TRUE(Click("CloseButton"));
  EXPECT_EQ(Open(), "");
  Engine::Application::SetPlatform("");
}

TEST_F(LocationScreensTest, ANewScreenReplacesTheOpenOne) {
  notAllowed->Notify(Check(false));
  // Both events are raised without a Step between them, so the replacement must hold within one
  // frame; Open() also fails if it finds two screens.
  rejected->Notify(Check(true));
  EXPECT_EQ(Open(), "LocationRejectedScreenView");
}

TEST_F(LocationScreensTest, ClosingTheRequestRunsItsActionOnceAfterTheScreenWent) {
  int ran = 0;
  // The marker tells an action that did not run from one that ran with no screen open, which
  // leaves an empty string.
  std::string openWhenRun = "<not run>";
  request->Notify([&] {
    ++ran;
    // Asks the entity directly, because Open() would step frames from inside the callback.
    openWhenRun = screens->ActiveSubscreen() ? "a screen" : "";
  });
  ASSERT_EQ(Open(), "LocationRequestScreenView");
  EXPECT_TRUE(ButtonsShown());
  ASSERT_TRUE(Click("CloseButton"));
  // The button must be gone with its screen, so a second click cannot run the action again.
  EXPECT_FALSE(Click("CloseButton"));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(openWhenRun, "");
  EXPECT_EQ(Open(), "");
  close->Notify();  // nothing left to close
  EXPECT_EQ(ran, 1);
}

TEST_F(LocationScreensTest, OnlyTheSupportLinkOpensTheSupportMail) {
  rejected->Notify(Check(true));
  // Called for its Step; the name it returns is not needed here.
  Open();
  auto& label = *screens->View()->hyperlinks->gameObject().GetComponent<Engine::UI::Text>();
  // Calls the handler directly, so the check of the id is tested whether or not the label holds
  // such a link.
  screens->View()->hyperlinks->onLinkClick("help");  // a link of another id
  EXPECT_EQ(ExternalUrl::LastOpened(), "");
  EXPECT_TRUE(label.ClickLink("support"));
  EXPECT_EQ(ExternalUrl::LastOpened(), LocationCheckScreensEntity::SUPPORT_MAIL_URL);
}

}  // namespace
