/*
 * Starts the analytics SDKs, gathers their receivers behind one AnalyticsService and passes events
 * and user properties to it. Events run through Track, which adds the category and, on request,
 * the games count and session number from the user property cache; the property setters fill that
 * same cache and send it whole. Conversion data reaches both paths, and error lines from the log
 * become events too. Instances have to come from Create, because Start binds callbacks weakly to
 * an object that a shared_ptr must already own. After disposal, tracking and pushing do nothing.
 */
#include "app/monetisation/analytics/QuintarAnalyticsService.h"

#include <chrono>
#include <exception>
#include <string_view>
#include <utility>

#include "app/monetisation/analytics/QuintarAnalyticsConstants.h"
#include "app/monetisation/analytics/receivers/AppsflyerAnalyticsService.h"
#include "app/monetisation/analytics/receivers/FacebookAnalyticsService.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Preferences.h"
#include "framework/analytics/AmplitudeAnalyticsService.h"
#include "framework/analytics/AnalyticsService.h"
#include "framework/analytics/AppsflyerEntity.h"
#include "framework/analytics/FacebookEntity.h"
#include "framework/analytics/FirebaseAnalyticsService.h"
#include "framework/analytics/FirebaseEntity.h"
#include "framework/core/Debug.h"
#include "framework/http/SecretMasking.h"

