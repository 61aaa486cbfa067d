// How the in-game screens write a score: digits grouped by commas, no decimals ("N0" of
// en-us), whatever the device language: 1234567 reads "1,234,567".
#pragma once

#include <cstdint>
#include <string>

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::Games::UI {

inline std::string ScoreText(uint32_t score) { return Framework::Text::Formatter::ToString(score, "N0"); }

}  // namespace Vornek::Quintar::Games::UI
