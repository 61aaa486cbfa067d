// Invariant date and time-span formats: the standard letters ("u", "s", "o", "r", "U",
// "d", "t", ...) and the custom patterns ("dd.MM.yyyy", "hh\:mm").
#include <cstdio>

#include "framework/text/Formatter.h"
#include "framework/text/FormattingDetail.h"

namespace Vornek::Framework::Text::detail {
namespace {

const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
const char* const DAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Pad(long long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  return buf;
}

size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// Fraction digits of a 7-digit tick count: 'f' keeps zeros, 'F' drops trailing ones.
std::string Fraction(long long ticks, size_t count, bool trim) {
  std::string f = Pad(ticks, 7).substr(0, std::min<size_t>(count, 7));
  if (trim)
    while (!f.empty() && f.back() == '0') f.pop_back();
  return f;
}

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

std::string CustomDate(const CivilTime& t, std::string_view f) {
  std::string out;
  long long ticks = t.nanosecond / 100;
  for (size_t i = 0; i < f.size(); ++i) {
    if (Literal(f, i, out)) continue;
    char c = f[i];
    if (c == '%') continue;  // "%d": a single custom specifier
    size_t n = RunLength(f, i);
    switch (c) {
      case 'y':
        out += n <= 2 ? Pad(t.year % 100, static_cast<int>(n)) : Pad(t.year, static_cast<int>(n));
        break;
      case 'M':
        out += n >= 4 ? MONTHS[t.month - 1] : n == 3 ? std::string(MONTHS[t.month - 1]).substr(0, 3)
                                                     : Pad(t.month, static_cast<int>(n));
        break;
      case 'd':
        out += n >= 4 ? DAYS[t.dayOfWeek] : n == 3 ? std::string(DAYS[t.dayOfWeek]).substr(0, 3)
                                                   : Pad(t.day, static_cast<int>(n));
        break;
      case 'H': out += Pad(t.hour, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 'h': out += Pad(t.hour % 12 == 0 ? 12 : t.hour % 12, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 'm': out += Pad(t.minute, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 's': out += Pad(t.second, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 'f': out += Fraction(ticks, n, false); break;
      case 'F': {
        const std::string fraction = Fraction(ticks, n, true);
        // A zero fraction takes the point before it along ("ss.FFF" of 5.000 s is "05").
        if (fraction.empty() && !out.empty() && out.back() == '.') out.pop_back();
        out += fraction;
        break;
      }
      case 'g': out += "A.D."; break;  // the era
      case 't': out += n == 1 ? std::string(t.hour < 12 ? "A" : "P") : std::string(t.hour < 12 ? "AM" : "PM"); break;
      case 'K': out += 'Z'; break;  // every DateTime here is UTC
      case 'z': out += n == 1 ? "+0" : n == 2 ? "+00" : "+00:00"; break;
      default: out.append(n, c); break;
    }
    i += n - 1;
  }
  return out;
}

}  // namespace

std::string FormatDateTime(DateTime time, std::string_view format) {
  CivilTime t = ToCivil(time);
  if (format.size() == 1) {
    switch (format[0]) {
      case 'u': return CustomDate(t, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
      case 'r': case 'R': return CustomDate(t, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
      case 'U': return CustomDate(t, "dddd, dd MMMM yyyy HH:mm:ss");  // universal: every DateTime here is UTC
      case 's': return CustomDate(t, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
      case 'o': case 'O': return CustomDate(t, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
      case 'd': return CustomDate(t, "MM/dd/yyyy");
      case 'D': return CustomDate(t, "dddd, dd MMMM yyyy");
      case 't': return CustomDate(t, "HH:mm");
      case 'T': return CustomDate(t, "HH:mm:ss");
      case 'f': return CustomDate(t, "dddd, dd MMMM yyyy HH:mm");
      case 'F': return CustomDate(t, "dddd, dd MMMM yyyy HH:mm:ss");
      case 'g': return CustomDate(t, "MM/dd/yyyy HH:mm");
      case 'G': return CustomDate(t, "MM/dd/yyyy HH:mm:ss");
      case 'M': case 'm': return CustomDate(t, "MMMM dd");
      case 'Y': case 'y': return CustomDate(t, "yyyy MMMM");
      default: throw FormatException("Input string was not in a correct format.");
    }
  }
  if (format.empty()) return CustomDate(t, "MM/dd/yyyy HH:mm:ss");
  return CustomDate(t, format);
}

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
  TimeSpanParts p = SplitTimeSpan(span);
  std::string sign = p.negative ? "-" : "";
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    std::string out = sign;
    if (p.days) out += std::to_string(p.days) + ".";
    out += Pad(p.hours, 2) + ":" + Pad(p.minutes, 2) + ":" + Pad(p.seconds, 2);
    if (p.ticks) out += "." + Pad(p.ticks, 7);
    return out;
  }
  if (format == "g") {
    std::string out = sign;
    if (p.days) out += std::to_string(p.days) + ":";
    out += std::to_string(p.hours) + ":" + Pad(p.minutes, 2) + ":" + Pad(p.seconds, 2);
    std::string f = Fraction(p.ticks, 7, true);
    if (!f.empty()) out += "." + f;
    return out;
  }
  if (format == "G") {
    return sign + std::to_string(p.days) + ":" + Pad(p.hours, 2) + ":" + Pad(p.minutes, 2) + ":" +
           Pad(p.seconds, 2) + "." + Pad(p.ticks, 7);
  }
  // Custom: parts of the absolute value; a '-' must be written as a literal.
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (Literal(format, i, out)) continue;
    char c = format[i];
    if (c == '%') continue;
    size_t n = RunLength(format, i);
    switch (c) {
      case 'd': out += Pad(p.days, static_cast<int>(n)); break;
      case 'h': out += Pad(p.hours, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 'm': out += Pad(p.minutes, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 's': out += Pad(p.seconds, static_cast<int>(std::min<size_t>(n, 2))); break;
      case 'f': out += Fraction(p.ticks, n, false); break;
      case 'F': out += Fraction(p.ticks, n, true); break;
      default: out.append(n, c); break;
    }
    i += n - 1;
  }
  return out;
}

}  // namespace Vornek::Framework::Text::detail
