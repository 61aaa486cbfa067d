// The app's one analytics object: starts the analytics SDKs, fans every event out to the
// providers, and adds what all app events share ("event_category", the cached
// "games_count"/"session_num"), the user-property cache (pushed whole on every change),
// first-launch/first-session flags, attribution handling and the capture of error log lines
// as "system_log_message_received". Built by the profile entity; every part reports
// through its typed event operations (the catalogue below).
//
//   auto analytics = QuintarAnalyticsService::Create({.appMetadata = metadata, ...});
//   analytics->SetGamesCount(3);
//   analytics->GameEnd("t-1", "p-9", 1200);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/monetisation/analytics/AnalyticEventType.h"
#include "app/monetisation/analytics/QuintarAnalyticsSettings.h"
#include "app/monetisation/analytics/TutorialAnalyticsData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "engine/Log.h"
#include "framework/ads/AdvertisementWatchStats.h"
#include "framework/analytics/AnalyticsValue.h"
#include "framework/analytics/AppsFlyerConversionData.h"
#include "framework/analytics/IAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/startup/AppMetadata.h"
#include "framework/text/Decimal.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Analytics {
class AnalyticsService;
}

namespace Vornek::Quintar::Analytics {

class QuintarAnalyticsService : public Framework::BaseDisposable {
 public:
  using AnalyticsDictionary = Framework::Analytics::AnalyticsDictionary;
  using ConversionDataPtr = std::shared_ptr<Framework::Analytics::AppsFlyerConversionData>;

  struct Ctx {
    Data::AppMetadata appMetadata;
    bool isStartupAnalyticsCollect = false;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> firstSessionProcessed;
    std::shared_ptr<TryTrackTutorialStepEvent> tryTrackTutorialStep;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> firebaseInitialized;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
    // The providers' keys (build settings, never compiled in).
    QuintarAnalyticsSettings settings;
    // Called after the four providers, same calls (a debug overlay, tests).
    std::vector<std::shared_ptr<Framework::Analytics::IAnalyticsService>> extraReceivers;
  };

  // Device-wide flags of the engine's preference store (1 when set; only existence counts).
  static constexpr const char* FIRST_LAUNCH_PROCESSED = "FIRST_LAUNCH_PROCESSED";
  static constexpr const char* FIRST_CONVERSION_DATA_PROCESSED = "FIRST_CONVERSION_DATA_PROCESSED";
  static constexpr const char* FIRST_ATTRIBUTION_DATA_PROCESSED = "FIRST_ATTRIBUTION_DATA_PROCESSED";
  // Per player, in keyValueStorage.
  static constexpr const char* FIRST_SESSION_PROCESSED = "FIRST_SESSION_PROCESSED";

  static std::shared_ptr<QuintarAnalyticsService> Create(Ctx ctx);
  ~QuintarAnalyticsService() override;

  // ---- user id and user properties ---------------------------------------------------
  void SetUserId(const std::string& userId);
  void SetNickname(const std::string& name);
  void SetAvatarImage(const std::string& avatarId);
  void SetTicketsBalance(uint32_t tickets);
  void SetTokensBalance(double tokens);
  void SetGamesCount(uint32_t gamesCount);
  void SetSessionNum(uint32_t sessionNum);
  void SetPayerFlag(bool payer);
  void SetCheaterFlag(bool cheater);
  void SetPaymentsSum(double sum);
  void SetWithdrawSum(double sum);
  void SetAdsViewed(uint32_t adsViewed);
  void SetUserLifetimeAdsRevenue(double revenue);
  void SetTournamentAbTestGroup(const std::string& group);
  void SetAdsAbTestGroup(const std::string& group);
  void SetDeletedUserFlag(bool deleted);
  // Drops "games_count" and "session_num" from the cache (a new sign-in starts); pushes nothing.
  void TryClearDefaultUserProperties();

