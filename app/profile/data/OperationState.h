// Progress of an operation a screen started, reported back through the callback
// the screen passes with its request.
#pragma once

#include <cstdint>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar {

enum class OperationState : int32_t { None = 0, InProgress = 1, Success = 2, Failure = 3 };
QUINTAR_JSON_ENUM(OperationState, None, InProgress, Success, Failure)

}  // namespace Vornek::Quintar
