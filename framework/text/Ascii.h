// ASCII-only text helpers shared by the parsers, the JSON reader and the HTTP layer. Locale
// independent on purpose: wire keys, header names and literals compare the same everywhere.
#pragma once

#include <string_view>
#include <vector>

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

// The parts between the separators, empty ones kept ("a  b" at ' ' gives "a", "", "b"), so
// a command typed with a doubled blank does not read as a well-formed one.
inline std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace Vornek::Framework::Text