  // ---- event catalogue ---------------------------------------------------------------
  void FirstLoadingTime(const std::string& stepName, double duration, double durationTotal,
                        AnalyticEventType eventType);
  void CheckLocation(const std::string& source, const std::string& status, const std::string& method,
                     const std::string& country, const std::string& region, float latitude, float longitude,
                     double rawTimestamp, Framework::DateTime timestamp);
  void ProcessServerAnalyticEvent(const std::string& eventName, const AnalyticsDictionary& userProperties,
                                  AnalyticsDictionary eventProperties);
  void PurchaseStart(const std::string& type, const std::string& productId, const std::string& source,
                     Framework::Decimal localPrice, const std::string& localCurrencyCode,
                     const std::string& skuId = {});
  void PurchaseBank(const std::string& type, const std::string& productId, Framework::Decimal localPrice,
                    const std::string& localCurrencyCode, const std::string& status,
                    const std::string& transactionId = {}, const std::string& skuId = {});
  void TutorialStep(const std::string& refStepName);
  void GameStart(const std::string& tournamentId, const std::string& startOption, uint32_t medalsMultiplier);
  void GameEnd(const std::string& tournamentId, const std::string& participationId, uint32_t score);
  // A missing dictionary sends nothing.
  void GameStats(const std::string& tournamentId, const std::string& participationId, const std::string& gameName,
                 uint32_t score, std::optional<AnalyticsDictionary> data);
  void GameBlocksClearField(uint32_t clearNum);
  void GameFreeModeRestricted();
  void RoomStart(const std::string& tournamentId, const std::string& participationId, const std::string& roomId,
                 Framework::DateTime startTime, bool isRoomClosed, int32_t usersCount, uint32_t usersMaxCount);
  void RoomEnd(const std::string& tournamentId, const std::string& participationId, const std::string& roomId,
               Framework::DateTime startTime, Framework::DateTime finishTime, uint32_t score, uint32_t place,
               double tokensReward, uint32_t medalsReward);
  void LeaderboardEnd(const std::string& leaderboardId, Framework::DateTime startTime, Framework::DateTime finishTime,
                      const std::string& gameId, const std::string& scoreType, bool isBestScore, uint32_t place,
                      double tokensReward, uint32_t tryCount);
  void CurrencyEarn(const std::string& source, double amount, const std::string& type, double balanceBefore,
                    double balanceAfter, const std::string& tournamentId = {},
                    const std::string& tournamentSystemName = {}, const std::string& roomId = {},
                    const std::string& leaderboardId = {}, const std::string& productId = {});
  void CurrencySpend(const std::string& source, double amount, const std::string& type, double balanceBefore,
                     double balanceAfter, const std::string& tournamentId = {});
  void NotificationRequest(const std::string& source, const std::string& status);
  void NotificationAppOpen(const std::string& notificationId);
  void AdWatchStart(const std::string& passId, const std::string& adType, const std::string& placement,
                    uint32_t number, const Framework::Advertisements::AdvertisementWatchStats& stats,
                    double lifetimeAdsRevenue);
  void AdWatchFinish(const std::string& passId, const std::string& adType, const std::string& placement,
                     uint32_t number, const Framework::Advertisements::AdvertisementWatchStats& stats,
                     double lifetimeAdsRevenue);
  void AdWaitingTime(const std::string& passId, const std::string& adType, const std::string& placement,
                     const std::string& reason, double time);
  void AdShowFailed(const std::string& passId, const std::string& adType, const std::string& placement,
                    const std::string& watchStatus);
  void WithdrawRequest(double amount);
  void RemoteConfigTournamentSegment(const std::string& segment);
  void RemoteConfigAdsSegment(const std::string& segment);
  void AccountLogin(const std::string& oldAccountId, const std::string& newAccountId);
  void DeleteUser(const std::string& type);

  // ---- parameter helpers of the event operations (each overwrites an existing key) ---
  static void AddStringParameterIfValid(AnalyticsDictionary& data, const std::string& key, const std::string& value);
  static void AddStringArrayParameterIfValid(AnalyticsDictionary& data, const std::string& key,
                                             const std::vector<std::string>& value);
  static void AddIntParameterIfValid(AnalyticsDictionary& data, const std::string& key, int32_t value);
  static void AddDoubleParameterIfValid(AnalyticsDictionary& data, const std::string& key, double value);
  static void ApplyAdvertisementStatsToProperties(AnalyticsDictionary& data,
                                                  const Framework::Advertisements::AdvertisementWatchStats& stats);

  // ---- state a caller or a test may read ---------------------------------------------
  bool IsFirstLaunch() const { return _isFirstLaunch; }
  std::optional<bool> IsFirstSession() const { return _isFirstSession; }
  const AnalyticsDictionary& UserPropertiesCache() const { return _userPropertiesCache; }
  // Filled by the AppsFlyer start-up object.
  const std::shared_ptr<::Rx::ReactiveProperty<ConversionDataPtr>>& ConversionData() const { return _conversionData; }
  const std::shared_ptr<::Rx::ReactiveProperty<std::string>>& AttributionData() const { return _attributionData; }

 protected:
  void OnDispose() override;

 private:
  explicit QuintarAnalyticsService(Ctx ctx);
  void Start();

  void Track(const std::string& eventName, AnalyticEventType type, std::optional<AnalyticsDictionary> data,
             bool addDefaultQuintarData = true);
  void SetUserProperty(const std::string& key, Framework::Analytics::AnalyticsValue value);
  void PushUserProperties();

  void SetConversionData(const ConversionDataPtr& data);
  void OnConversionDataReceived(const ConversionDataPtr& data);
  void OnAttributionDataReceived(const std::string& rawData);
  static void WriteConversionFields(AnalyticsDictionary& data, const Framework::Analytics::AppsFlyerConversionData& c);

  // Log capture: the sink runs on the writing thread, under the engine log's lock.
  void InstallLogSink();
  void RemoveLogSink();
  void OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, Engine::LogLevel type);

  Ctx _ctx;
  std::shared_ptr<Framework::Analytics::AnalyticsService> _analyticService;
  std::shared_ptr<::Rx::ReactiveProperty<ConversionDataPtr>> _conversionData;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> _attributionData;
  // Set when Firebase's dependency check fails, so its receiver stops queueing.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> _firebaseUnavailable;
  AnalyticsDictionary _userPropertiesCache;
  bool _isFirstLaunch = false;
  std::optional<bool> _isFirstSession;
  std::string _userId;

  std::optional<Engine::SinkId> _logSink;
  // Main thread only: set while a captured log line is being tracked, so that a line logged
  // by a receiver meanwhile is dropped instead of feeding the capture again.
  bool _trackingLogLine = false;
};

}  // namespace Vornek::Quintar::Analytics
