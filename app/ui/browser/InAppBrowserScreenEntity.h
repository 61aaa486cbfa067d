// Opens the in-app browser's screen under the UI root for one web view; disposing the
// entity closes the screen.
#pragma once

#include <memory>

#include "app/ui/browser/InAppBrowserScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class InAppBrowserScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Sdk::WebViewObject> webView;
  };

  static std::shared_ptr<InAppBrowserScreenEntity> Create(Ctx ctx) {
    std::shared_ptr<InAppBrowserScreenEntity> entity(new InAppBrowserScreenEntity());
    entity->OpenScreen<InAppBrowserScreenView>(ctx.viewAsset, ctx.uiRoot,
                                               InAppBrowserScreenView::Ctx{std::move(ctx.webView)});
    return entity;
  }

 private:
  InAppBrowserScreenEntity() = default;
};

}  // namespace Vornek::Quintar::UI
