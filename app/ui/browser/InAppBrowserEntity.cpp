/*
 * Runs one page at a time through either the system sheet or an embedded web view, with two flags
 * recording which one is open. The close command, a player's close, a new page and disposal all go
 * through Close, which tears down whatever exists; just the player's path goes on to notify the
 * trigger.
 */
#include "app/ui/browser/InAppBrowserEntity.h"

#include "engine/Application.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<InAppBrowserEntity> InAppBrowserEntity::Create(Ctx ctx) {
  // The constructor is private, and Start runs after the shared_ptr owns the entity because it
  // takes a weak reference to it.
  std::shared_ptr<InAppBrowserEntity> entity(new InAppBrowserEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

// The subscriptions are this entity's own, so they may bind `this`.
void InAppBrowserEntity::Start() {
  if (_ctx.openWebView)
    AddUnsafe(_ctx.openWebView->Subscribe([this](const WebViewContext& context) { Open(context); }));
  if (_ctx.closeWebView) AddUnsafe(_ctx.closeWebView->Subscribe([this](const ::Rx::Unit&) { Close(); }));
  std::weak_ptr<InAppBrowserEntity> weak = WeakSelf(this);
  _pauseListener = Engine::Application::OnPause([weak](bool paused) {
    auto self = weak.lock();
    // Reloads on return to the foreground, and just for the embedded view: _webViewOpened stays
    // false for a sheet.
    if (!paused && self && !self->IsDisposed() && self->_webViewOpened && self->_webView) self->_webView->Reload();
  });
}

void InAppBrowserEntity::Open(const WebViewContext& context) {
  if (IsOpen()) Close();
  auto& package = Sdk::WebView::Current();
  if (_ctx.preferredSafeBrowsing && package.IsSafeBrowsingSupported()) {
    _sheetOpened = true;
    std::weak_ptr<InAppBrowserEntity> weak = WeakSelf(this);
    package.ShowSafeBrowsing(context.url, [weak] {
      if (auto self = weak.lock(); self && !self->IsDisposed()) self->OnClosedByPlayer();
    });
    return;
  }
  auto object = Engine::GameObject::Create("InAppBrowserWebView");
  _webViewObject = object;
  _webView = package.Create();
  _webView->SetShowSpinnerWhileLoading(_ctx.showSpinnerOnPageLoad);
  _webView->SetShowEmbeddedToolbar(true);
  std::weak_ptr<InAppBrowserEntity> weak = WeakSelf(this);
  _webView->SetListeners({
      .pageStarted = [](const std::string&) {},
      .pageFinished = [](int, const std::string&) {},
      .shouldClose =
          [weak] {
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->OnClosedByPlayer();
            return true;
          },
      .loadingErrorReceived = [](int, const std::string&) {},
  });
  // Disposed by Close, which disposal runs too.
  _screen = InAppBrowserScreenEntity::Create({_ctx.viewAsset, _ctx.uiRoot, _webView});
  _webViewOpened = true;
  _webView->Load(context.url);
  _webView->Show(true, FADE_SECONDS);
}

void InAppBrowserEntity::OnClosedByPlayer() {
  // Closing comes first, so a handler that opens a new page from the trigger does not have it
  // closed here.
  Close();
  if (_ctx.onWebViewManuallyClosedTrigger) _ctx.onWebViewManuallyClosedTrigger->Notify();
}

void InAppBrowserEntity::Close() {
  // The member is emptied before the dispose, so a nested Close finds no screen to dispose twice.
  if (auto screen = std::exchange(_screen, nullptr)) screen->Dispose();
  if (_sheetOpened) Sdk::WebView::Current().DismissSafeBrowsing();
  _sheetOpened = false;
  _webViewOpened = false;
  if (auto view = std::exchange(_webView, nullptr)) {
    // Listeners go first, so hiding and destroying cannot report a player close.
    view->ClearListeners();
    view->Hide(true, FADE_SECONDS);
    view->Destroy();
  }
  if (auto* object = _webViewObject.Get()) Engine::Destroy(object);
  _webViewObject = {};
}

void InAppBrowserEntity::OnDispose() {
  if (_pauseListener) Engine::Application::RemoveOnPause(_pauseListener);
  _pauseListener = 0;
  Close();
  BaseDisposable::OnDispose();
}

}  // namespace Vornek::Quintar::UI
