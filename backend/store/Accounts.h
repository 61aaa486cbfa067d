// Accounts and their sessions, shared by every area: creation, the token check of player
// paths, tokens issued and revoked (only their SHA-256 is stored), and the balances that
// money-like calls change. Runs inside the caller's transaction.
#pragma once

#include <optional>
#include <string>

#include "backend/Fixtures.h"
#include "backend/core/Database.h"
#include "backend/core/Money.h"
#include "backend/core/Types.h"

namespace Backend::Accounts {

// A new anonymous account with the fixture's starting balances; returns its id.
std::string Create(Database& db, const Fixtures& fixtures, TimePoint now);
// A new session token (returned in the clear, stored as its hash).
std::string IssueToken(Database& db, const std::string& accountId, TimePoint now);
void RevokeTokens(Database& db, const std::string& accountId);
// The token belongs to the account `id` and the account exists.
bool Authenticate(Database& db, const std::string& id, const std::string& token);
// The live account bound to an address (compared in lower case).
std::optional<std::string> FindByEmail(Database& db, const std::string& email);
bool Exists(Database& db, const std::string& accountId);

Cents Tokens(Database& db, const std::string& accountId);
// Adds (or, negative, takes) tokens; taking more than the balance is `balance_insufficient`.
void AddTokens(Database& db, const std::string& accountId, Cents delta);
// A purchase credited: tokens, the payer flag and the money paid.
void CreditPurchase(Database& db, const std::string& accountId, Cents tokens, Cents price);

// ASCII lower case: addresses are matched without regard to case.
std::string NormalizeEmail(std::string email);
// A plain syntax check: one "@", a local part, a dotted domain, no blanks, at most 254 bytes.
bool IsValidEmail(const std::string& email);

}  // namespace Backend::Accounts
