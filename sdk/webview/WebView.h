#pragma once
// Sdk::WebView: stand-in for the embedded web-view package. The app creates a view
// (WebView::Current().Create()), attaches its listeners, loads a page and shows it; the
// player's close button asks the should-close listener first. A test plays the page and the
// player: FinishLoading, FailLoading, FollowLink (a page navigating: an http(s) address loads
// in the view, any other scheme goes to the platform as a deep link, as a return page's
// redirect does) and PressClose. The package's system browser sheet is offered when a test
// says the platform supports it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

class WebViewObject {
 public:
  struct Listeners {
    std::function<void(const std::string& url)> pageStarted;
    std::function<void(int statusCode, const std::string& url)> pageFinished;
    std::function<bool()> shouldClose;  // empty: the close goes ahead
    std::function<void(int code, const std::string& message)> loadingErrorReceived;
  };

  // Shares the package's record, which it keeps alive: the app may hold a view past the package.
  explicit WebViewObject(std::shared_ptr<CallRecorder> calls) : calls_(std::move(calls)) {}

  void SetShowSpinnerWhileLoading(bool show);
  void SetShowEmbeddedToolbar(bool show);
  void SetListeners(Listeners listeners) { listeners_ = std::move(listeners); }
  void ClearListeners() { listeners_ = {}; }
  void SetReferenceRect(float x, float y, float width, float height);
  void Load(const std::string& url);
  void Reload();
  void Show(bool fade, float duration);
  void Hide(bool fade, float duration);
  void Destroy();

  // Test side: the page and the player.
  void FinishLoading(int statusCode = 200);
  void FailLoading(int code, const std::string& message);
  void FollowLink(const std::string& url);
  // The toolbar's close button: true when the view closed.
  bool PressClose();

  const std::string& Url() const { return url_; }
  bool Visible() const { return visible_; }
  bool Destroyed() const { return destroyed_; }
  bool SpinnerWhileLoading() const { return spinner_; }
  int Loads() const { return loads_; }
  int Reloads() const { return reloads_; }
  // x, y, width, height of the rectangle the view fills.
  const std::vector<float>& ReferenceRect() const { return rect_; }

 private:
  std::shared_ptr<CallRecorder> calls_;
  Listeners listeners_;
  std::string url_;
  bool visible_ = false, destroyed_ = false, spinner_ = true, toolbar_ = false;
  int loads_ = 0, reloads_ = 0;
  std::vector<float> rect_;
};

class WebView {
 public:
  static WebView& Current() { return Installed<WebView>::Get(); }

  std::shared_ptr<WebViewObject> Create();
  // The views made so far and not destroyed, oldest first.
  std::vector<std::shared_ptr<WebViewObject>> Open() const;

  // The system browser sheet.
  bool IsSafeBrowsingSupported() const { return safeBrowsingSupported_; }
  void ShowSafeBrowsing(const std::string& url, std::function<void()> onFinished);
  void DismissSafeBrowsing();

  // Test side.
  void SetSafeBrowsingSupported(bool supported) { safeBrowsingSupported_ = supported; }
  const std::optional<std::string>& SafeBrowsingUrl() const { return sheetUrl_; }
  // The player leaves the sheet.
  void FinishSafeBrowsing();

  const CallRecorder& Calls() const { return *calls_; }

 private:
  std::shared_ptr<CallRecorder> calls_ = std::make_shared<CallRecorder>();
  std::vector<std::shared_ptr<WebViewObject>> views_;
  bool safeBrowsingSupported_ = false;
  std::optional<std::string> sheetUrl_;
  std::function<void()> sheetFinished_;
};

}  // namespace Sdk
