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

// A JSON body keeps its layout: each credential member's value (whatever its type) becomes
// MASK and e-mail addresses inside strings are replaced. Not JSON: MaskText.
std::string MaskBody(std::string_view body);

// Pattern masking for free text: `"key":value` and `key=value` forms of the
// credential names (":" forms only inside quotes: "Response code: 404" stays), and every e-mail address.
std::string MaskText(std::string_view text);

// The member names treated as credentials (compared without case): token, pwd, old_pwd,
// password and the like, and code (confirmation and reset codes).
bool IsCredentialName(std::string_view name);

}  // namespace SecretMasking
}  // namespace Vornek::Framework::Networking
