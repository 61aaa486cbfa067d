// The visual variants of the loading screen. Callers set the type first, then show.
#pragma once

#include <cstdint>

namespace Vornek::Framework {

enum class LoadingScreenType : uint8_t {
  Default = 0,
  EnterTournament = 1,
  ExitTournament = 2,
  WatchAds = 3,
};

}  // namespace Vornek::Framework
