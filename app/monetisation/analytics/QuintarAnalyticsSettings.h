// The analytics providers' keys. They are build settings handed in by whoever builds the
// facade, never constants in the code: a key in the source ends up in every copy of it.
#pragma once

#include <string>

namespace Vornek::Quintar::Analytics {

struct QuintarAnalyticsSettings {
  std::string appsFlyerDevKey;    // 22 letters and digits
  std::string appStoreAppId;      // 10 digits; sent to AppsFlyer on iPhone only
  std::string amplitudeApiKey;    // 32 lowercase hexadecimal characters
  bool operator==(const QuintarAnalyticsSettings&) const = default;
};

}  // namespace Vornek::Quintar::Analytics
