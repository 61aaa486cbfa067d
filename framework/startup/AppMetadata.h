// Platform, app version and environment of the running app, built once by the root and
// handed to the profile (analytics defaults, backend requests).
#pragma once

#include <string>

namespace Vornek::Quintar::Data {

struct AppMetadata {
  std::string platform;
  std::string version;
  std::string environment;
  bool operator==(const AppMetadata&) const = default;
};

}  // namespace Vornek::Quintar::Data
