#include "backend/store/EmailCodes.h"

#include <chrono>

#include "backend/core/ApiError.h"
#include "backend/core/Crypto.h"

namespace Backend::EmailCodes {

namespace {

// The subject salts the hash, so one code value hashes differently per account.
std::string CodeHash(const std::string& subject, uint32_t code) {
  return Crypto::Sha256Hex(subject + ":" + std::to_string(code));
}

}  // namespace

void Issue(Database& db, MailOutbox& mail, const char* purpose, const std::string& subject, const std::string& email,
           TimePoint now) {
  uint32_t code = Crypto::RandomCode(6);
  db.Run(
      "INSERT OR REPLACE INTO email_codes (purpose, subject, email, code_hash, expires_at, attempts) "
      "VALUES (?, ?, ?, ?, ?, 0)",
      purpose, subject, email, CodeHash(subject, code), ToUnixMillis(now + std::chrono::minutes(VALID_MINUTES)));
  mail.Send({email, purpose, code, now});
}

std::string Redeem(Database& db, const char* purpose, const std::string& subject, uint32_t code, TimePoint now) {
  auto row = db.Query("SELECT email, code_hash, expires_at, attempts FROM email_codes WHERE purpose = ? AND subject = ?",
                      purpose, subject);
  if (!row.Next()) throw ApiError(Codes::CODE_INVALID, "No code is pending; ask for a new one");
  std::string email = row.Text(0);
  std::string hash = row.Text(1);
  int64_t expiresAt = row.Int(2);
  int64_t attempts = row.Int(3);
  if (ToUnixMillis(now) > expiresAt) {
    db.Run("DELETE FROM email_codes WHERE purpose = ? AND subject = ?", purpose, subject);
    throw ApiError(Codes::CODE_EXPIRED, "The code has expired; ask for a new one", 200, true);
  }
  if (!Crypto::ConstantTimeEquals(hash, CodeHash(subject, code))) {
    if (attempts + 1 >= MAX_ATTEMPTS)
      db.Run("DELETE FROM email_codes WHERE purpose = ? AND subject = ?", purpose, subject);
    else
      db.Run("UPDATE email_codes SET attempts = attempts + 1 WHERE purpose = ? AND subject = ?", purpose, subject);
    throw ApiError(Codes::CODE_INVALID, "Wrong code", 200, true);
  }
  db.Run("DELETE FROM email_codes WHERE purpose = ? AND subject = ?", purpose, subject);
  return email;
}

}  // namespace Backend::EmailCodes
