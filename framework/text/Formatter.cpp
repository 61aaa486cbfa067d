/*
 * Expands composite format strings and turns single values into text. FormatList copies literal
 * text, parses each placeholder and pads the argument's text to the requested width. Strings and
 * unformatted integers are written directly there, and other arguments go through ToString, which
 * picks a formatting routine by the type held in the variant. Malformed placeholders and indexes
 * beyond the arguments end in a FormatException, so no partial result is returned.
 */
#include "framework/text/Formatter.h"

#include <charconv>
#include <cmath>

#include "framework/text/FormattingDetail.h"

namespace Vornek::Framework::Text {
namespace {

[[noreturn]] void Bad() { throw FormatException("Input string was not in a correct format."); }

// Joins several lambdas into one callable so that std::visit picks the one matching the held type.
// An exact match wins over a conversion, so an integer does not end up in the bool or double
// lambda.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// No format, or G without a precision: the type's own default text.
bool IsPlainGeneral(std::string_view format) {
  return format.empty() || format == "G" || format == "g" || format == "G0" || format == "g0";
}

// Alignment counts characters as the original's strings do (UTF-16 units): one per
// character, two for one beyond the basic plane; not UTF-8 bytes.
size_t TextLength(std::string_view utf8) {
  size_t length = 0;
  for (unsigned char c : utf8) {
    // Continuation bytes add nothing and a lead byte of 0xF0 or more counts twice: a two-byte
    // accented letter has length 1, a four-byte emoji length 2.
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    length += c >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace

std::string Formatter::ToString(const FormatArg& value, std::string_view format) {
  using namespace detail;
  return std::visit(
      Overload{
          [&](int64_t v) {
            auto bits = static_cast<unsigned long long>(v);
            // Clears the sign extension beyond the source type: -1 from a 32-bit int becomes
            // 0xFFFFFFFF. Eight-byte types skip this, because shifting a 64-bit value by 64 is
            // undefined.
            if (value.IntegerBytes() < 8) bits &= (1ULL << (8 * value.IntegerBytes())) - 1;
            return FormatNumber(FromSigned(v), format, bits, true);
          },
          [&](uint64_t v) { return FormatNumber(FromUnsigned(v), format, v, true); },
          [&](double v) -> std::string {
            // NaN and the infinities have no digits to format, so they return fixed words whatever
            // the format is.
            if (std::isnan(v)) return "NaN";
            if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
            return FormatNumber(FromDouble(v), format, 0, false);
          },
          [&](float v) -> std::string {
            if (std::isnan(v)) return "NaN";
            if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
            // The general form rounds the exact value (not its shortest text) to 7 digits.
            if (IsPlainGeneral(format)) return FormatNumber(FromFloatSignificant(v, 7), format, 0, false);
            return FormatNumber(FromFloat(v), format, 0, false);
          },
          [&](bool v) -> std::string { return v ? "True" : "False"; },
          [&](const std::string& v) { return v; },
          [&](std::string_view v) { return std::string(v); },
          [&](const Decimal& v) -> std::string {
            // Without a format, and with "G" without a precision, a decimal keeps its own
            // scale ("1.50").
            if (IsPlainGeneral(format)) return v.ToString();
            // The decimal's own text supplies the digits, so no binary rounding enters as it would
            // through a double.
            return FormatNumber(FromDecimalText(v.ToString()), format, 0, false);
          },
          [&](DateTime v) { return FormatDateTime(v, format); },
          [&](TimeSpan v) { return FormatTimeSpan(v, format); },
      },
      value.Get());
}

std::string Formatter::FormatList(std::string_view f, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(f.size() + 16 * args.size());
  size_t i = 0;
  // The scan goes byte by byte, which suits UTF-8: the bytes of a multi-byte character are all
  // 0x80 or above and cannot be mistaken for a brace.
  while (i < f.size()) {
    char c = f[i];
    // A closing brace in literal text must be doubled; the one that ends a placeholder is consumed
    // further down and does not get here.
    if (c == '}') {
      if (i + 1 < f.size() && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Bad();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // {index[,alignment][:format]}
    ++i;
    size_t index = 0;
    bool any = false;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
      index = index * 10 + static_cast<size_t>(f[i] - '0');
      // Checked after every digit, so a long run of digits throws before index can overflow; the
      // alignment below is bounded the same way.
      if (index > 1000000) Bad();
      any = true;
      ++i;
    }
    if (!any) Bad();
    while (i < f.size() && f[i] == ' ') ++i;
    long alignment = 0;
    if (i < f.size() && f[i] == ',') {
      ++i;
      while (i < f.size() && f[i] == ' ') ++i;
      bool left = false;
      if (i < f.size() && f[i] == '-') {
        left = true;
        ++i;
      }
      bool digits = false;
      while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        alignment = alignment * 10 + (f[i] - '0');
        if (alignment > 100000) Bad();
        digits = true;
        ++i;
      }
      if (!digits) Bad();
      // The sign now carries the side: "{0,-8}" gives -8, text at the left and padding after it.
      if (left) alignment = -alignment;
      while (i < f.size() && f[i] == ' ') ++i;
    }
    std::string_view formatString;
    if (i < f.size() && f[i] == ':') {
      const size_t start = ++i;
      // The format runs to the first closing brace, so it cannot contain braces, not even doubled
      // ones. "{0:}" gives an empty format, the same as "{0}".
      while (i < f.size() && f[i] != '}') {
        if (f[i] == '{') Bad();
        ++i;
      }
      formatString = f.substr(start, i - start);
    }
    if (i >= f.size() || f[i] != '}') Bad();
    ++i;
    if (index >= args.size())
      throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    // A text argument is written from where it is, a plain integer from the stack; others
    // are formatted first.
    const FormatArg::Value& value = args[index].Get();
    // text is only a view, so formatted and digits are declared beside it to live until it has
    // been appended.
    std::string formatted;
    std::string_view text;
    char digits[24];
    // Texts ignore the format string, as they do in ToString; only the alignment applies to them.
    if (const auto* view = std::get_if<std::string_view>(&value)) {
      text = *view;
    } else if (const auto* owned = std::get_if<std::string>(&value)) {
      text = *owned;
    } else if (formatString.empty() &&
               (std::holds_alternative<int64_t>(value) || std::holds_alternative<uint64_t>(value))) {
      // 24 characters are enough, since the longest 64-bit value takes 20 with its sign, so the
      // error code of to_chars need not be read.
      const auto end = std::holds_alternative<int64_t>(value)
                           ? std::to_chars(digits, digits + sizeof digits, std::get<int64_t>(value)).ptr
                           : std::to_chars(digits, digits + sizeof digits, std::get<uint64_t>(value)).ptr;
      text = std::string_view(digits, static_cast<size_t>(end - digits));
    } else {
      text = formatted = ToString(args[index], formatString);
    }
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    // Without an alignment the length is not counted; 0 < 0 is false and the text is appended as
    // it is.
    const size_t length = width ? TextLength(text) : 0;
    // The width is a minimum, so longer text is not cut. "abc" with alignment 8 gets five spaces
    // in front, with -8 five behind.
    if (length < width) {
      if (alignment > 0) out.append(width - length, ' ');
      out += text;
      if (alignment < 0) out.append(width - length, ' ');
    } else {
      out += text;
    }
  }
  return out;
}

}  // namespace Vornek::Framework::Text
