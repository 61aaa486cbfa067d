// Reads the fields of a request body as a service would: a required field that is absent
// is `field_missing`, one of the wrong type or range `field_invalid`, each naming the field.
// Strings may be JSON null where the client sends null for "not given" (OptionalString).
//
//   std::string email = call.body.String("email");
//   uint32_t code = call.body.UInt32("code");
#pragma once

#include <cstdint>
#include <string>

#include "backend/core/Types.h"

namespace Backend {

class Body {
 public:
  explicit Body(const Json& object) : _json(object) {}

  const Json& Raw() const { return _json; }
  bool Has(const char* key) const;

  std::string String(const char* key) const;
  // Absent or null: "".
  std::string OptionalString(const char* key) const;
  uint32_t UInt32(const char* key) const;
  uint64_t UInt64(const char* key) const;
  double Number(const char* key) const;

 private:
  const Json& Field(const char* key) const;

  const Json& _json;
};

}  // namespace Backend
