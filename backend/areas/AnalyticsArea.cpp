// The player's queue of server analytics events: "analytics/get" hands out the oldest ones
// (at most `cnt`, capped at 100), "analytics/commit" drops every event up to `no`.
#include <algorithm>

#include "backend/areas/Areas.h"

namespace Backend::Areas {

namespace {

constexpr uint64_t kMaxBatch = 100;

Json ParsedOrEmpty(const std::string& text) {
  Json value = Json::parse(text, nullptr, false);
  return value.is_object() ? value : Json::object();
}

Json Get(Call& call) {
  uint64_t count = std::min(call.body.UInt64("cnt"), kMaxBatch);
  auto row = call.db.Query(
      "SELECT no, type, time, props, data FROM analytics_events WHERE account_id = ? ORDER BY no LIMIT ?",
      call.accountId, static_cast<int64_t>(count));
  Json events = Json::array();
  while (row.Next()) {
    events.push_back({{"no", row.Int(0)},
                      {"type", row.Text(1)},
                      {"time", row.Text(2)},
                      {"props", ParsedOrEmpty(row.Text(3))},
                      {"data", ParsedOrEmpty(row.Text(4))}});
  }
  return events;
}

Json Commit(Call& call) {
  uint64_t no = call.body.UInt64("no");
  // Numbers beyond SQLite's integers cover every event there is.
  int64_t last = no > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(no);
  call.db.Run("DELETE FROM analytics_events WHERE account_id = ? AND no <= ?", call.accountId, last);
  return nullptr;
}

}  // namespace

void RegisterAnalytics(Router& router) {
  router.Add("analytics/get", Access::Player, Get);
  router.Add("analytics/commit", Access::Player, Commit);
}

}  // namespace Backend::Areas
