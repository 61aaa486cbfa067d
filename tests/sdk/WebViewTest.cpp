// The web-view stand-in: pages load and close as the player does it, a link with the app's
// scheme goes to the platform as a deep link, the close asks the app first.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "sdk/webview/WebView.h"

namespace Sdk {
namespace {

class WebViewTest : public EngineFixture {};

TEST_F(WebViewTest, LinksLoadOrLeaveForTheAppAndTheCloseAsksFirst) {
  Installed<WebView>::Scope package;
  std::string activated;
  auto id = Engine::Application::OnDeepLinkActivated([&](const std::string& url) { activated = url; });
  auto view = WebView::Current().Create();
  bool allowClose = false;
  int finished = 0;
  WebViewObject::Listeners listeners;
  listeners.pageFinished = [&](int, const std::string&) { ++finished; };
  listeners.shouldClose = [&] { return allowClose; };
  view->SetListeners(std::move(listeners));
  view->Load("https://pay.example/a");
  view->Show(true, 0.4f);
  view->FinishLoading();
  view->FollowLink("https://pay.example/b");
  EXPECT_EQ(view->Url(), "https://pay.example/b");
  view->FollowLink("quintar://paypal-success?token=T");
  EXPECT_EQ(activated, "quintar://paypal-success?token=T");
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(view->PressClose());
  allowClose = true;
  EXPECT_TRUE(view->PressClose());
  EXPECT_FALSE(view->Visible());
  view->Destroy();
  EXPECT_TRUE(package->Open().empty());
  EXPECT_EQ(package->Calls().CountOf("Load"), 2u);
  Engine::Application::RemoveOnDeepLinkActivated(id);
}

}  // namespace
}  // namespace Sdk
