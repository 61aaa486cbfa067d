// The input rules of the account screens: the e-mail rule (sign-up, sign-in, forgot
// password), the password rule (enter, reset and change password) and the nickname rule
// (profile edit and the onboarding's create-profile screen). Pure functions: the views
// show what they return.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vornek::Quintar::UI {

// One message object per value in a password screen's `enterPasswordErrors`.
enum class EnterPasswordError : uint8_t {
  None = 0,
  ChangeError = 1,
  MinimumCharsError = 2,
  OneLowerCaseLetterError = 3,
  OneUpperCaseLetterError = 4,
  OneDigitError = 5,
  OneSymbolError = 6,
  NonLatinLetters = 7,
  PasswordsMustMatchError = 8,
};

// One message object per value in a nickname screen's errors.
enum class EnterNameError : uint8_t { None = 0, LengthError = 1, CharsError = 2, TakenError = 3 };

namespace AccountInputRules {

inline constexpr std::string_view LATIN_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view SPECIAL_CHARS = "!@#$%^&*()-_=+[]{}/|<>?";
inline constexpr std::string_view ALLOW_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
inline constexpr size_t MIN_PASSWORD_CHARS = 6;

struct PasswordCheck {
  EnterPasswordError error = EnterPasswordError::None;
  bool acceptable = false;  // the submit button is enabled
  friend bool operator==(const PasswordCheck&, const PasswordCheck&) = default;
};

// `first` is the code (enter and reset password) or the old password (change password).
// Lengths count characters (UTF-8 code points); letter case and digits go by their Unicode
// categories; a character that is not a letter is never refused as non-Latin.
PasswordCheck CheckPassword(std::string_view first, std::string_view newPassword, std::string_view confirmation);

// Not empty and an e-mail address; a refused address is written to the log (never the
// address itself: it is personal).
bool IsAcceptableEmail(std::string_view email);

struct NameCheck {
  EnterNameError error = EnterNameError::None;
  bool valid = false;
  friend bool operator==(const NameCheck&, const NameCheck&) = default;
};
// Not empty, and every character one of ALLOW_CHARS.
NameCheck CheckNickname(std::string_view nickname);

}  // namespace AccountInputRules
}  // namespace Vornek::Quintar::UI
