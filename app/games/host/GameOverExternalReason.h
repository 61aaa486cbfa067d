// Why the host ends a game from outside. The host raises only GAME_TIME_IS_UP.
#pragma once

#include <cstdint>

namespace Vornek::Quintar {

enum class GameOverExternalReason : int32_t { GAME_TIME_IS_UP = 0, EXIT = 1 };

}  // namespace Vornek::Quintar
