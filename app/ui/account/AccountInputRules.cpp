#include "app/ui/account/AccountInputRules.h"

#include <locale.h>
#include <wctype.h>

#include <vector>

#include "framework/core/Debug.h"
#include "framework/text/Parser.h"

namespace Vornek::Quintar::UI::AccountInputRules {
namespace {

// The code points of UTF-8 text; a malformed byte stands for itself as U+FFFD (not a letter).
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t point = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next >> 6) == 0x2;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(valid ? point : U'\uFFFD');
    i += valid ? length : 1;
  }
  return points;
}

// Unicode classification without the process's locale (which the app never sets).
locale_t UnicodeCtype() {
  static locale_t ctype = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return ctype;
}

bool Classify(char32_t c, int (*unicode)(wint_t, locale_t), bool ascii) {
  if (c < 0x80) return ascii;
  locale_t ctype = UnicodeCtype();
  return ctype && unicode(static_cast<wint_t>(c), ctype) != 0;
}
bool IsLower(char32_t c) { return Classify(c, iswlower_l, c >= 'a' && c <= 'z'); }
bool IsUpper(char32_t c) { return Classify(c, iswupper_l, c >= 'A' && c <= 'Z'); }
bool IsLetter(char32_t c) { return Classify(c, iswalpha_l, (c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool IsDigit(char32_t c) { return Classify(c, iswdigit_l, c >= '0' && c <= '9'); }
bool In(std::string_view set, char32_t c) {
  return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

template <class Predicate>
bool Any(const std::vector<char32_t>& points, Predicate predicate) {
  for (char32_t c : points)
    if (predicate(c)) return true;
  return false;
}

}  // namespace

PasswordCheck CheckPassword(std::string_view first, std::string_view newPassword, std::string_view confirmation) {
  using E = EnterPasswordError;
  if (first.empty() || newPassword.empty()) return {};
  const auto points = CodePoints(newPassword);
  if (points.size() < MIN_PASSWORD_CHARS) return {E::MinimumCharsError};
  if (!Any(points, IsLower)) return {E::OneLowerCaseLetterError};
  if (!Any(points, IsUpper)) return {E::OneUpperCaseLetterError};
  if (!Any(points, IsDigit)) return {E::OneDigitError};
  if (!Any(points, [](char32_t c) { return In(SPECIAL_CHARS, c); })) return {E::OneSymbolError};
  if (Any(points, [](char32_t c) { return IsLetter(c) && !In(LATIN_CHARS, c); })) return {E::NonLatinLetters};
  if (confirmation.empty()) return {};
  if (confirmation != newPassword) return {E::PasswordsMustMatchError};
  return {E::None, true};
}

bool IsAcceptableEmail(std::string_view email) {
  if (email.empty()) return false;
  if (Framework::Text::Parser::IsValidEmail(email)) return true;
  DEBUG_LOG("AccountInputRules: the typed text is not an e-mail address");
  return false;
}

NameCheck CheckNickname(std::string_view nickname) {
  if (nickname.empty()) return {EnterNameError::LengthError};
  for (char c : nickname)
    if (ALLOW_CHARS.find(c) == std::string_view::npos) return {EnterNameError::CharsError};
  return {EnterNameError::None, true};
}

}  // namespace Vornek::Quintar::UI::AccountInputRules
