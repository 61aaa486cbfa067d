// Shows web pages (the PayPal checkout) inside the app: `openWebView` opens the page in an
// embedded web view over the browser screen (or in the system browser sheet, when preferred
// and the platform has one), `closeWebView` closes it, and `onWebViewManuallyClosedTrigger`
// tells that the player closed it (the view's close button, or the sheet finishing) - not
// raised for `closeWebView`. One page at a time: opening another closes the first. A page
// open while the app was in the background is reloaded when it returns.
//
//   auto browser = InAppBrowserEntity::Create({views.inAppBrowserScreenView, uiRoot, false, false, open, close,
//   closed}); open->Execute({"https://example.com/checkout"});
#pragma once

#include <memory>

#include "app/profile/deeplinks/WebViewContext.h"
#include "app/ui/browser/InAppBrowserScreenEntity.h"
#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCommand.h"
#include "sdk/webview/WebView.h"

namespace Vornek::Quintar::UI {

class InAppBrowserEntity : public Framework::BaseDisposable {
 public:
  static constexpr float FADE_SECONDS = 0.4f;

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    bool preferredSafeBrowsing = false;
    bool showSpinnerOnPageLoad = false;
    std::shared_ptr<::Rx::IReactiveCommand<WebViewContext>> openWebView;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> closeWebView;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onWebViewManuallyClosedTrigger;
  };

  static std::shared_ptr<InAppBrowserEntity> Create(Ctx ctx);

  bool IsOpen() const { return _webViewOpened || _sheetOpened; }

 protected:
  void OnDispose() override;

 private:
  explicit InAppBrowserEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void Open(const WebViewContext& context);
  void Close();
  void OnClosedByPlayer();

  Ctx _ctx;
  std::shared_ptr<InAppBrowserScreenEntity> _screen;
  std::shared_ptr<Sdk::WebViewObject> _webView;
  Engine::GameObjectHandle _webViewObject;
  bool _sheetOpened = false;
  bool _webViewOpened = false;
  Engine::ListenerId _pauseListener = 0;
};

}  // namespace Vornek::Quintar::UI
