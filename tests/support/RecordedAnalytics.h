// The app's analytics facade over fresh SDK stand-ins, with a receiver that records exactly
// what the fan-out hands the providers: for suites whose parts report through the facade.
// Build it inside a running engine (the store it is given is read at sign-in); it disposes the
// facade when it goes. Header-only: test_support links only the engine.
//
//   TestSupport::RecordedAnalytics analytics(storage);
//   pm = SomePm::Create({..., .analytics = analytics.facade});
//   EXPECT_EQ(analytics.receiver->Named("ab_ads").size(), 1u);
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "sdk/amplitude/Amplitude.h"
#include "sdk/appsflyer/AppsFlyer.h"
#include "sdk/core/Installed.h"
#include "sdk/facebook/Facebook.h"
#include "sdk/firebase/Firebase.h"
#include "support/RecordingAnalyticsReceiver.h"

namespace TestSupport {

class RecordedAnalytics {
 public:
  using QuintarAnalyticsService = Vornek::Quintar::Analytics::QuintarAnalyticsService;

  explicit RecordedAnalytics(std::shared_ptr<Vornek::Quintar::IKeyValueStorage> storage, bool collectStartup = true)
      : facade(QuintarAnalyticsService::Create({
            .appMetadata = {.platform = "android", .version = "1.4.2", .environment = "production"},
            .isStartupAnalyticsCollect = collectStartup,
            .firstSessionProcessed = std::make_shared<::Rx::ReactiveProperty<bool>>(),
            .tryTrackTutorialStep = std::make_shared<Vornek::Quintar::Analytics::TryTrackTutorialStepEvent>(),
            .firebaseInitialized = std::make_shared<::Rx::ReactiveProperty<bool>>(),
            .keyValueStorage = std::move(storage),
            .settings = {.appsFlyerDevKey = "devKey0000000000000000", .appStoreAppId = "1234567890",
                         .amplitudeApiKey = "0123456789abcdef0123456789abcdef"},
            .extraReceivers = {receiver},
        })) {}
  ~RecordedAnalytics() { facade->Dispose(); }
  RecordedAnalytics(const RecordedAnalytics&) = delete;
  RecordedAnalytics& operator=(const RecordedAnalytics&) = delete;

  // The last event of that name's field as text; "<not sent>" / "<absent>" otherwise.
  std::string Field(const std::string& event, const std::string& key) const {
    auto sent = receiver->Named(event);
    if (sent.empty()) return "<not sent>";
    const auto* value = sent.back().data.Find(key);
    return value ? value->ToString() : "<absent>";
  }

 private:
  // Before the facade, which starts the SDKs through them and must go first.
  Sdk::Installed<Sdk::Amplitude>::Scope _amplitude;
  Sdk::Installed<Sdk::Firebase>::Scope _firebase;
  Sdk::Installed<Sdk::AppsFlyer>::Scope _appsFlyer;
  Sdk::Installed<Sdk::Facebook>::Scope _facebook;

 public:
  std::shared_ptr<RecordingAnalyticsReceiver> receiver = std::make_shared<RecordingAnalyticsReceiver>();
  std::shared_ptr<QuintarAnalyticsService> facade;
};

}  // namespace TestSupport
