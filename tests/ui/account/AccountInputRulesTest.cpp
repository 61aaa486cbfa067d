/*
 * Runs the account input rules as plain functions, with no screen. A table feeds the password rule
 * one entry per row and compares both halves of its answer, the error to show and whether the
 * entry may be submitted. E-mail addresses and nicknames are checked with short lists of good and
 * bad values.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ui/account/AccountInputRules.h"

using namespace Vornek::Quintar::UI;
using AccountInputRules::CheckPassword;
using E = EnterPasswordError;

namespace {

struct PasswordCase {
  const char* what;
  // An empty first value silences the rule: no error is shown and nothing is acceptable, even when
  // both passwords match.
  std::string first, password, confirmation;
  E error;
  bool acceptable;
};

}  // namespace

TEST(AccountInputRulesTest, PasswordRuleGivesTheFirstFailingStepAndEnablesOnlyAMatchingConfirmation) {
  // The rows follow the order of the steps: length, lower case, upper case, digit, symbol, Latin
  // letters, confirmation. Length counts code points, so ЖжЖжЖ is five although it takes ten
  // bytes, while the six of Жж1!!! pass that step.
  const PasswordCase cases[] = {
      {"no code: nothing shown", "", "Abcdef1!", "Abcdef1!", E::None, false},
      {"no new password", "123456", "", "", E::None, false},
      {"five characters, whatever they hold", "1", "Ab1!x", "Ab1!x", E::MinimumCharsError, false},
      {"five code points of two bytes each are still five", "1", "ЖжЖжЖ", "", E::MinimumCharsError, false},
      {"no lower case", "1", "ABCDEF1!", "", E::OneLowerCaseLetterError, false},
      {"no upper case", "1", "abcdef1!", "", E::OneUpperCaseLetterError, false},
      {"no digit", "1", "Abcdefg!", "", E::OneDigitError, false},
      {"a dot is no symbol of the set", "1", "Abcdef1.", "", E::OneSymbolError, false},
      {"a Cyrillic letter", "1", "Abcde1!ж", "", E::NonLatinLetters, false},
      {"Cyrillic cases count as cases, then refused as non-Latin", "1", "Жж1!!!", "", E::NonLatinLetters, false},
      {"seven valid characters, empty confirmation", "1", "Abcde1!", "", E::None, false},
      {"confirmation differs", "1", "Abcde1!", "Abcde1?", E::PasswordsMustMatchError, false},
      {"confirmation matches", "1", "Abcde1!", "Abcde1!", E::None, true},
      {"a space is not a letter: accepted", "1", "Ab cd1!", "Ab cd1!", E::None, true},
      {"malformed UTF-8 is not a letter", "1", "Abcd1!\xff", "Abcd1!\xff", E::None, true},
  };
  for (const auto& c : cases) {
    auto check = CheckPassword(c.first, c.password, c.confirmation);
    // The row's description is printed on a failure, and the loop still goes on to the remaining
    // rows.
    EXPECT_EQ(check.error, c.error) << c.what;
    EXPECT_EQ(check.acceptable, c.acceptable) << c.what;
  }
}

TEST(AccountInputRulesTest, EmailAndNicknameRules) {
  EXPECT_TRUE(AccountInputRules::IsAcceptableEmail("ann@example.com"));
  for (const char* bad : {"", "ann", "ann@", "@example.com", "ann@@example.com", "ann example@x.com"})
    EXPECT_FALSE(AccountInputRules::IsAcceptableEmail(bad)) << bad;

  using N = EnterNameError;
  EXPECT_EQ(AccountInputRules::CheckNickname("Ann_2024"), (AccountInputRules::NameCheck{N::None, true}));
  // An empty nickname is a length error, not a character error.
  EXPECT_EQ(AccountInputRules::CheckNickname(""), (AccountInputRules::NameCheck{N::LengthError, false}));
  for (const char* bad : {"Ann Lee", "Ann-Lee", "Änn", "ann!"})
    EXPECT_EQ(AccountInputRules::CheckNickname(bad), (AccountInputRules::NameCheck{N::CharsError, false})) << bad;
}
