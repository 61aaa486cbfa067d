/*
 * Splits a time span or a time of day into whole units, dropping the remainder, and joins them
 * with the caller's unit texts.
 */
#include "app/ui/leagues/LeagueTimeText.h"

#include <chrono>

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI::LeagueTimeText {

using Framework::Text::Formatter;

std::string RemainingTime(Framework::DateTime finish, Framework::DateTime now, const Units& units) {
  using namespace std::chrono;
  auto remaining = duration_cast<seconds>(finish - now);
  // A finish already past gives a negative span, which is raised to one minute too.
  if (remaining < minutes(1)) remaining = minutes(1);
  const auto days = duration_cast<std::chrono::days>(remaining);
  const auto hoursLeft = duration_cast<hours>(remaining - days);
  // 1 day 5 h 40 min gives "01d 05h" without the minutes; 23 h 59 min gives "23h 59m".
  if (days.count() >= 1)
    return Formatter::Format("{0:00}{1} {2:00}{3}", days.count(), units.day, hoursLeft.count(), units.hour);
  const auto minutesLeft = duration_cast<minutes>(remaining - days - hoursLeft);
  return Formatter::Format("{0:00}{1} {2:00}{3}", hoursLeft.count(), units.hour, minutesLeft.count(), units.minute);
}

std::string StartTime(Framework::DateTime start, const Units& units) {
  using namespace std::chrono;
  // Rounding down to the day leaves the time since midnight; 09:05 gives "#9h 5m", unpadded.
  const auto day = floor<std::chrono::days>(start);
  const hh_mm_ss time{floor<minutes>(start - day)};
  return Formatter::Format("#{0}{1} {2}{3}", time.hours().count(), units.hour, time.minutes().count(), units.minute);
}

}  // namespace Vornek::Quintar::UI::LeagueTimeText
