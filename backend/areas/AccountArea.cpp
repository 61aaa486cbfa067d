// Accounts: anonymous creation, sign-in by e-mail or login, e-mail binding with a code,
// password reset and change, removal. Wrong credentials all answer `credentials_invalid`,
// so the answer never tells which addresses have accounts.
#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/core/Crypto.h"
#include "backend/store/Accounts.h"
#include "backend/store/EmailCodes.h"

namespace Backend::Areas {

namespace {

constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 128;

std::string ValidPassword(const Body& body, const char* key) {
  std::string password = body.String(key);
  if (password.size() < kMinPassword || password.size() > kMaxPassword)
    throw ApiError(Codes::PASSWORD_INVALID, "A password has 6 to 128 characters");
  return password;
}

std::string ValidEmail(const Body& body) {
  std::string email = Accounts::NormalizeEmail(body.String("email"));
  if (!Accounts::IsValidEmail(email)) throw ApiError(Codes::EMAIL_INVALID, "Not an e-mail address");
  return email;
}

[[noreturn]] void WrongCredentials() { throw ApiError(Codes::CREDENTIALS_INVALID, "Wrong e-mail or password"); }

// A new session for an account whose password matches.
Json SignIn(Call& call, std::optional<std::string> accountId, const std::string& password) {
  if (!accountId) {
    // Hash anyway, so an unknown address takes as long as a wrong password.
    static const std::string dummy = Crypto::HashPassword("dummy-password");
    Crypto::VerifyPassword(password, dummy);
    WrongCredentials();
  }
  auto row = call.db.Query("SELECT password_hash FROM accounts WHERE id = ? AND removed_at IS NULL", *accountId);
  if (!row.Next() || row.IsNull(0) || !Crypto::VerifyPassword(password, row.Text(0))) WrongCredentials();
  return {{"prof_id", *accountId}, {"token", Accounts::IssueToken(call.db, *accountId, call.now)}};
}

Json Create(Call& call) {
  std::string id = Accounts::Create(call.db, call.fixtures(), call.now);
  return {{"id", id}, {"token", Accounts::IssueToken(call.db, id, call.now)}};
}

Json LoginByEmail(Call& call) {
  std::string email = Accounts::NormalizeEmail(call.body.String("email"));
  std::string password = call.body.String("password");
  return SignIn(call, Accounts::FindByEmail(call.db, email), password);
}

// A login is the bound address or the account id.
Json LoginBase(Call& call) {
  std::string login = call.body.String("login");
  std::string password = call.body.String("password");
  auto account = Accounts::FindByEmail(call.db, login);
  if (!account && Accounts::Exists(call.db, login)) account = login;
  return SignIn(call, account, password);
}

Json Remove(Call& call) {
  // The account's records stay (the ledger of payments and payouts); its address and
  // sessions go, so the address can be bound again.
  call.db.Run("UPDATE accounts SET removed_at = ?, email = NULL, password_hash = NULL WHERE id = ?",
              ToUnixMillis(call.now), call.accountId);
  Accounts::RevokeTokens(call.db, call.accountId);
  call.db.Run("DELETE FROM email_codes WHERE subject = ?", call.accountId);
  call.services.log.Info("account " + call.accountId + " removed");
  return nullptr;
}

Json BindEmail(Call& call) {
  std::string email = ValidEmail(call.body);
  auto row = call.db.Query("SELECT validated FROM accounts WHERE id = ?", call.accountId);
  if (row.Next() && row.Int(0)) throw ApiError(Codes::ACCOUNT_ALREADY_BOUND, "The account already has an address");
  auto owner = Accounts::FindByEmail(call.db, email);
  if (owner && *owner != call.accountId) throw ApiError(Codes::EMAIL_TAKEN, "The address belongs to another account");
  EmailCodes::Issue(call.db, call.services.mail, EmailCodes::EMAIL_BIND, call.accountId, email, call.now);
  return nullptr;
}

// The password arrives with the code; the account keeps its id and gets a fresh token,
// every older session ending.
Json ConfirmEmailBind(Call& call) {
  uint32_t code = call.body.UInt32("code");
  std::string password = ValidPassword(call.body, "pwd");
  std::string email = EmailCodes::Redeem(call.db, EmailCodes::EMAIL_BIND, call.accountId, code, call.now);
  auto owner = Accounts::FindByEmail(call.db, email);
  if (owner && *owner != call.accountId) throw ApiError(Codes::EMAIL_TAKEN, "The address belongs to another account");
  call.db.Run("UPDATE accounts SET email = ?, password_hash = ?, validated = 1 WHERE id = ?", email,
              Crypto::HashPassword(password), call.accountId);
  Accounts::RevokeTokens(call.db, call.accountId);
  return {{"id", call.accountId}, {"token", Accounts::IssueToken(call.db, call.accountId, call.now)}};
}

// Answers success for unknown addresses too: the answer must not tell who has an account.
Json ConfirmPasswordReset(Call& call) {
  std::string email = ValidEmail(call.body);
  if (auto account = Accounts::FindByEmail(call.db, email))
    EmailCodes::Issue(call.db, call.services.mail, EmailCodes::PASSWORD_RESET, email, email, call.now);
  else
    call.services.log.Info("password reset asked for an address without an account");
  return nullptr;
}

// Sets the new password; the sessions already open stay, as the app keeps its credentials.
Json ResetPassword(Call& call) {
  std::string email = ValidEmail(call.body);
  uint32_t code = call.body.UInt32("code");
  std::string password = ValidPassword(call.body, "password");
  EmailCodes::Redeem(call.db, EmailCodes::PASSWORD_RESET, email, code, call.now);
  auto account = Accounts::FindByEmail(call.db, email);
  if (!account) throw ApiError(Codes::CODE_INVALID, "Wrong code");
  call.db.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", Crypto::HashPassword(password), *account);
  return nullptr;
}

// Every session ends but the one answered here.
Json ChangePassword(Call& call) {
  std::string oldPassword = call.body.String("old_pwd");
  std::string password = ValidPassword(call.body, "pwd");
  auto row = call.db.Query("SELECT password_hash FROM accounts WHERE id = ?", call.accountId);
  if (!row.Next() || row.IsNull(0) || !Crypto::VerifyPassword(oldPassword, row.Text(0)))
    throw ApiError(Codes::CREDENTIALS_INVALID, "Wrong password");
  call.db.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", Crypto::HashPassword(password), call.accountId);
  Accounts::RevokeTokens(call.db, call.accountId);
  return {{"token", Accounts::IssueToken(call.db, call.accountId, call.now)}};
}

}  // namespace

void RegisterAccounts(Router& router) {
  router.Add("profile/create", Access::Public, Create);
  router.Add("profile/login-by-email", Access::Public, LoginByEmail);
  router.Add("profile/login/base", Access::Public, LoginBase);
  router.Add("profile/remove", Access::Player, Remove);
  router.Add("profile/bind-email", Access::Player, BindEmail);
  router.Add("profile/confirm-email-bind", Access::Player, ConfirmEmailBind);
  router.Add("profile/confirm-password-reset", Access::Public, ConfirmPasswordReset);
  router.Add("profile/reset-password", Access::Public, ResetPassword);
  router.Add("profile/change-password", Access::Player, ChangePassword);
}

}  // namespace Backend::Areas
