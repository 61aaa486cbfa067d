// The IronSource SDK's build settings: the app's key per platform and the ad units to
// initialise, in order. They come from the build's settings assets, never from the code.
#pragma once

#include <string>
#include <vector>

namespace Vornek::Framework::Advertisements {

struct IronSourceSettings {
  std::string iosAppKey;
  std::string androidAppKey;
  std::vector<std::string> adUnits;
  bool operator==(const IronSourceSettings&) const = default;
};

}  // namespace Vornek::Framework::Advertisements
