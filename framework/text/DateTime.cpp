/*
 * Converts between time points, calendar fields, Unix seconds, .NET ticks and ISO 8601 text, and
 * splits spans into parts. Two integer day-count functions carry the calendar work: ToCivil goes
 * from an instant to fields, and FromCivilWithOffset checks fields and goes back. Text follows the
 * same paths, since ToIso8601 prints what ToCivil yields and TryParseIso8601 collects fields and
 * an offset for FromCivilWithOffset. Invalid or unrepresentable fields give nullopt, while
 * out-of-range seconds and ticks are clamped.
 */
#include "framework/text/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace Vornek::Framework {
namespace {

using namespace std::chrono;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
  // 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  // Integer division truncates toward zero, so a negative z is shifted down first to get the
  // floor; doe then stays within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // mp counts months from March, so January and February (mp 10 and 11) fall in the next calendar
  // year.
  year = static_cast<int>(y + (month <= 2));
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month indexes the table and must already be 1 to 12. 1900 gives 28 days for February, 2000
  // gives 29.
  return month == 2 && leap ? 29 : days[month - 1];
}

// Takes exactly count digits, with no sign or space, and leaves out unchanged on failure. The
// length test lets the parser pass a position at or past the end of the text.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

DateTime LocalNow() {
  const DateTime now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return now;
  // tm_gmtoff is seconds east of UTC: at +02:00, 12:00 UTC becomes a DateTime whose fields read
  // 14:00. The result is no longer the true instant, so ToUnixSeconds on it would be 7200 too
  // high.
  return now + std::chrono::seconds(local.tm_gmtoff);
}

CivilTime ToCivil(DateTime time) {
  const int64_t ns = duration_cast<nanoseconds>(time.time_since_epoch()).count();
  const int64_t nsPerDay = 86400LL * 1000000000LL;
  // Remainder first: days * nsPerDay can leave the 64-bit range near the earliest time.
  int64_t rest = ns % nsPerDay;
  int64_t days = ns / nsPerDay;
  // Times before 1970 leave a negative remainder; borrowing a day makes it a time of day. One
  // nanosecond before the epoch becomes day -1 with 23:59:59.999999999.
  if (rest < 0) {
    rest += nsPerDay;
    --days;
  }
  CivilTime c;
  CivilFromDays(days, c.year, c.month, c.day);
  c.hour = static_cast<int>(rest / 3600000000000LL);
  rest %= 3600000000000LL;
  c.minute = static_cast<int>(rest / 60000000000LL);
  rest %= 60000000000LL;
  c.second = static_cast<int>(rest / 1000000000LL);
  c.nanosecond = rest % 1000000000LL;
  // days % 7 lies in -6 to 6, so adding 11 keeps the sum positive. Day 0 gives 11 % 7 = 4,
  // Thursday; day -1 gives 3, Wednesday.
  c.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return c;
}

namespace {

// The civil time less a zone offset, or nothing when the fields are no valid time or
// the instant lies outside what a DateTime holds (about 1677-09-21 to 2262-04-11).
std::optional<DateTime> FromCivilWithOffset(const CivilTime& c, int offsetMinutes) {
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month)) return std::nullopt;
  if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) return std::nullopt;
  if (c.nanosecond < 0 || c.nanosecond > 999999999) return std::nullopt;
  __extension__ typedef __int128 Wide;
  const int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
  // The offset is subtracted because local time runs ahead of UTC by it: 12:00 at +02:00 is 10:00
  // UTC. A valid date such as year 9999 overflows 64 bits in nanoseconds, so the sum is made in
  // 128 bits and tested before narrowing.
  const Wide secs = static_cast<Wide>(days) * 86400 + c.hour * 3600 + c.minute * 60 + c.second -
                    static_cast<Wide>(offsetMinutes) * 60;
  const Wide ns = secs * 1000000000 + c.nanosecond;
  if (ns > std::numeric_limits<int64_t>::max() || ns < std::numeric_limits<int64_t>::min()) return std::nullopt;
  return DateTime(duration_cast<DateTime::duration>(nanoseconds(static_cast<int64_t>(ns))));
}

}  // namespace

std::optional<DateTime> FromCivil(const CivilTime& c) { return FromCivilWithOffset(c, 0); }

DateTime DateTimeFromUnixSeconds(int64_t secs) {
  // Clamp so absurd server values cannot overflow the clock.
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / 1000000000LL;
  if (secs > limit) secs = limit;
  if (secs < -limit) secs = -limit;
  return DateTime(duration_cast<DateTime::duration>(seconds(secs)));
}

int64_t ToUnixSeconds(DateTime time) {
  // Floor, not truncation, so that half a second before the epoch is -1 rather than 0, in step
  // with the fields ToCivil gives.
  return floor<seconds>(time.time_since_epoch()).count();
}

namespace {
using Ticks = duration<int64_t, std::ratio<1, 10000000>>;
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;  // 1970-01-01 in ticks
}  // namespace

int64_t ToTicks(DateTime time) {
  return floor<Ticks>(time.time_since_epoch()).count() + UNIX_EPOCH_TICKS;
}

