// Invariant-culture text formatting in the .NET manner the app's texts are
// written for: composite formats ("{0:N0} tokens", "{1,-8}") and the standard
// and custom numeric, date and time-span formats. Numbers round half away from
// zero on their shortest decimal form, so 0.125 with "0.00" gives "0.13".
//   Formatter::Format("{0} of {1:0.##}", 3, 2.5) == "3 of 2.5"
// A malformed format string or a missing argument throws FormatException.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/text/DateTime.h"
#include "framework/text/Decimal.h"

namespace Vornek::Framework::Text {

class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Formatter;

// One argument of a composite format. It owns its text; the ones Formatter::Format makes
// for the duration of its call only look at the caller's (std::string_view).
class FormatArg {
 public:
  using Value =
      std::variant<int64_t, uint64_t, double, float, bool, std::string, Decimal, DateTime, TimeSpan, std::string_view>;

  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
  FormatArg(T v) : _value(static_cast<int64_t>(v)), _integerBytes(sizeof(T)) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
  FormatArg(T v) : _value(static_cast<uint64_t>(v)), _integerBytes(sizeof(T)) {}
  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
  FormatArg(double v) : _value(v) {}
  FormatArg(float v) : _value(v) {}
  FormatArg(bool v) : _value(v) {}
  FormatArg(const char* v) : _value(std::string(v ? v : "")) {}
  FormatArg(std::string_view v) : _value(std::string(v)) {}
  FormatArg(const std::string& v) : _value(v) {}
  FormatArg(Decimal v) : _value(v) {}
  FormatArg(DateTime v) : _value(v) {}
  template <class Rep, class Period>
  FormatArg(std::chrono::duration<Rep, Period> v) : _value(std::chrono::duration_cast<TimeSpan>(v)) {}

  const Value& Get() const { return _value; }
  // The size of the integer type it came from: "X" writes a negative value in that many
  // bytes of two's complement ((-1).ToString("X") of a 32-bit int is "FFFFFFFF").
  size_t IntegerBytes() const { return _integerBytes; }

 private:
  friend class Formatter;
  struct Borrowed {};
  FormatArg(Borrowed, std::string_view v) : _value(v) {}
  template <class T>
  static FormatArg Borrow(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>) {
      if constexpr (std::is_pointer_v<T>)
        if (!v) return FormatArg(Borrowed{}, std::string_view());
      return FormatArg(Borrowed{}, std::string_view(v));
    } else {
      return FormatArg(v);
    }
  }

  Value _value;
  size_t _integerBytes = 8;
};

class Formatter {
 public:
  // The arguments sit on the stack and texts are not copied: no allocation but the result's.
  template <class... Args>
  static std::string Format(std::string_view composite, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return FormatList(composite, {});
    } else {
      const FormatArg list[] = {FormatArg::Borrow(args)...};
      return FormatList(composite, list);
    }
  }
  static std::string FormatList(std::string_view composite, std::span<const FormatArg> args);

  // ToString of one value with a .NET format string. The plain form ("") is the
  // shortest round-trip text for doubles ("0.1", "1E+16") and "True"/"False".
  static std::string ToString(const FormatArg& value, std::string_view format = {});
};

}  // namespace Vornek::Framework::Text
