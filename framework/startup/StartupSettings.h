// An incoming link (the launch URL or a link followed in the app's web view) and its parsed
// form: the path after "://" and the query arguments.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vornek::Framework {

enum class AbsoluteUrlSourceType : int32_t {
  STARTUP = 0,   // a link that opened or reactivated the app
  INTERNAL = 1,  // a link followed inside the app's own web view
};

struct AbsoluteUrlData {
  std::string url;
  AbsoluteUrlSourceType sourceType = AbsoluteUrlSourceType::STARTUP;
  bool operator==(const AbsoluteUrlData&) const = default;
};

struct StartupSettings {
  std::string absoluteUrl;
  std::string targetPath;
  std::map<std::string, std::string> arguments;
  AbsoluteUrlSourceType sourceType = AbsoluteUrlSourceType::STARTUP;
  bool operator==(const StartupSettings&) const = default;
};

}  // namespace Vornek::Framework
