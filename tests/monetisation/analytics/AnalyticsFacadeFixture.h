// A running engine with fresh SDK stand-ins, a per-player store and the facade, plus a
// receiver that records exactly what the fan-out hands its receivers (kinds included).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "support/RecordingAnalyticsReceiver.h"
#include "sdk/amplitude/Amplitude.h"
#include "sdk/appsflyer/AppsFlyer.h"
#include "sdk/core/Installed.h"
#include "sdk/facebook/Facebook.h"
#include "sdk/firebase/Firebase.h"

namespace AnalyticsTests {

using Vornek::Framework::Analytics::AnalyticsDictionary;
using Vornek::Framework::Analytics::AnalyticsValue;
using Vornek::Quintar::Analytics::QuintarAnalyticsService;

using SentEvent = TestSupport::SentEvent;
using RecordingReceiver = TestSupport::RecordingAnalyticsReceiver;

// Keys come back in the dictionary's own iteration order, so comparing them with a written list
// catches a moved key as well as a missing or extra one.
inline std::vector<std::string> Keys(const AnalyticsDictionary& data) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : data) keys.push_back(key);
  return keys;
}

class AnalyticsFacadeFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    storage = std::make_shared<Vornek::Quintar::LocalKeyValueStorage>();
    // A test that changes player must switch the store as well as call the facade's SetUserId,
    // since the facade shares this object.
    storage->SetUserId("p-1");
  }
  void TearDown() override {
    // A test may have released the facade, so the pointer can be null here. It may also have
    // disposed it already, so Dispose has to tolerate a second call.
    if (analytics) analytics->Dispose();
    analytics.reset();
    EngineFixture::TearDown();
  }

  // Repeated calls pass the same store, properties and receiver, so a second facade starts from
  // whatever the first one left in them.
  QuintarAnalyticsService::Ctx MakeCtx(bool collectStartup = true) {
    return QuintarAnalyticsService::Ctx{
        .appMetadata = {.platform = "android", .version = "1.4.0", .environment = "production"},
        .isStartupAnalyticsCollect = collectStartup,
        .firstSessionProcessed = firstSessionProcessed,
        .tryTrackTutorialStep = tryTrackTutorialStep,
        .firebaseInitialized = firebaseInitialized,
        .keyValueStorage = storage,
        .settings = {.appsFlyerDevKey = "devKey0000000000000000", .appStoreAppId = "1234567890",
                     .amplitudeApiKey = "0123456789abcdef0123456789abcdef"},
        .extraReceivers = {receiver},
    };
  }

  // Replaces the held facade without disposing it. Tests that imitate a second run call Dispose
  // themselves first.
  std::shared_ptr<QuintarAnalyticsService> MakeFacade(bool collectStartup = true) {
    analytics = QuintarAnalyticsService::Create(MakeCtx(collectStartup));
    return analytics;
  }

  // As members, the SDK scopes exist before SetUp runs and outlast TearDown, so the facade is
  // disposed while they are still held.
  Sdk::Installed<Sdk::Amplitude>::Scope amplitude;
  Sdk::Installed<Sdk::Firebase>::Scope firebase;
  Sdk::Installed<Sdk::AppsFlyer>::Scope appsFlyer;
  Sdk::Installed<Sdk::Facebook>::Scope facebook;

  // One receiver serves every facade of a test, so its records add up until the test clears them.
  std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
  std::shared_ptr<Vornek::Quintar::LocalKeyValueStorage> storage;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> firstSessionProcessed = std::make_shared<::Rx::ReactiveProperty<bool>>();
  std::shared_ptr<Vornek::Quintar::Analytics::TryTrackTutorialStepEvent> tryTrackTutorialStep =
      std::make_shared<Vornek::Quintar::Analytics::TryTrackTutorialStepEvent>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> firebaseInitialized = std::make_shared<::Rx::ReactiveProperty<bool>>();
  std::shared_ptr<QuintarAnalyticsService> analytics;
};

}  // namespace AnalyticsTests
