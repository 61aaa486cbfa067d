// The in-app browser over the web-view stand-in: a page opens over the browser screen, the
// player's close is reported (a programmatic close is not), a page comes back reloaded after
// the background, the system sheet when preferred, one page at a time.
#include <gtest/gtest.h>

#include "app/ui/browser/BrowserTemplates.h"
#include "app/ui/browser/InAppBrowserEntity.h"
#include "engine/Runtime.h"
#include "sdk/core/Installed.h"
#include "support/ScreenFixture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;

// The fixture drives the browser through the two commands and the trigger handed to Create, and
// reads the outcome from the web-view package and the screen views. Tests call Create themselves,
// because the sheet preference is fixed at that point.
class InAppBrowserTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    BrowserTemplates::AddTo(views);
    // Subscribed before a browser exists, so no close report can be missed.
    closedByPlayer->Subscribe([this] { ++closes; });
  }
  void TearDown() override {
    // The browser is disposed while the UI root and the web-view package still exist, and one more
    // frame runs before the base class tears the scene down.
    if (browser) browser->Dispose();
    Step();
    ScreenFixture::TearDown();
  }
  void Create(bool preferSheet = false) {
    browser = InAppBrowserEntity::Create(
        {views.inAppBrowserScreenView, UiRootHandle(), preferSheet, false, open, close, closedByPlayer});
  }
  // Gives null for no open view and also for two or more, so a non-null result proves that exactly
  // one page is open.
  std::shared_ptr<Sdk::WebViewObject> OnlyView() {
    auto openViews = package->Open();
    return openViews.size() == 1 ? openViews.front() : nullptr;
  }

  // Declared before the browser, so C++ destroys it after the browser.
  Sdk::Installed<Sdk::WebView>::Scope package;
  ScreenViewsContent views;
  std::shared_ptr<::Rx::ReactiveCommand<WebViewContext>> open =
      std::make_shared<::Rx::ReactiveCommand<WebViewContext>>();
  std::shared_ptr<::Rx::ReactiveCommand<::Rx::Unit>> close = std::make_shared<::Rx::ReactiveCommand<::Rx::Unit>>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> closedByPlayer =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<InAppBrowserEntity> browser;
  int closes = 0;
};

TEST_F(InAppBrowserTest, OnlyThePlayersCloseIsReported) {
  Create();
  for (bool byPlayer : {true, false}) {
    SCOPED_TRACE(byPlayer);
    // One browser serves both passes, so the count starts afresh and the second pass also shows
    // that a closed browser can open again.
    closes = 0;
    open->Execute({"https://pay.example/checkout?token=A"});
    Step();
    auto view = OnlyView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Url(), "https://pay.example/checkout?token=A");
    EXPECT_TRUE(view->Visible());
    EXPECT_FALSE(view->SpinnerWhileLoading());
    EXPECT_EQ(Views<InAppBrowserScreenView>().size(), 1u);
    // An assertion that stops the test, because the next line reads index 3.
    ASSERT_EQ(view->ReferenceRect().size(), 4u);
    EXPECT_GT(view->ReferenceRect()[3], 0);
    if (byPlayer) {
      EXPECT_TRUE(view->PressClose());
    } else {
      close->Execute();
    }
    Step();
    EXPECT_TRUE(view->Destroyed());
    EXPECT_TRUE(Views<InAppBrowserScreenView>().empty());
    EXPECT_FALSE(browser->IsOpen());
    EXPECT_EQ(closes, byPlayer ? 1 : 0);
  }
}

TEST_F(InAppBrowserTest, AnOpenPageIsReloadedWhenTheAppComesBack) {
  Create();
  runtime().SetPaused(true);
  runtime().SetPaused(false);  // nothing open: nothing to reload
  open->Execute({"https://pay.example/a"});
  auto view = OnlyView();
  ASSERT_NE(view, nullptr);
  runtime().SetPaused(true);
  // Going to the background must not reload; the return does, once.
  EXPECT_EQ(view->Reloads(), 0);
  runtime().SetPaused(false);
  EXPECT_EQ(view->Reloads(), 1);
}

TEST_F(InAppBrowserTest, ASecondPageReplacesTheFirst) {
  Create();
  open->Execute({"https://pay.example/a"});
  // Holding the view keeps it readable after its replacement, when OnlyView gives the new one.
  auto first = OnlyView();
  open->Execute({"https://pay.example/b"});
  Step();
  ASSERT_NE(OnlyView(), nullptr);
  EXPECT_EQ(OnlyView()->Url(), "https://pay.example/b");
  EXPECT_TRUE(first->Destroyed());
  EXPECT_EQ(Views<InAppBrowserScreenView>().size(), 1u);
  // Replacing a page is not a close by the player.
  EXPECT_EQ(closes, 0);
}

TEST_F(InAppBrowserTest, ThePreferredSystemSheetReportsItsEndAsAClose) {
  package->SetSafeBrowsingSupported(true);
  Create(true);
  open->Execute({"https://pay.example/a"});
  EXPECT_EQ(package->SafeBrowsingUrl(), "https://pay.example/a");
  // The sheet stands instead of a web view, so the package lists no open view.
  EXPECT_TRUE(package->Open().empty());
  package->FinishSafeBrowsing();
  // No frame is stepped in this test: the sheet's end is reported during the call itself.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(browser->IsOpen());
}

}  // namespace
