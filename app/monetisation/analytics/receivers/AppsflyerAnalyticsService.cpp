/*
 * Passes a small set of the app's events on to AppsFlyer, translating some to AppsFlyer's own
 * names and fields. Send drops events outside the allow list, then merges the cached user
 * properties with the event's data as text. Tutorial, currency and purchase events pass only with
 * a certain field value. The ad view goes out without values, and events with no branch of their
 * own keep their name and carry the merged values.
 */
#include "app/monetisation/analytics/receivers/AppsflyerAnalyticsService.h"

#include <utility>

#include "app/monetisation/analytics/QuintarAnalyticsConstants.h"
#include "sdk/appsflyer/AppsFlyer.h"

namespace Vornek::Quintar::Analytics {
namespace {

namespace Events = QuintarAnalyticsConstants::Events;
namespace Fields = QuintarAnalyticsConstants::Fields;
namespace Values = QuintarAnalyticsConstants::Values;
using Framework::Analytics::ToString;

// Insertion-ordered text values: a later key replaces an earlier one in place.
class TextValues {
 public:
  // The linear search keeps a key at its first position: setting a=1, b=2, a=3 gives a=3, b=2.
  void Set(const std::string& key, std::string value) {
    for (auto& [k, v] : _values) {
      if (k == key) {
        v = std::move(value);
        return;
      }
    }
    _values.emplace_back(key, std::move(value));
  }
  void Clear() { _values.clear(); }
  Sdk::AppsFlyerEventValues Take() { return std::move(_values); }
  void Reserve(size_t count) { _values.reserve(count); }

 private:
  Sdk::AppsFlyerEventValues _values;
};

}  // namespace

AppsflyerAnalyticsService::AppsflyerAnalyticsService()
    : _allowedEvents{Events::TUTORIAL_STEP_COMPLETE, Events::GAME_START,      Events::GAME_END,
                     Events::AD_WATCH_FINISH,        Events::CURRENCY_EARN,   Events::PURCHASE_BANK,
                     Events::WITHDRAW_REQUEST} {}

void AppsflyerAnalyticsService::Send(const std::string& eventName, const AnalyticsDictionary& data) {
  if (!_allowedEvents.contains(eventName)) return;

  TextValues values;
  values.Reserve(data.size() + _userProperties.size());
  // User properties go in first so that a field of the event with the same key wins.
  for (const auto& [key, value] : _userProperties) values.Set(key, value.ToString());
  for (const auto& [key, value] : data) values.Set(key, value.ToString());

  auto& appsFlyer = Sdk::AppsFlyer::Current();
  if (eventName == Events::TUTORIAL_STEP_COMPLETE) {
    // Earlier tutorial steps end here, so only the last onboarding step is reported as completion.
    if (ToString(data, Fields::TUTORIAL_STEP) != Values::LAST_ONBOARDING_STEP) return;
    values.Clear();
    values.Set("af_success", "");
    appsFlyer.SendEvent("af_tutorial_completion", values.Take());
    return;
  }
  if (eventName == Events::CURRENCY_EARN) {
    if (ToString(data, Fields::CURRENCY_TYPE) != Values::CURRENCY_TOKENS) return;
    appsFlyer.SendEvent(eventName, values.Take());
    return;
  }
  if (eventName == Events::PURCHASE_BANK) {
    if (ToString(data, Fields::PURCHASE_STATUS) != Values::PURCHASE_BANK_SUCCESS_STATUS) return;
    // Starts from an empty set, so neither the user properties nor the other event fields are sent
    // with a purchase.
    TextValues purchase;
    purchase.Set("af_revenue", ToString(data, Fields::PURCHASE_LOCAL_PRICE));
    purchase.Set("af_currency", ToString(data, Fields::PURCHASE_LOCAL_CURRENCY));
    purchase.Set("af_quantity", "1");
    purchase.Set("af_content_id", ToString(data, Fields::PURCHASE_PRODUCT_ID));
    if (data.ContainsKey(Fields::PURCHASE_TRANSACTION_ID)) {
      const std::string transactionId = ToString(data, Fields::PURCHASE_TRANSACTION_ID);
      purchase.Set("af_order_id", transactionId);
      purchase.Set("af_receipt_id", transactionId);
    }
    appsFlyer.SendEvent("af_purchase", purchase.Take());
    return;
  }
  if (eventName == Events::AD_WATCH_FINISH) {
    appsFlyer.SendEvent("af_ad_view", {});
    return;
  }
  appsFlyer.SendEvent(eventName, values.Take());
}

void AppsflyerAnalyticsService::SetUserProperties(const AnalyticsDictionary& data) {
  // Merges into the cache: a key absent from data keeps its earlier value, and nothing is sent
  // until the next event.
  for (const auto& [key, value] : data) _userProperties.Set(key, value);
}

void AppsflyerAnalyticsService::SetUserId(const std::string& id) { Sdk::AppsFlyer::Current().SetCustomerUserId(id); }

}  // namespace Vornek::Quintar::Analytics
