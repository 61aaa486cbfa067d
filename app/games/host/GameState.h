// The flow the hosted games keep for themselves: waiting for the first move, playing,
// ended. The host never reads it.
#pragma once

#include <cstdint>

namespace Vornek::Quintar::Games::Common {

enum class GameState : int32_t { Start = 0, Action = 1, GameOver = 2 };

}  // namespace Vornek::Quintar::Games::Common
