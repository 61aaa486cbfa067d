// One-time codes "sent by e-mail" (to the outbox and the log): one pending code per purpose
// and subject, stored as a hash, valid for 15 minutes by the stand-in's clock and for at
// most 5 wrong attempts, used up once accepted.
#pragma once

#include <cstdint>
#include <string>

#include "backend/MailOutbox.h"
#include "backend/core/Database.h"
#include "backend/core/Types.h"

namespace Backend::EmailCodes {

inline constexpr const char* EMAIL_BIND = "email_bind";
inline constexpr const char* PASSWORD_RESET = "password_reset";
inline constexpr int VALID_MINUTES = 15;
inline constexpr int MAX_ATTEMPTS = 5;

// Replaces any pending code of the purpose and subject and mails the new one.
void Issue(Database& db, MailOutbox& mail, const char* purpose, const std::string& subject, const std::string& email,
           TimePoint now);
// Accepts the code and returns the address it was sent to; a wrong, used-up or expired
// code throws `code_invalid` / `code_expired` (the attempt is counted even so).
std::string Redeem(Database& db, const char* purpose, const std::string& subject, uint32_t code, TimePoint now);

}  // namespace Backend::EmailCodes
