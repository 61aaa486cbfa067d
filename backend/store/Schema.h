// The stand-in's tables. Amounts of tokens and money are integer hundredths; times are Unix
// milliseconds by the stand-in's clock. Only hashes of session tokens, e-mail codes and
// passwords are stored.
#pragma once

#include "backend/core/Database.h"

namespace Backend::Schema {

inline constexpr int VERSION = 4;

// Creates the tables of a new database and adds those of later versions to an older one;
// a database of a newer version raises DatabaseError.
void Prepare(Database& db);

}  // namespace Backend::Schema
