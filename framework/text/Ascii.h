// ASCII-only text helpers shared by the parsers, the JSON reader and the HTTP layer. Locale
// independent on purpose: wire keys, header names and literals compare the same everywhere.
#pragma once

#include <string_view>

namespace Vornek::Framework::Text {

inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equality without regard to ASCII letter case.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace Vornek::Framework::Text
