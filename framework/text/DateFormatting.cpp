// Invariant date and time-span formats: the standard letters ("u", "s", "o", "r", "U",
// "d", "t", ...) and the custom patterns ("dd.MM.yyyy", "hh\:mm").
#include <algorithm>

#include "framework/text/Formatter.h"
#include "framework/text/FormattingDetail.h"

namespace Vornek::Framework::Text::detail {
namespace {

// The first three letters double as the short names ("Jan", "Sep"), so there is no second table.
// Months count from 1, hence the - 1 at each use.
const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
// Indexed by dayOfWeek directly, with Sunday as 0.
const char* const DAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Every part is appended to the text being built: no temporary string per field.
void AppendPadded(std::string& out, long long v, int width) {
  // Room enough: a 64-bit value has at most 20 decimal digits.
  char digits[24];
  int n = 0;
  const bool negative = v < 0;
  // Negating in unsigned arithmetic also works for the smallest long long, where -v would
  // overflow.
  unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  // The loop runs at least once, so 0 still yields one digit. Digits are collected lowest first
  // and written out backwards.
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  // The sign is not counted in the width: -5 at width 2 gives "-05". Values longer than the width
  // are written in full.
  if (negative) out += '-';
  for (int i = n; i < width; ++i) out += '0';
  while (n) out += digits[--n];
}

// Length of the run of equal characters starting at i, which must lie inside f: "HH:mm" at 0 gives
// 2.
size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// Fraction digits of a 7-digit tick count: 'f' keeps zeros, 'F' drops trailing ones.
void AppendFraction(std::string& out, long long ticks, size_t count, bool trim) {
  // Filled from the back so that leading zeros are kept: 500 ticks become "0000500". Cutting to
  // count then truncates and does not round: 1239999 at 3 gives "123".
  char digits[7];
  for (int i = 6; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + ticks % 10);
    ticks /= 10;
  }
  // Runs longer than 7 write 7 digits, the full tick precision.
  size_t n = std::min<size_t>(count, 7);
  if (trim)
    while (n && digits[n - 1] == '0') --n;
  out.append(digits, n);
}

// Handles an escaped character or a quoted stretch and returns true if it did. It leaves i on the
// last character used, so the caller's ++i moves past it: "'T'HH" at 0 appends T and leaves i at
// 2. A lone backslash at the end writes nothing; an unclosed quote throws.
bool Literal(std::string_view f, size_t& i, std::string& out) {
  char c = f[i];
  if (c == '\\') {
    if (i + 1 < f.size()) out += f[++i];
    return true;
  }
  if (c == '\'' || c == '"') {
    size_t end = f.find(c, i + 1);
    if (end == std::string_view::npos) throw FormatException("Input string was not in a correct format.");
    out += f.substr(i + 1, end - i - 1);
    i = end;
    return true;
  }
  return false;
}

void CustomDate(const CivilTime& t, std::string_view f, std::string& out) {
  // A tick is 100 ns: 123456789 ns gives 1234567.
  long long ticks = t.nanosecond / 100;
  for (size_t i = 0; i < f.size(); ++i) {
    if (Literal(f, i, out)) continue;
    char c = f[i];
    if (c == '%') continue;  // "%d": a single custom specifier
    size_t n = RunLength(f, i);
    // Clock fields are padded to two digits at most, however long the run.
    const int width = static_cast<int>(std::min<size_t>(n, 2));
    switch (c) {
      // For 2005, "y" gives "5", "yy" gives "05" and "yyyyy" gives "02005".
      case 'y': AppendPadded(out, n <= 2 ? t.year % 100 : t.year, static_cast<int>(n)); break;
      case 'M':
        if (n >= 4)
          out += MONTHS[t.month - 1];
        else if (n == 3)
          out.append(MONTHS[t.month - 1], 3);
        else
          AppendPadded(out, t.month, static_cast<int>(n));
        break;
      case 'd':
        if (n >= 4)
          out += DAYS[t.dayOfWeek];
        else if (n == 3)
          out.append(DAYS[t.dayOfWeek], 3);
        else
          AppendPadded(out, t.day, static_cast<int>(n));
        break;
      case 'H': AppendPadded(out, t.hour, width); break;
      // Hours 0 and 12 both read as 12, and 13 reads as 1.
      case 'h': AppendPadded(out, t.hour % 12 == 0 ? 12 : t.hour % 12, width); break;
      case 'm': AppendPadded(out, t.minute, width); break;
      case 's': AppendPadded(out, t.second, width); break;
      case 'f': AppendFraction(out, ticks, n, false); break;
      case 'F': {
        const size_t before = out.size();
        AppendFraction(out, ticks, n, true);
        // A zero fraction takes the point before it along ("ss.FFF" of 5.000 s is "05").
        if (out.size() == before && !out.empty() && out.back() == '.') out.pop_back();
        break;
      }
      case 'g': out += "A.D."; break;  // the era
      case 't': out += n == 1 ? (t.hour < 12 ? "A" : "P") : (t.hour < 12 ? "AM" : "PM"); break;
      case 'K': out += 'Z'; break;  // every DateTime here is UTC
      case 'z': out += n == 1 ? "+0" : n == 2 ? "+00" : "+00:00"; break;
      // Separators such as ':' and '/' and letters without a meaning are copied as they stand.
      default: out.append(n, c); break;
    }
    // The loop's own ++i steps over the last character of the run.
    i += n - 1;
  }
}

// The pattern of a standard date format letter.
std::string_view StandardDatePattern(char letter) {
  switch (letter) {
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'r':
    // GMT has to be quoted: a bare M would be read as the month number.
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";  // universal: every DateTime here is UTC
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: throw FormatException("Input string was not in a correct format.");
  }
}

}  // namespace

