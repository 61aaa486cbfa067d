#include "backend/store/Accounts.h"

#include <algorithm>

#include "backend/core/ApiError.h"
#include "backend/core/Crypto.h"

namespace Backend::Accounts {

std::string Create(Database& db, const Fixtures& fixtures, TimePoint now) {
  // A random id in the shape of a version-4 UUID.
  std::string hex = Crypto::RandomHex(16);
  hex[12] = '4';
  hex[16] = "89ab"[Crypto::RandomBelow(4)];
  std::string id = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
                   "-" + hex.substr(20);
  std::string name = fixtures.rules.namePrefix + std::to_string(10000 + Crypto::RandomBelow(90000));
  db.Run("INSERT INTO accounts (id, created_at, name, tokens, tickets) VALUES (?, ?, ?, ?, ?)", id,
         ToUnixMillis(now), name, fixtures.rules.newAccountTokens, fixtures.rules.newAccountTickets);
  return id;
}

std::string IssueToken(Database& db, const std::string& accountId, TimePoint now) {
  std::string token = Crypto::RandomHex(32);
  db.Run("INSERT INTO sessions (token_hash, account_id, created_at) VALUES (?, ?, ?)", Crypto::Sha256Hex(token),
         accountId, ToUnixMillis(now));
  return token;
}

void RevokeTokens(Database& db, const std::string& accountId) {
  db.Run("DELETE FROM sessions WHERE account_id = ?", accountId);
}

bool Authenticate(Database& db, const std::string& id, const std::string& token) {
  if (id.empty() || token.empty()) return false;
  auto row = db.Query(
      "SELECT s.account_id FROM sessions s JOIN accounts a ON a.id = s.account_id "
      "WHERE s.token_hash = ? AND a.removed_at IS NULL",
      Crypto::Sha256Hex(token));
  return row.Next() && Crypto::ConstantTimeEquals(row.Text(0), id);
}

std::optional<std::string> FindByEmail(Database& db, const std::string& email) {
  auto row = db.Query("SELECT id FROM accounts WHERE email = ? AND removed_at IS NULL", NormalizeEmail(email));
  if (!row.Next()) return std::nullopt;
  return row.Text(0);
}

bool Exists(Database& db, const std::string& accountId) {
  return db.Query("SELECT 1 FROM accounts WHERE id = ? AND removed_at IS NULL", accountId).Next();
}

Cents Tokens(Database& db, const std::string& accountId) {
  auto row = db.Query("SELECT tokens FROM accounts WHERE id = ?", accountId);
  return row.Next() ? row.Int(0) : 0;
}

void AddTokens(Database& db, const std::string& accountId, Cents delta) {
  if (delta < 0 && Tokens(db, accountId) + delta < 0)
    throw ApiError(Codes::BALANCE_INSUFFICIENT, "Not enough tokens");
  db.Run("UPDATE accounts SET tokens = tokens + ? WHERE id = ?", delta, accountId);
}

void CreditPurchase(Database& db, const std::string& accountId, Cents tokens, Cents price) {
  db.Run("UPDATE accounts SET tokens = tokens + ?, is_payer = 1, payment_sum = payment_sum + ? WHERE id = ?", tokens,
         price, accountId);
}

std::string NormalizeEmail(std::string email) {
  std::transform(email.begin(), email.end(), email.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return email;
}

bool IsValidEmail(const std::string& email) {
  if (email.size() > 254) return false;
  size_t at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
  std::string domain = email.substr(at + 1);
  size_t dot = domain.find('.');
  if (domain.empty() || dot == std::string::npos || dot == 0 || domain.back() == '.') return false;
  for (unsigned char c : email)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace Backend::Accounts