namespace Vornek::Quintar::Analytics {

namespace {

using Framework::Analytics::AnalyticsValue;
namespace Constants = QuintarAnalyticsConstants;
namespace FA = Framework::Analytics;

constexpr const char* LOG_PREFIX = "QuintarAnalyticsService: ";

// This filter stands in front of LogTypeName, which is why two names are enough there.
bool IsCapturedLevel(Engine::LogLevel level) {
  return level == Engine::LogLevel::Error || level == Engine::LogLevel::Exception;
}

// The names the providers already know these lines by.
const char* LogTypeName(Engine::LogLevel level) {
  return level == Engine::LogLevel::Exception ? "Exception" : "Error";
}

// The key's presence is the mark: the checks in this class ask HasKey and do not read the number.
void SetDeviceFlag(const char* key) {
  Engine::Preferences::SetInt(key, 1);
  // Written at once: a crash before the next save must not report the same first twice.
  Engine::Preferences::Save();
}

}  // namespace

std::shared_ptr<QuintarAnalyticsService> QuintarAnalyticsService::Create(Ctx ctx) {
  std::shared_ptr<QuintarAnalyticsService> service(new QuintarAnalyticsService(std::move(ctx)));
  // Runs after the shared_ptr has taken ownership. Start asks for weak pointers to this object,
  // which the constructor could not yet provide.
  service->Start();
  return service;
}

QuintarAnalyticsService::QuintarAnalyticsService(Ctx ctx)
    : _ctx(std::move(ctx)),
      _conversionData(std::make_shared<::Rx::ReactiveProperty<ConversionDataPtr>>()),
      _attributionData(std::make_shared<::Rx::ReactiveProperty<std::string>>()),
      _firebaseUnavailable(std::make_shared<::Rx::ReactiveProperty<bool>>(false)) {
  // The check has to come before the flag is written, or no launch would count as the first. First
  // run: the key is missing, the member becomes true, the key is stored. Second run: the key is
  // there, the member is false.
  _isFirstLaunch = !Engine::Preferences::HasKey(FIRST_LAUNCH_PROCESSED);
  SetDeviceFlag(FIRST_LAUNCH_PROCESSED);
  // Without a property from the context a private one is made, so the Firebase entity and its
  // receiver share the same non-null object.
  if (!_ctx.firebaseInitialized) _ctx.firebaseInitialized = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
}

// Covers an instance that goes away without being disposed of; after OnDispose the call finds no
// sink and returns.
QuintarAnalyticsService::~QuintarAnalyticsService() { RemoveLogSink(); }

void QuintarAnalyticsService::Start() {
  AddUnsafe(_conversionData);
  AddUnsafe(_attributionData);
  AddUnsafe(_firebaseUnavailable);

  // The SDKs first: the receivers talk to them.
  AddUnsafe(FA::FirebaseEntity::Create({
      .crashlyticsReportUncaughtExceptionsAsFatal = true,
      .analyticsEnableDataCollection = true,
      .analyticsSessionTimeoutDuration = std::chrono::minutes(10),
      .firebaseInitialized = _ctx.firebaseInitialized,
      .firebaseUnavailable = _firebaseUnavailable,
  }));
  AddUnsafe(FA::FacebookEntity::Create());
  // The store id is needed for Apple's platform alone; any platform text other than exactly "ios"
  // passes an empty id.
  const bool isIphone = _ctx.appMetadata.platform == "ios";
  AddUnsafe(FA::AppsflyerEntity::Create({
      .developmentKey = _ctx.settings.appsFlyerDevKey,
      .appleApplicationId = isIphone ? _ctx.settings.appStoreAppId : std::string(),
      .conversionData = _conversionData,
      .attributionData = _attributionData,
  }));

  std::vector<std::shared_ptr<FA::IAnalyticsService>> receivers;
  receivers.push_back(AddUnsafe(FA::AmplitudeAnalyticsService::Create({
      .apiKey = _ctx.settings.amplitudeApiKey,
      .enableLog = false,
  })));
  receivers.push_back(AddUnsafe(FA::FirebaseAnalyticsService::Create({
      .firebaseInitialized = _ctx.firebaseInitialized,
      .firebaseUnavailable = _firebaseUnavailable,
  })));
  receivers.push_back(AddUnsafe(AppsflyerAnalyticsService::Create()));
  // Not a child: it holds nothing to release.
  receivers.push_back(FacebookAnalyticsService::Create());
  // Extra receivers get the same events as the built-in ones. Null entries are skipped, and the
  // others are not made children of the facade.
  for (auto& extra : _ctx.extraReceivers) {
    if (extra) receivers.push_back(extra);
  }

  // Until this member is set, Track and PushUserProperties return at once. The receiver list is
  // moved away here and is empty or unspecified afterwards, so all receivers must be added above.
  _analyticService = AddUnsafe(FA::AnalyticsService::Create({
      .appVersion = _ctx.appMetadata.version,
      .buildDescription = _ctx.appMetadata.environment,
      .initialAnalyticsServices = std::move(receivers),
  }));

  // Placed after the service exists, since captured lines go out through Track and would be
  // dropped before that.
  InstallLogSink();

  // Weakly bound: the AppsFlyer callback object keeps both properties for the rest of the process.
  std::weak_ptr<QuintarAnalyticsService> weak = WeakSelf(this);
  AddUnsafe(_conversionData->Subscribe([weak](const ConversionDataPtr& data) {
    if (auto self = weak.lock()) self->SetConversionData(data);
  }));
  // The event is sent for the first conversion data on this device; once the flag is stored, later
  // runs do not subscribe. Null is filtered out before Take(1), otherwise a null value could use
  // up the single delivery.
  if (!Engine::Preferences::HasKey(FIRST_CONVERSION_DATA_PROCESSED)) {
    AddUnsafe(_conversionData->Where([](const ConversionDataPtr& data) { return data != nullptr; })
                  ->Take(1)
                  ->Subscribe([weak](const ConversionDataPtr& data) {
                    if (auto self = weak.lock()) self->OnConversionDataReceived(data);
                  }));
  }
  AddUnsafe(_attributionData->Where([](const std::string& raw) { return !raw.empty(); })
                ->Subscribe([weak](const std::string& raw) {
                  if (auto self = weak.lock()) self->OnAttributionDataReceived(raw);
                }));
}

void QuintarAnalyticsService::OnDispose() { RemoveLogSink(); }

// ---- events ------------------------------------------------------------------------------

void QuintarAnalyticsService::Track(const std::string& eventName, AnalyticEventType type,
                                    std::optional<AnalyticsDictionary> data, bool addDefaultQuintarData) {
  // The one gate for all events: the typed operations don't check for disposal themselves and rely
  // on this line.
  if (IsDisposed() || !_analyticService) return;
  AnalyticsDictionary event = data ? std::move(*data) : AnalyticsDictionary{};
  const std::string category = EventCategoryName(type);
  // A value outside the enumeration gives an empty name, and the event then goes out without a
  // category.
  if (!category.empty()) event.Set(Constants::Fields::EVENT_CATEGORY, AnalyticsValue(category));
  if (addDefaultQuintarData) {
    for (const char* key : {Constants::Common::GAMES_COUNT, Constants::Common::SESSION_NUM}) {
      const AnalyticsValue* cached = _userPropertiesCache.Find(key);
      // A value set by the event itself wins over the cached one: with 12 games cached and
      // games_count 11 in the event, 11 is sent. A count that is not cached adds no key.
      if (cached && !event.ContainsKey(key)) event.Set(key, *cached);
    }
  }
  _analyticService->Track(eventName, std::move(event));
}

void QuintarAnalyticsService::ProcessServerAnalyticEvent(const std::string& eventName,
                                                         const AnalyticsDictionary& userProperties,
                                                         AnalyticsDictionary eventProperties) {
  // Checked here as well as in Track, because the user properties are sent before Track is
  // reached.
  if (IsDisposed() || !_analyticService) return;
  // The server's properties go to the providers only, not into the cache.
  _analyticService->SetUserProperties(userProperties);
  Track(eventName, AnalyticEventType::SERVER, std::move(eventProperties));
}

// ---- user id and properties --------------------------------------------------------------

void QuintarAnalyticsService::SetUserId(const std::string& userId) {
  if (IsDisposed() || !_analyticService) return;
  // Kept before the member is overwritten; the comparison at the end decides whether the counts
  // are dropped.
  const std::string previous = _userId;
  _userId = userId;
  _analyticService->SetUserId(userId);

  // False remains when there is no storage or reading fails, so such a session counts as the
  // first.
  bool processed = false;
  if (_ctx.keyValueStorage) {
    try {
      processed = _ctx.keyValueStorage->Load<bool>(FIRST_SESSION_PROCESSED, false);
    } catch (const std::exception& e) {
      ::Debug::LogError(std::string(LOG_PREFIX) + "can't read " + FIRST_SESSION_PROCESSED + ": " + e.what());
    }
  }
  if (_ctx.firstSessionProcessed) _ctx.firstSessionProcessed->SetValue(processed);
  _isFirstSession = !processed;
  // Saved only after the old value was read; the other way round no session would be seen as
  // first. If storing fails, the error is logged and the next start may count as first again.
  if (_ctx.keyValueStorage) {
    try {
      _ctx.keyValueStorage->Save(FIRST_SESSION_PROCESSED, true);
    } catch (const std::exception& e) {
      ::Debug::LogError(std::string(LOG_PREFIX) + "can't store " + FIRST_SESSION_PROCESSED + ": " + e.what());
    }
  }

  // The counts belong to the previous player.
  if (userId != previous) TryClearDefaultUserProperties();
}

// The cache is updated first and then sent in full, so every push carries the earlier properties
// too: setting tickets and then tokens makes the second push contain both.
void QuintarAnalyticsService::SetUserProperty(const std::string& key, AnalyticsValue value) {
  _userPropertiesCache.Set(key, std::move(value));
  PushUserProperties();
}

void QuintarAnalyticsService::PushUserProperties() {
  if (IsDisposed() || !_analyticService) return;
  _analyticService->SetUserProperties(_userPropertiesCache);
}

// An empty name keeps the earlier one in the cache instead of blanking it; the avatar id below is
// treated the same way.
void QuintarAnalyticsService::SetNickname(const std::string& name) {
  if (name.empty()) return;
  SetUserProperty(Constants::Properties::NAME, AnalyticsValue(name));
}

void QuintarAnalyticsService::SetAvatarImage(const std::string& avatarId) {
  if (avatarId.empty()) return;
  SetUserProperty(Constants::Properties::AVATAR_ID, AnalyticsValue(avatarId));
}

// No filter for 0 here: an empty balance is a real value and must replace the older one.
void QuintarAnalyticsService::SetTicketsBalance(uint32_t tickets) {
  SetUserProperty(Constants::Properties::BALANCE_TIKETS, AnalyticsValue(tickets));
}

void QuintarAnalyticsService::SetTokensBalance(double tokens) {
  SetUserProperty(Constants::Properties::BALANCE_TOKENS, AnalyticsValue(tokens));
}

// The stored type matters: TutorialStep reads this entry back as uint32_t and falls back to 0
// games for any other type. Track also copies the entry into events.
void QuintarAnalyticsService::SetGamesCount(uint32_t gamesCount) {
  SetUserProperty(Constants::Common::GAMES_COUNT, AnalyticsValue(gamesCount));
}

// The second of the two entries that Track copies into events, so a new value shows in the events
// that follow.
void QuintarAnalyticsService::SetSessionNum(uint32_t sessionNum) {
  SetUserProperty(Constants::Common::SESSION_NUM, AnalyticsValue(sessionNum));
}

void QuintarAnalyticsService::SetPayerFlag(bool payer) {
  SetUserProperty(Constants::Properties::PAYER, AnalyticsValue(payer));
}

void QuintarAnalyticsService::SetCheaterFlag(bool cheater) {
  SetUserProperty(Constants::Properties::CHEATER, AnalyticsValue(cheater));
}

// Expects the whole sum so far, not the latest payment: the value replaces the cached one and
// nothing is added up here.
void QuintarAnalyticsService::SetPaymentsSum(double sum) {
  SetUserProperty(Constants::Properties::PAYMENTS_SUM, AnalyticsValue(sum));
}

void QuintarAnalyticsService::SetWithdrawSum(double sum) {
  SetUserProperty(Constants::Properties::WITHDRAW_SUM, AnalyticsValue(sum));
}

void QuintarAnalyticsService::SetAdsViewed(uint32_t adsViewed) {
  SetUserProperty(Constants::Properties::ADS_VIEWED, AnalyticsValue(adsViewed));
}

// The ad events have a field with the same key, but they take it from their own argument and not
// from this cache, so the caller has to supply both.
void QuintarAnalyticsService::SetUserLifetimeAdsRevenue(double revenue) {
  SetUserProperty(Constants::Properties::LIFE_TIME_ADS_REVENUE, AnalyticsValue(revenue));
}

// An empty group is stored as well, unlike an empty nickname.
void QuintarAnalyticsService::SetTournamentAbTestGroup(const std::string& group) {
  SetUserProperty(Constants::Properties::AB_TEST_TOURNAMENT_GROUP, AnalyticsValue(group));
}

void QuintarAnalyticsService::SetAdsAbTestGroup(const std::string& group) {
  SetUserProperty(Constants::Properties::AB_TEST_ADS_GROUP, AnalyticsValue(group));
}

void QuintarAnalyticsService::SetDeletedUserFlag(bool deleted) {
  SetUserProperty(Constants::Properties::DELETED_USER, AnalyticsValue(deleted));
}

// Drops just the two counts that Track adds to events, so they can't appear under the new player
// until they are set again. The other cached properties stay, and nothing is sent from here.
void QuintarAnalyticsService::TryClearDefaultUserProperties() {
  _userPropertiesCache.Remove(Constants::Common::GAMES_COUNT);
  _userPropertiesCache.Remove(Constants::Common::SESSION_NUM);
}

// ---- attribution -------------------------------------------------------------------------

void QuintarAnalyticsService::WriteConversionFields(AnalyticsDictionary& data,
                                                    const FA::AppsFlyerConversionData& c) {
  // Serves both the user property cache and the one-time event, so the same key means the same
  // thing in both. Empty fields are skipped; in the cache this leaves a value from earlier
  // conversion data in place.
  AddStringParameterIfValid(data, "appsflyer_id", c.id);
  AddStringParameterIfValid(data, "media_source", c.mediaSource);
  AddStringParameterIfValid(data, "install_time", c.installTime);
  AddStringParameterIfValid(data, "click_time", c.clickTime);
  AddStringParameterIfValid(data, "is_first_launch", c.isFirstLaunch);
  AddStringParameterIfValid(data, "af_status", c.afStatus);
  AddStringParameterIfValid(data, "af_siteid", c.afSiteId);
  AddStringParameterIfValid(data, "adgroup_id", c.adGroupId);
  AddStringParameterIfValid(data, "adset", c.adset);
  AddStringParameterIfValid(data, "adset_id", c.adsetId);
  AddStringParameterIfValid(data, "agency", c.agency);
  AddStringParameterIfValid(data, "campaign", c.campaign);
  AddStringParameterIfValid(data, "campaign_id", c.campaignId);
  AddStringParameterIfValid(data, "http_referrer", c.httpReferrer);
  AddStringParameterIfValid(data, "retargeting_conversion_type", c.retargetingConversionType);
  // The only list among these fields; it goes out as one array under a single key.
  AddStringArrayParameterIfValid(data, "af_sub", c.afSubs);
  AddStringParameterIfValid(data, "af_channel", c.afChannel);
  AddStringParameterIfValid(data, "orig_cost", c.origCost);
  AddStringParameterIfValid(data, "costs_cents_USD", c.costsCentsUsd);
  AddStringParameterIfValid(data, "af_cpi", c.afCpi);
}

// Writes all fields into the cache first and pushes once, rather than once for each field as
// SetUserProperty would.
void QuintarAnalyticsService::SetConversionData(const ConversionDataPtr& data) {
  if (!data) return;
  WriteConversionFields(_userPropertiesCache, *data);
  PushUserProperties();
}

void QuintarAnalyticsService::OnConversionDataReceived(const ConversionDataPtr& data) {
  if (!data) return;
  AnalyticsDictionary event;
  WriteConversionFields(event, *data);
  Track("first_conversion_data_received", AnalyticEventType::SYSTEM, std::move(event));
  // Stored after the event was handed over: if the process ends in between, the next run reports
  // again instead of losing the event.
  SetDeviceFlag(FIRST_CONVERSION_DATA_PROCESSED);
}

void QuintarAnalyticsService::OnAttributionDataReceived(const std::string& rawData) {
  AnalyticsDictionary event;
  // The text is passed on whole and is not parsed here.
  event.Set("raw_attribution_data", AnalyticsValue(rawData));
  Track("first_attribution_data_received", AnalyticEventType::SYSTEM, std::move(event));
  SetDeviceFlag(FIRST_ATTRIBUTION_DATA_PROCESSED);
}

// ---- log capture -------------------------------------------------------------------------

void QuintarAnalyticsService::InstallLogSink() {
  // Keeps a single sink per facade; a second one would report each line twice.
  if (_logSink) return;
  std::weak_ptr<QuintarAnalyticsService> weak = WeakSelf(this);
  _logSink = Engine::Log::AddSink([weak](Engine::LogLevel level, std::string_view message) {
    // Warnings and info never count: the capture must not feed itself through them.
    if (!IsCapturedLevel(level)) return;
    if (Engine::MainThreadDispatcher::IsMainThread()) {
      // The sink receives only the level and the message, so the stack trace is passed as an empty
      // string.
      if (auto self = weak.lock()) self->OnLogMessageReceived(std::string(message), std::string(), level);
      return;
    }
    // Another thread only hands the line over; the facade is locked on the main thread
    // alone, so it is never released here.
    Engine::MainThreadDispatcher::Post([weak, condition = std::string(message), level] {
      if (auto self = weak.lock()) self->OnLogMessageReceived(condition, std::string(), level);
    });
  });
}

void QuintarAnalyticsService::RemoveLogSink() {
  if (!_logSink) return;
  Engine::Log::RemoveSink(*_logSink);
  // Clearing the handle makes a second call harmless, which happens when the destructor follows
  // OnDispose.
  _logSink.reset();
}

void QuintarAnalyticsService::OnLogMessageReceived(const std::string& condition, const std::string& stacktrace,
                                                   Engine::LogLevel type) {
  // A line raised while a captured one is being tracked (a failing receiver) is dropped:
  // tracking it would raise the next one, and so on.
  if (_trackingLogLine || IsDisposed()) return;
  // Set before any work starts, so a line logged by a receiver inside Track comes back to the
  // check above and stops there.
  _trackingLogLine = true;
  try {
    namespace Masking = Framework::Networking::SecretMasking;
    AnalyticsDictionary data;
    data.Set("type", AnalyticsValue(LogTypeName(type)));
    // Lines may quote request bodies or addresses: nothing secret leaves the device.
    data.Set("condition", AnalyticsValue(Masking::MaskText(condition)));
    data.Set("stacktrace", AnalyticsValue(Masking::MaskText(stacktrace)));
    Track("system_log_message_received", AnalyticEventType::SYSTEM, std::move(data));
  } catch (const std::exception& e) {
    // Still guarded: this line goes to the log only.
    ::Debug::LogError(std::string(LOG_PREFIX) + "a log line could not be tracked: " + e.what());
  } catch (...) {
    ::Debug::LogError(std::string(LOG_PREFIX) + "a log line could not be tracked");
  }
  // Reached after a normal run and after both handlers. If the flag stayed set, no further line
  // would be captured.
  _trackingLogLine = false;
}

}  // namespace Vornek::Quintar::Analytics
