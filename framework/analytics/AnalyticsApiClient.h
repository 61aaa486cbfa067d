// The backend's queue of analytics events for the signed-in player: fetch a batch
// ("analytics/get") and confirm the number of the last one forwarded ("analytics/commit").
// The poller that forwards them is the app's (ServerAnalyticEventsPm).
//
//   auto fetch = client->GetServerAnalyticEventsAsync(32);
//   auto events = co_await fetch;   // null when absent
//   ConfirmServerAnalyticEventRequestData confirm;  confirm.no = last;
//   auto commit = client->ConfirmServerAnalyticsEventSendingAsync(confirm);
//   co_await commit;
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsValue.h"
#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/JsonForeignTypes.h"

namespace Vornek::Framework::Json {

// Event values as the backend wrote them: integers as 64-bit, other numbers as doubles,
// texts, flags, null, and nested arrays and objects.
template <>
struct JsonAdapter<Analytics::AnalyticsValue> {
  static JsonValue Write(const Analytics::AnalyticsValue& value, JsonWriter& writer);
  static void Read(const JsonValue& node, Analytics::AnalyticsValue& target, JsonReader& reader);
};

}  // namespace Vornek::Framework::Json

namespace Vornek::Framework::Analytics {

struct ServerAnalyticEventsRequestData : Networking::BaseAuthorizedRequestData {
  uint64_t cnt = 0;  // the most events to return
};
QUINTAR_JSON_RECORD_DERIVED(ServerAnalyticEventsRequestData, Networking::BaseAuthorizedRequestData, cnt)

struct ConfirmServerAnalyticEventRequestData : Networking::BaseAuthorizedRequestData {
  uint64_t no = 0;  // the number of the last event handled
};
QUINTAR_JSON_RECORD_DERIVED(ConfirmServerAnalyticEventRequestData, Networking::BaseAuthorizedRequestData, no)

struct ServerAnalyticEventData {
  uint64_t no = 0;              // sequence number
  std::string type;             // the event name
  std::string time;             // as the backend wrote it
  AnalyticsDictionary props;    // user properties to set
  AnalyticsDictionary data;     // the event's fields
};
QUINTAR_JSON_RECORD(ServerAnalyticEventData, no, type, time, props, data)

class AnalyticsApiClient : public Networking::BaseAuthorizedApiClient {
 public:
  using EventList = std::optional<std::vector<ServerAnalyticEventData>>;

  AnalyticsApiClient(std::string apiUri, std::shared_ptr<Networking::AuthenticationDataProperty> authData);

  // "analytics/get" {"id", "token", "cnt"}; null when the answer has no result.
  Task<EventList> GetServerAnalyticEventsAsync(uint32_t maxEventsCount);
  // "analytics/commit" {"id", "token", "no"}.
  Task<void> ConfirmServerAnalyticsEventSendingAsync(ConfirmServerAnalyticEventRequestData requestData);
};

}  // namespace Vornek::Framework::Analytics
