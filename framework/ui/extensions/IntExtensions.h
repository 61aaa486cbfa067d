#pragma once
// Number texts for scores, counters and places: "1.5K" short forms and English ordinals.

#include <cstdint>
#include <string>

namespace Vornek::Framework::Extensions::IntExtensions {

// Below 1000 in absolute value the number itself; else thousands with one decimal and "K"
// (1500 -> "1.5K", 1250 -> "1.3K", -2500 -> "-2.5K").
std::string ToShortFormat(int32_t value);

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "112th".
std::string ToOrdinal(uint32_t value);

}  // namespace Vornek::Framework::Extensions::IntExtensions
