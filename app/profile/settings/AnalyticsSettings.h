// The analytics providers' keys (assets/settings/analytics_settings.json). They are build
// settings handed to the analytics facade, never constants in the code: a key in the source
// ends up in every copy of it.
#pragma once

#include <string>

namespace Vornek::Quintar {

struct AnalyticsSettings {
  std::string appsFlyerDevKey;  // 22 letters and digits
  std::string appStoreAppId;    // 10 digits; sent to AppsFlyer on iPhone only
  std::string amplitudeApiKey;  // 32 lower-case hexadecimal digits
  bool operator==(const AnalyticsSettings&) const = default;
};

}  // namespace Vornek::Quintar
