// Analytics events the service queues for a player (a purchase credited, a payout made),
// handed out by "analytics/get" in number order and dropped once "analytics/commit"
// confirms them. Runs inside the caller's transaction.
#pragma once

#include <string>

#include "backend/core/Database.h"
#include "backend/core/Types.h"

namespace Backend::ServerEvents {

void Queue(Database& db, const std::string& accountId, const std::string& type, const Json& props, const Json& data,
           TimePoint now);

// "2024-03-01T12:30:05Z".
std::string IsoTime(TimePoint time);

}  // namespace Backend::ServerEvents
