/*
 * Turns JSON fields into typed values or an ApiError that names the field. The required getters go
 * through Field, which refuses absent and null alike, and then check the type themselves.
 */
#include "backend/router/Body.h"

#include <cmath>
#include <limits>

#include "backend/core/ApiError.h"

namespace Backend {

namespace {

[[noreturn]] void Invalid(const char* key, const char* what) {
  throw ApiError(Codes::FIELD_INVALID, std::string("Field \"") + key + "\" must be " + what);
}

// Parsed non-negative integers are stored as unsigned; the signed branch serves negatives and
// values built in code. A float such as 5.0 matches neither and is refused.
uint64_t Unsigned(const Json& value, const char* key, uint64_t max, const char* what) {
  if (value.is_number_unsigned()) {
    uint64_t n = value.get<uint64_t>();
    if (n <= max) return n;
  } else if (value.is_number_integer()) {
    int64_t n = value.get<int64_t>();
    // The sign is tested before the cast, since -1 would otherwise become 18446744073709551615 and
    // pass as a UInt64.
    if (n >= 0 && static_cast<uint64_t>(n) <= max) return static_cast<uint64_t>(n);
  }
  Invalid(key, what);
}

}  // namespace

bool Body::Has(const char* key) const { return _json.contains(key) && !_json.at(key).is_null(); }

const Json& Body::Field(const char* key) const {
  auto it = _json.find(key);
  if (it == _json.end() || it->is_null())
    throw ApiError(Codes::FIELD_MISSING, std::string("Missing field \"") + key + "\"");
  return *it;
}

std::string Body::String(const char* key) const {
  const Json& value = Field(key);
  if (!value.is_string()) Invalid(key, "a string");
  return value.get<std::string>();
}

// Only absent or null gives the empty string; a number here is still field_invalid.
std::string Body::OptionalString(const char* key) const { return Has(key) ? String(key) : std::string(); }

uint32_t Body::UInt32(const char* key) const {
  return static_cast<uint32_t>(
      Unsigned(Field(key), key, std::numeric_limits<uint32_t>::max(), "an unsigned 32-bit integer"));
}

uint64_t Body::UInt64(const char* key) const {
  return Unsigned(Field(key), key, std::numeric_limits<uint64_t>::max(), "an unsigned 64-bit integer");
}

double Body::Number(const char* key) const {
  const Json& value = Field(key);
  if (!value.is_number()) Invalid(key, "a number");
  double n = value.get<double>();
  if (!std::isfinite(n)) Invalid(key, "a finite number");
  return n;
}

}  // namespace Backend
