// Where the shop's current purchase stands; kept in the profile record so the screens and
// the shop see the same state.
#pragma once

#include <cstdint>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Data {

enum class PurchaseState : int32_t { Available = 0, Processing = 1, Pending = 2 };
QUINTAR_JSON_ENUM(PurchaseState, Available, Processing, Pending)

}  // namespace Vornek::Quintar::Data
