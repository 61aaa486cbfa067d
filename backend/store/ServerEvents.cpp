/*
 * Appends analytics events to a table as text, stamped with the time in UTC.
 */
#include "backend/store/ServerEvents.h"

#include <ctime>

namespace Backend::ServerEvents {

std::string IsoTime(TimePoint time) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // The format yields 20 characters plus the terminator, so 32 bytes suffice; fractions of a
  // second are lost.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void Queue(Database& db, const std::string& accountId, const std::string& type, const Json& props, const Json& data,
           TimePoint now) {
  // Both JSON values are stored serialized.
  db.Run("INSERT INTO analytics_events (account_id, type, time, props, data) VALUES (?, ?, ?, ?, ?)", accountId, type,
         IsoTime(now), props.dump(), data.dump());
}

}  // namespace Backend::ServerEvents
