// The league screens' time texts: the countdown to a league's end (two-digit days and hours,
// or hours and minutes, never below one minute) and the start time's "#<hour>h <minute>m".
#pragma once

#include <string>

#include "framework/text/DateTime.h"

namespace Vornek::Quintar::UI::LeagueTimeText {

struct Units {
  std::string day, hour, minute;  // the translated unit texts
};

std::string RemainingTime(Framework::DateTime finish, Framework::DateTime now, const Units& units);
std::string StartTime(Framework::DateTime start, const Units& units);

}  // namespace Vornek::Quintar::UI::LeagueTimeText
