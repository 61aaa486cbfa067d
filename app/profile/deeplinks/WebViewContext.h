// A request to show a web page in the app's in-app browser.
#pragma once

#include <string>

namespace Vornek::Quintar {

struct WebViewContext {
  std::string url;
  bool operator==(const WebViewContext&) const = default;
};

}  // namespace Vornek::Quintar
