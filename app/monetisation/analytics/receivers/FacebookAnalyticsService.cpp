/*
 * Filters events, adds the known user properties and passes the result to the Facebook SDK. Send
 * checks the allow-list first, then lays the stored properties over a copy of the event, and the
 * per-event conditions read that merged copy. Purchases leave through LogPurchase with a decimal
 * amount, other events through LogAppEvent under a looked-up name. SetUserProperties feeds only
 * the events sent after it, since merging happens at send time.
 */
#include "app/monetisation/analytics/receivers/FacebookAnalyticsService.h"

#include <optional>

#include "app/monetisation/analytics/QuintarAnalyticsConstants.h"
#include "framework/core/Debug.h"
#include "framework/text/Decimal.h"
#include "sdk/facebook/Facebook.h"

namespace Vornek::Quintar::Analytics {
namespace {

namespace Events = QuintarAnalyticsConstants::Events;
namespace Fields = QuintarAnalyticsConstants::Fields;
namespace Values = QuintarAnalyticsConstants::Values;
using Framework::Decimal;
using Framework::Analytics::AnalyticsValue;
using Framework::Analytics::ToString;

// The SDK takes plain values; decimals, lists and objects go as their text.
Sdk::FacebookValue ToFacebookValue(const AnalyticsValue& value) {
  using Kind = AnalyticsValue::Kind;
  // Each case asks TryGet for exactly the type its kind names, which is what makes the unchecked
  // dereference valid. A kind without a case of its own falls to the default and travels as text.
  switch (value.GetKind()) {
    case Kind::Null: return std::monostate{};
    case Kind::Bool: return *value.TryGet<bool>();
    case Kind::Int32: return *value.TryGet<int32_t>();
    case Kind::UInt32: return *value.TryGet<uint32_t>();
    case Kind::Int64: return *value.TryGet<int64_t>();
    case Kind::UInt64: return *value.TryGet<uint64_t>();
    case Kind::Double: return *value.TryGet<double>();
    case Kind::Float: return *value.TryGet<float>();
    default: return value.ToString();
  }
}

Sdk::FacebookParameters ToParameters(const Framework::Analytics::AnalyticsDictionary& data) {
  Sdk::FacebookParameters parameters;
  parameters.reserve(data.size());
  for (const auto& [key, value] : data) parameters.emplace_back(key, ToFacebookValue(value));
  return parameters;
}

// The price as a decimal: the event's decimal, or a text that reads as one.
std::optional<Decimal> PurchaseAmount(const Framework::Analytics::AnalyticsDictionary& data) {
  const AnalyticsValue* value = data.Find(Fields::PURCHASE_LOCAL_PRICE);
  // A missing field and an unreadable text both come back as nullopt, so Send has one failure to
  // handle.
  if (!value) return std::nullopt;
  if (const auto* decimal = value->TryGet<Decimal>()) return *decimal;
  return Decimal::TryParse(value->ToString());
}

}  // namespace

// The set decides whether an event is sent, the map only under which name. An event added to the
// map alone is still dropped. PURCHASE_BANK has no map entry because Send finishes it before the
// lookup.
FacebookAnalyticsService::FacebookAnalyticsService()
    : _allowedEvents{Events::TUTORIAL_STEP_COMPLETE, Events::GAME_START,      Events::GAME_END,
                     Events::AD_WATCH_FINISH,        Events::CURRENCY_EARN,   Events::PURCHASE_BANK,
                     Events::WITHDRAW_REQUEST},
      _eventCustomNameToStandartDictionary{
          {Events::TUTORIAL_STEP_COMPLETE, "fb_mobile_tutorial_completion"},
          {Events::GAME_START, "fb_mobile_content_view"},
          {Events::GAME_END, "fb_mobile_level_achieved"},
          {Events::AD_WATCH_FINISH, "fb_mobile_spent_credits"},
          {Events::CURRENCY_EARN, "fb_mobile_achievement_unlocked"},
          {Events::WITHDRAW_REQUEST, "fb_mobile_initiated_checkout"},
      } {}

void FacebookAnalyticsService::Send(const std::string& eventName, const AnalyticsDictionary& data) {
  if (!_allowedEvents.contains(eventName)) return;

  AnalyticsDictionary event = data;
  // Merging comes before the conditions below, so a user property sharing a key with the tutorial
  // step, currency type or purchase status decides them too.
  for (const auto& [key, value] : _userProperties) event.Set(key, value);

  auto& facebook = Sdk::Facebook::Current();
  // Earlier tutorial steps stop here, so the completion event is logged for the last onboarding
  // step only.
  if (eventName == Events::TUTORIAL_STEP_COMPLETE &&
      ToString(event, Fields::TUTORIAL_STEP) != Values::LAST_ONBOARDING_STEP) {
    return;
  }
  if (eventName == Events::CURRENCY_EARN && ToString(event, Fields::CURRENCY_TYPE) != Values::CURRENCY_TOKENS) {
    return;
  }
  if (eventName == Events::PURCHASE_BANK) {
    if (ToString(event, Fields::PURCHASE_STATUS) != Values::PURCHASE_BANK_SUCCESS_STATUS) return;
    const auto amount = PurchaseAmount(event);
    // Without an amount the whole purchase is dropped, not logged with a zero price.
    if (!amount) {
      Debug::LogError("Facebook: purchase without a readable \"local_price\" not logged");
      return;
    }
    facebook.LogPurchase(amount->ToString(), ToString(event, Fields::PURCHASE_LOCAL_CURRENCY), ToParameters(event));
    return;
  }
  auto standard = _eventCustomNameToStandartDictionary.find(eventName);
  // Both branches are existing strings, so the reference binds without a copy; an allowed event
  // without a map entry would keep its own name.
  const std::string& name = standard != _eventCustomNameToStandartDictionary.end() ? standard->second : eventName;
  facebook.LogAppEvent(name, std::nullopt, ToParameters(event));
}

void FacebookAnalyticsService::SetUserProperties(const AnalyticsDictionary& data) {
  // Merges key by key: properties absent from this call keep their earlier values.
  for (const auto& [key, value] : data) _userProperties.Set(key, value);
}

}  // namespace Vornek::Quintar::Analytics
