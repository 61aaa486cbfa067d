/*
 * Converts analytics values to and from JSON and sends the two requests of the backend's event
 * queue. Read fills the values inside each fetched event, going through the JsonReader again for
 * nested arrays and objects, and Write is the opposite direction. The client methods only build a
 * request and name its path, then leave the rest to the base class's authorised post calls.
 */
#include "framework/analytics/AnalyticsApiClient.h"

#include <utility>

namespace Vornek::Framework::Json {

using Analytics::AnalyticsDictionary;
using Analytics::AnalyticsList;
using Analytics::AnalyticsValue;

JsonValue JsonAdapter<AnalyticsValue>::Write(const AnalyticsValue& value, JsonWriter& writer) {
  using Kind = AnalyticsValue::Kind;
  switch (value.GetKind()) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return *value.TryGet<bool>();
    case Kind::Int32: return *value.TryGet<int32_t>();
    case Kind::UInt32: return *value.TryGet<uint32_t>();
    case Kind::Int64: return *value.TryGet<int64_t>();
    case Kind::UInt64: return *value.TryGet<uint64_t>();
    case Kind::Double: return writer.Write(*value.TryGet<double>());
    case Kind::Float: return writer.Write(*value.TryGet<float>());
    case Kind::Decimal: return writer.Write(*value.TryGet<Decimal>());
    case Kind::String: return *value.TryGet<std::string>();
    case Kind::StringList: return writer.Write(*value.TryGet<std::vector<std::string>>());
    case Kind::List: {
      JsonValue out = JsonValue::array();
      for (const auto& item : *value.TryGetList()) out.push_back(Write(item, writer));
      return out;
    }
    case Kind::Dictionary: return writer.Write(*value.TryGetDictionary());
    // An object is written as its plain text, so reading it back gives a String value and not an
    // Object.
    case Kind::Object: return (*value.TryGetObject())->ToString();
  }
  return nullptr;
}

void JsonAdapter<AnalyticsValue>::Read(const JsonValue& node, AnalyticsValue& target, JsonReader& reader) {
  switch (node.type()) {
    case JsonValue::value_t::null:
    // A discarded node is what the JSON library yields for a failed parse; it reads as Null, just
    // like an explicit null.
    case JsonValue::value_t::discarded: target = AnalyticsValue(); return;
    case JsonValue::value_t::boolean: target = AnalyticsValue(node.get<bool>()); return;
    case JsonValue::value_t::number_integer: target = AnalyticsValue(node.get<int64_t>()); return;
    case JsonValue::value_t::number_unsigned: {
      const auto v = node.get<uint64_t>();
      // The JSON library parses integers without a minus sign as unsigned, so ordinary counts
      // arrive here. They become Int64 whenever they fit: 5 and 9223372036854775807 do, while
      // 9223372036854775808 stays UInt64.
      if (std::in_range<int64_t>(v)) target = AnalyticsValue(static_cast<int64_t>(v));
      else target = AnalyticsValue(v);
      return;
    }
    case JsonValue::value_t::number_float: target = AnalyticsValue(node.get<double>()); return;
    case JsonValue::value_t::string: target = AnalyticsValue(node.get<std::string>()); return;
    case JsonValue::value_t::array: {
      AnalyticsList items;
      items.reserve(node.size());
      size_t index = 0;
      for (const auto& element : node) {
        AnalyticsValue item;
        reader.ReadItem(element, item, index++);
        items.push_back(std::move(item));
      }
      // The target is replaced only once every element has been read, so an exception from a
      // nested element leaves it as it was.
      target = AnalyticsValue(std::move(items));
      return;
    }
    case JsonValue::value_t::object: {
      AnalyticsDictionary entries;
      reader.Read(node, entries);
      target = AnalyticsValue(std::move(entries));
      return;
    }
    case JsonValue::value_t::binary: reader.FailConvert(node, "analytics value");
  }
}

}  // namespace Vornek::Framework::Json

namespace Vornek::Framework::Analytics {

AnalyticsApiClient::AnalyticsApiClient(std::string apiUri,
                                       std::shared_ptr<Networking::AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

AnalyticsApiClient::Task<AnalyticsApiClient::EventList> AnalyticsApiClient::GetServerAnalyticEventsAsync(
    uint32_t maxEventsCount) {
  ServerAnalyticEventsRequestData request;
  // Only cnt is set here; the id and token the endpoint also takes are left to the authorised post
  // call.
  request.cnt = maxEventsCount;
  return PostWithAuthAndDeserializeToAsync<EventList>("analytics/get", request);
}

AnalyticsApiClient::Task<void> AnalyticsApiClient::ConfirmServerAnalyticsEventSendingAsync(
    ConfirmServerAnalyticEventRequestData requestData) {
  return PostWithAuthAsync("analytics/commit", requestData);
}

}  // namespace Vornek::Framework::Analytics
