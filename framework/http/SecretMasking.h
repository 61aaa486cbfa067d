// Masks what must never reach a log, an error message or the analytics fed by error lines:
// credential members (token, passwords, confirmation codes) and e-mail addresses.
// Use MaskBody on request/response bodies (JSON-aware, at any depth; other text by pattern)
// and MaskText on any composed text (log lines, exception messages that embed bodies).
#pragma once

#include <string>
#include <string_view>

namespace Vornek::Framework::Networking {

namespace SecretMasking {

inline constexpr std::string_view MASK = "********";

// A body keeps its layout byte for byte apart from the masks: the value of each credential
// member (text, number, object or array; null stays null) becomes "********" at any depth,
// also in JSON cut off mid-way or escaped into a string; `name=value` forms and e-mail
// addresses are masked too. Linear in the body's length, without recursion.
std::string MaskBody(std::string_view body);

// The same masking for any composed text (log lines, exception messages that embed bodies):
// `"name": value` and `name=value` forms of the credential names ("Response code: 404"
// stays), and every e-mail address.
std::string MaskText(std::string_view text);

// The member names treated as credentials (compared without case): token, pwd, old_pwd,
// password and the like, and code (confirmation and reset codes).
bool IsCredentialName(std::string_view name);

}  // namespace SecretMasking
}  // namespace Vornek::Framework::Networking
