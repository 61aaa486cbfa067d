// Secrets of the stand-in: random values from the kernel's CSPRNG (tokens, ids, salts,
// e-mail codes), SHA-256 for what is stored in place of a token or a code, and salted
// PBKDF2 password hashes. Nothing here ever logs a secret.
//
//   std::string token = Crypto::RandomHex(32);           // 64 hex digits
//   db.Run("INSERT INTO sessions VALUES (?, ...)", Crypto::Sha256Hex(token), ...);
//   std::string stored = Crypto::HashPassword(password);
//   bool ok = Crypto::VerifyPassword(password, stored);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Backend::Crypto {

std::string RandomBytes(size_t count);
std::string RandomHex(size_t byteCount);
// A number with exactly `digits` decimal digits (no leading zero), uniform over that range.
uint32_t RandomCode(int digits);
// Uniform in [0, bound).
uint64_t RandomBelow(uint64_t bound);

std::string Sha256Hex(std::string_view text);

// "pbkdf2_sha256$<iterations>$<salt hex>$<hash hex>".
std::string HashPassword(std::string_view password);
// False for a wrong password and for a stored text that is not one of ours.
bool VerifyPassword(std::string_view password, std::string_view stored);

// Compares in time that does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace Backend::Crypto
