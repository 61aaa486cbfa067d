// The screen under the in-app browser's web view: a top bar and the rectangle the web view
// fills (`referenceRectTransform`), handed to the view in screen pixels.
#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "sdk/webview/WebView.h"

namespace Vornek::Quintar::UI {

class InAppBrowserScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<Sdk::WebViewObject> webView;
  };

  Engine::ComponentHandle<Engine::UI::RectTransform> referenceRectTransform;  // editor-set

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
