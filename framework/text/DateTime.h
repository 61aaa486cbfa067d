// Points in time and durations as the app keeps them: UTC time points (the
// server sends Unix seconds) and spans split into days, hours, minutes, ...
// ISO 8601 text is the stored form; Formatter renders the display forms.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vornek::Framework {

using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::system_clock::duration;

struct CivilTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int64_t nanosecond = 0;
  int dayOfWeek = 4;  // 0 = Sunday
};

CivilTime ToCivil(DateTime time);
// Fails (nullopt) outside the range a DateTime can hold (about 1677-09-21 to
// 2262-04-11) or on an invalid date.
std::optional<DateTime> FromCivil(const CivilTime& civil);

DateTime DateTimeFromUnixSeconds(int64_t seconds);

// The device's local wall time now, as a DateTime whose civil fields are the local ones (the
// form of a date the player picks on screen): the UTC instant shifted by the zone's offset.
DateTime LocalNow();
int64_t ToUnixSeconds(DateTime time);

// .NET ticks: 100 ns units since 0001-01-01T00:00:00 (UTC here), the cache form of some
// stored dates. Ticks outside what a DateTime holds are clamped to its range.
int64_t ToTicks(DateTime time);
DateTime DateTimeFromTicks(int64_t ticks);

// "2024-03-01T12:30:05Z", with fraction digits only when there are any
// ("2024-03-01T12:30:05.25Z").
std::string ToIso8601(DateTime time);
// Accepts date-time texts with 'T' or ' ' between date and time, an optional
// fraction, and 'Z', an offset (+hh:mm, +hhmm, +hh) or no zone (taken as UTC).
std::optional<DateTime> TryParseIso8601(std::string_view text);

// The parts of a span's absolute value; `negative` carries the sign.
struct TimeSpanParts {
  int64_t days = 0;
  int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  int64_t ticks = 0;  // 100 ns units within the second (fraction digits)
  bool negative = false;
};
TimeSpanParts SplitTimeSpan(TimeSpan span);
double TotalHours(TimeSpan span);
double TotalMinutes(TimeSpan span);
double TotalSeconds(TimeSpan span);

}  // namespace Vornek::Framework
