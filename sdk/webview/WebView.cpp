/*
 * Models web views as plain state, with no page fetched: Load and Reload count and report a start,
 * and a page ends only when FinishLoading or FailLoading is called. WebView creates the views,
 * shares one call record with them and also holds the state of a single browser sheet.
 */
#include "sdk/webview/WebView.h"

#include "engine/Application.h"

namespace Sdk {

void WebViewObject::SetShowSpinnerWhileLoading(bool show) {
  calls_->Record("SetShowSpinnerWhileLoading", show);
  spinner_ = show;
}

void WebViewObject::SetShowEmbeddedToolbar(bool show) {
  calls_->Record("SetShowEmbeddedToolbar", show);
  toolbar_ = show;
}

void WebViewObject::SetReferenceRect(float x, float y, float width, float height) {
  calls_->Record("SetReferenceRect", x, y, width, height);
  rect_ = {x, y, width, height};
}

void WebViewObject::Load(const std::string& url) {
  calls_->Record("Load", url);
  if (destroyed_) return;
  url_ = url;
  ++loads_;
  if (listeners_.pageStarted) listeners_.pageStarted(url);
}

void WebViewObject::Reload() {
  calls_->Record("Reload");
  if (destroyed_) return;
  ++reloads_;
  if (listeners_.pageStarted) listeners_.pageStarted(url_);
}

void WebViewObject::Show(bool fade, float duration) {
  calls_->Record("Show", fade, duration);
  if (!destroyed_) visible_ = true;
}

void WebViewObject::Hide(bool fade, float duration) {
  calls_->Record("Hide", fade, duration);
  visible_ = false;
}

// Final, as nothing clears destroyed_: later calls are still recorded, but load and show nothing.
// Dropping the listeners also releases whatever they captured.
void WebViewObject::Destroy() {
  calls_->Record("Destroy");
  destroyed_ = true;
  visible_ = false;
  listeners_ = {};
}

void WebViewObject::FinishLoading(int statusCode) {
  if (!destroyed_ && listeners_.pageFinished) listeners_.pageFinished(statusCode, url_);
}

void WebViewObject::FailLoading(int code, const std::string& message) {
  if (!destroyed_ && listeners_.loadingErrorReceived) listeners_.loadingErrorReceived(code, message);
}

void WebViewObject::FollowLink(const std::string& url) {
  if (destroyed_) return;
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) return Load(url);
  Engine::Application::ActivateDeepLink(url);
}

bool WebViewObject::PressClose() {
  if (destroyed_ || !visible_) return false;
  // Taken out first: the listener may destroy this view.
  auto shouldClose = listeners_.shouldClose;
  if (shouldClose && !shouldClose()) return false;
  // Closing only hides the view; it stays in Open() and can be shown again until Destroy.
  visible_ = false;
  return true;
}

std::shared_ptr<WebViewObject> WebView::Create() {
  calls_->Record("Create");
  auto view = std::make_shared<WebViewObject>(calls_);
  // The shared pointer kept here outlives Destroy, so Open has to filter out destroyed views.
  views_.push_back(view);
  return view;
}

std::vector<std::shared_ptr<WebViewObject>> WebView::Open() const {
  std::vector<std::shared_ptr<WebViewObject>> open;
  for (const auto& view : views_)
    if (!view->Destroyed()) open.push_back(view);
  return open;
}

void WebView::ShowSafeBrowsing(const std::string& url, std::function<void()> onFinished) {
  calls_->Record("ShowSafeBrowsing", url);
  sheetUrl_ = url;
  sheetFinished_ = std::move(onFinished);
}

// Drops the callback without calling it, unlike FinishSafeBrowsing, which reports that the player
// left.
void WebView::DismissSafeBrowsing() {
  calls_->Record("DismissSafeBrowsing");
  sheetUrl_.reset();
  sheetFinished_ = nullptr;
}

void WebView::FinishSafeBrowsing() {
  if (!sheetUrl_) return;
  sheetUrl_.reset();
  // State is cleared before the call, so the callback may open another sheet without its address
  // or callback being wiped afterwards.
  auto finished = std::exchange(sheetFinished_, nullptr);
  if (finished) finished();
}

}  // namespace Sdk
