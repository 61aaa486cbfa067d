// Why a typed nickname cannot be saved; each value has its own message on the screen.
#pragma once

#include <cstdint>

namespace Vornek::Quintar::UI {

enum class EnterNameError : int32_t { None = 0, LengthError = 1, CharsError = 2, TakenError = 3 };

}  // namespace Vornek::Quintar::UI
