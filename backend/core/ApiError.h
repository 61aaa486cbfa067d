// A refused request: the error code and text of the answer's envelope, the HTTP status it
// goes out with (200 for refusals the client reads from the envelope) and whether the
// changes made so far are kept (a wrong confirmation code still counts as an attempt).
//
//   throw ApiError(Codes::FIELD_MISSING, "Missing field \"email\"");
#pragma once

#include <stdexcept>
#include <string>

namespace Backend {

namespace Codes {
// These texts are what the client receives as the error code, so changing a value changes the
// protocol, while renaming a constant does not.
inline constexpr const char* TOKEN_INVALID = "token_invalid";
inline constexpr const char* INVALID_JSON = "invalid_json";
inline constexpr const char* INVALID_REQUEST = "invalid_request";
// Raised by Body for a required field that is absent or JSON null; a field that is present with
// the wrong type or range gets FIELD_INVALID instead.
inline constexpr const char* FIELD_MISSING = "field_missing";
inline constexpr const char* FIELD_INVALID = "field_invalid";
inline constexpr const char* PATH_UNKNOWN = "path_unknown";
inline constexpr const char* METHOD_NOT_ALLOWED = "method_not_allowed";
inline constexpr const char* INTERNAL_ERROR = "internal_error";
inline constexpr const char* FAULT_INJECTED = "fault_injected";
inline constexpr const char* CREDENTIALS_INVALID = "credentials_invalid";
inline constexpr const char* EMAIL_INVALID = "email_invalid";
inline constexpr const char* EMAIL_TAKEN = "email_taken";
inline constexpr const char* ACCOUNT_ALREADY_BOUND = "account_already_bound";
inline constexpr const char* CODE_INVALID = "code_invalid";
inline constexpr const char* CODE_EXPIRED = "code_expired";
inline constexpr const char* PASSWORD_INVALID = "password_invalid";
inline constexpr const char* NAME_INVALID = "name_invalid";
inline constexpr const char* AVATAR_INVALID = "avatar_invalid";
inline constexpr const char* PROPERTY_INVALID = "property_invalid";
// In payouts this covers an amount that is zero, negative or finer than hundredths, and also a
// well-formed one outside the configured limits.
inline constexpr const char* AMOUNT_INVALID = "amount_invalid";
inline constexpr const char* BALANCE_INSUFFICIENT = "balance_insufficient";
inline constexpr const char* PRODUCT_UNKNOWN = "product_unknown";
inline constexpr const char* ORDER_UNKNOWN = "order_unknown";
inline constexpr const char* RECEIPT_INVALID = "receipt_invalid";
inline constexpr const char* TRANSACTION_USED = "transaction_used";
inline constexpr const char* PURCHASE_NOT_ALLOWED = "purchase_not_allowed";
inline constexpr const char* ONBOARDING_STEP_INVALID = "onboarding_step_invalid";
inline constexpr const char* LOCATION_INVALID = "location_invalid";
inline constexpr const char* TOURNAMENT_UNKNOWN = "tournament_unknown";
inline constexpr const char* TOURNAMENT_DISABLED = "tournament_disabled";
inline constexpr const char* ADS_NOT_ALLOWED = "ads_not_allowed";
inline constexpr const char* PRICE_INVALID = "price_invalid";
inline constexpr const char* PASS_HELD = "pass_held";
inline constexpr const char* PASS_MISSING = "pass_missing";
// Also the answer for a tournament room that can't be found.
inline constexpr const char* PARTICIPATION_UNKNOWN = "participation_unknown";
inline constexpr const char* ROOM_OPEN = "room_open";
inline constexpr const char* ROUND_NOT_STARTED = "round_not_started";
inline constexpr const char* PARTICIPATION_STATE_INVALID = "participation_state_invalid";
inline constexpr const char* LEADERBOARD_UNKNOWN = "leaderboard_unknown";
inline constexpr const char* PERIOD_UNKNOWN = "period_unknown";
inline constexpr const char* LEADERBOARD_RUNNING = "leaderboard_running";
}  // namespace Codes

// Derives from std::runtime_error, so what() gives the envelope's text. A catch of std::exception
// placed ahead of one for ApiError would take it too and lose the code, the status and the keep
// flag.
class ApiError : public std::runtime_error {
 public:
  // With only code and text given, the refusal goes out with status 200 and its changes are rolled
  // back. Keeping the changes means spelling out the status as well, as in ApiError(code, text,
  // 200, true), because the flag comes last.
  ApiError(std::string code, std::string text, int httpStatus = 200, bool keepChanges = false)
      : std::runtime_error(text), _code(std::move(code)), _httpStatus(httpStatus), _keepChanges(keepChanges) {}

  // The reference lives as long as the exception object; copy the code if it is needed after the
  // catch block.
  const std::string& Code() const { return _code; }
  int HttpStatus() const { return _httpStatus; }
  // Tells whoever ends the request's transaction whether to commit despite the refusal.
  bool KeepChanges() const { return _keepChanges; }

 private:
  std::string _code;
  int _httpStatus;
  bool _keepChanges;
};

}  // namespace Backend