std::string FormatDateTime(DateTime time, std::string_view format) {
  const CivilTime t = ToCivil(time);
  std::string_view pattern = format;
  // One character is a standard letter, anything longer a custom pattern. So "d" gives the whole
  // date, while "%d" reaches CustomDate and gives the day alone.
  if (format.size() == 1)
    pattern = StandardDatePattern(format[0]);
  else if (format.empty())
    pattern = "MM/dd/yyyy HH:mm:ss";
  std::string out;
  out.reserve(32);
  CustomDate(t, pattern, out);
  return out;
}

namespace {

// "h:mm:ss" with the hours padded to hourWidth digits.
void AppendClock(std::string& out, const TimeSpanParts& p, int hourWidth) {
  AppendPadded(out, p.hours, hourWidth);
  out += ':';
  AppendPadded(out, p.minutes, 2);
  out += ':';
  AppendPadded(out, p.seconds, 2);
}

}  // namespace

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
  TimeSpanParts p = SplitTimeSpan(span);
  std::string out;
  // Days and fraction appear only when not zero: 2 h 3 min 4 s gives "02:03:04", and with one day
  // and half a second more "1.02:03:04.5000000".
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    if (p.negative) out += '-';
    if (p.days) {
      AppendPadded(out, p.days, 1);
      out += '.';
    }
    AppendClock(out, p, 2);
    if (p.ticks) {
      out += '.';
      AppendPadded(out, p.ticks, 7);
    }
    return out;
  }
  // The short form: the same span gives "1:2:03:04.5", with hours unpadded and trailing zeros
  // dropped.
  if (format == "g") {
    if (p.negative) out += '-';
    if (p.days) {
      AppendPadded(out, p.days, 1);
      out += ':';
    }
    AppendClock(out, p, 1);
    const size_t point = out.size();
    out += '.';
    AppendFraction(out, p.ticks, 7, true);
    // Nothing was written after the point, so the fraction is zero and the point goes too.
    if (out.size() == point + 1) out.pop_back();
    return out;
  }
  // The long form leaves nothing out: zero days and a zero fraction are written as
  // "0:02:03:04.0000000".
  if (format == "G") {
    if (p.negative) out += '-';
    AppendPadded(out, p.days, 1);
    out += ':';
    AppendClock(out, p, 2);
    out += '.';
    AppendPadded(out, p.ticks, 7);
    return out;
  }
  // Custom: parts of the absolute value; a '-' must be written as a literal.
  for (size_t i = 0; i < format.size(); ++i) {
    if (Literal(format, i, out)) continue;
    char c = format[i];
    if (c == '%') continue;
    size_t n = RunLength(format, i);
    const int width = static_cast<int>(std::min<size_t>(n, 2));
    switch (c) {
      // Unlike the clock fields, days are padded to the full run: "ddd" of 5 days gives "005".
      case 'd': AppendPadded(out, p.days, static_cast<int>(n)); break;
      case 'h': AppendPadded(out, p.hours, width); break;
      case 'm': AppendPadded(out, p.minutes, width); break;
      case 's': AppendPadded(out, p.seconds, width); break;
      case 'f': AppendFraction(out, p.ticks, n, false); break;
      // A point before a zero fraction stays here, unlike in CustomDate: "ss.FFF" of 5 s gives
      // "05.".
      case 'F': AppendFraction(out, p.ticks, n, true); break;
      default: out.append(n, c); break;
    }
    i += n - 1;
  }
  return out;
}

}  // namespace Vornek::Framework::Text::detail