DateTime DateTimeFromTicks(int64_t ticks) {
  constexpr int64_t limit = duration_cast<Ticks>(DateTime::duration::max()).count();
  // Subtract first in a range that cannot overflow: every int64 tick count minus the
  // epoch stays within int64 once the low end is clamped.
  int64_t sinceEpoch = ticks < std::numeric_limits<int64_t>::min() + UNIX_EPOCH_TICKS
                           ? std::numeric_limits<int64_t>::min()
                           : ticks - UNIX_EPOCH_TICKS;
  // The scaling back to clock units multiplies, so the count must be within the limit before it.
  // Tick 0, in the year 1, lies far below the range and ends up at its low end.
  if (sinceEpoch > limit) sinceEpoch = limit;
  if (sinceEpoch < -limit) sinceEpoch = -limit;
  return DateTime(duration_cast<DateTime::duration>(Ticks(sinceEpoch)));
}

std::string ToIso8601(DateTime time) {
  CivilTime c = ToCivil(time);
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                        c.minute, c.second);
  std::string out(buf, static_cast<size_t>(n));
  // .NET keeps 100 ns ticks: seven digits at most, trailing zeros dropped.
  int64_t ticks = c.nanosecond / 100;
  if (ticks > 0) {
    char frac[32];
    // The zero padding keeps the place value: 5 ms is 50000 ticks, "0050000", and is trimmed to
    // ".005". As ticks is above zero, the trimming leaves at least one digit.
    std::snprintf(frac, sizeof frac, "%07lld", static_cast<long long>(ticks));
    std::string f(frac);
    while (!f.empty() && f.back() == '0') f.pop_back();
    out += "." + f;
  }
  out += "Z";
  return out;
}

std::optional<DateTime> TryParseIso8601(std::string_view s) {
  CivilTime c;
  // The length test has to precede s[4] and s[7]. A bare ten-character date is accepted and keeps
  // the default time, midnight.
  if (!Digits(s, 0, 4, c.year) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, c.month) || s[7] != '-' ||
      !Digits(s, 8, 2, c.day))
    return std::nullopt;
  size_t pos = 10;
  if (pos < s.size()) {
    if (s[pos] != 'T' && s[pos] != 't' && s[pos] != ' ') return std::nullopt;
    ++pos;
    if (!Digits(s, pos, 2, c.hour) || pos + 2 >= s.size() || s[pos + 2] != ':' || !Digits(s, pos + 3, 2, c.minute))
      return std::nullopt;
    pos += 5;
    if (pos < s.size() && s[pos] == ':') {
      if (!Digits(s, pos + 1, 2, c.second)) return std::nullopt;
      pos += 3;
      if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
        ++pos;
        int64_t ns = 0;
        int count = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          // Digits past the ninth are consumed but dropped, so a long fraction is truncated and ns
          // cannot overflow.
          if (count < 9) ns = ns * 10 + (s[pos] - '0');
          ++count;
          ++pos;
        }
        if (count == 0) return std::nullopt;
        // Pads to nanoseconds: ".25" gives 25, then seven multiplications give 250000000.
        for (int i = count; i < 9; ++i) ns *= 10;
        c.nanosecond = ns;
      }
    }
  }
  int offsetMinutes = 0;
  if (pos < s.size()) {
    char z = s[pos];
    if (z == 'Z' || z == 'z') {
      ++pos;
    } else if (z == '+' || z == '-') {
      int oh = 0, om = 0;
      if (!Digits(s, pos + 1, 2, oh)) return std::nullopt;
      pos += 3;
      if (pos < s.size() && s[pos] == ':') ++pos;
      if (pos < s.size()) {
        if (!Digits(s, pos, 2, om)) return std::nullopt;
        pos += 2;
      }
      if (oh > 14 || om > 59) return std::nullopt;
      // The sign covers hours and minutes together: "-03:30" is -210, not -150.
      offsetMinutes = (oh * 60 + om) * (z == '-' ? -1 : 1);
    }
  }
  // Leftover characters reject the text, which also catches an unknown zone letter, since that
  // leaves pos where it was.
  if (pos != s.size()) return std::nullopt;
  return FromCivilWithOffset(c, offsetMinutes);
}

TimeSpanParts SplitTimeSpan(TimeSpan span) {
  TimeSpanParts p;
  int64_t ns = duration_cast<nanoseconds>(span).count();
  p.negative = ns < 0;
  // The most negative value cannot be negated: one nanosecond off is invisible here.
  uint64_t abs = p.negative ? static_cast<uint64_t>(-(ns + 1)) + 1 : static_cast<uint64_t>(ns);
  const uint64_t nsPerSec = 1000000000ULL;
  uint64_t totalSec = abs / nsPerSec;
  uint64_t frac = abs % nsPerSec;
  p.days = static_cast<int64_t>(totalSec / 86400);
  p.hours = static_cast<int>((totalSec / 3600) % 24);
  p.minutes = static_cast<int>((totalSec / 60) % 60);
  p.seconds = static_cast<int>(totalSec % 60);
  // milliseconds and ticks both describe the same fraction of a second, so they must not be added:
  // 1.5 s gives 500 and 5000000.
  p.milliseconds = static_cast<int>(frac / 1000000);
  p.ticks = static_cast<int64_t>(frac / 100);
  return p;
}

double TotalHours(TimeSpan span) { return duration<double, std::ratio<3600>>(span).count(); }
double TotalMinutes(TimeSpan span) { return duration<double, std::ratio<60>>(span).count(); }
double TotalSeconds(TimeSpan span) { return duration<double>(span).count(); }

}  // namespace Vornek::Framework
