// Remote-config keys of the A/B segments and the segment used when a key has no value.
#pragma once

#include <string>

namespace Vornek::Quintar {

struct RemoteConfigSettings {
  std::string tournamentConfigKey;
  std::string tournamentDefaultValue;
  std::string adsConfigKey;
  std::string adsConfigDefaultValue;
};

}  // namespace Vornek::Quintar
