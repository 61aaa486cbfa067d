/*
 * Passes each analytics call on to the instance that Sdk::Amplitude::Current() returns, looked up
 * anew on every call, so the service keeps no state of its own. The constructor configures and
 * starts the SDK, and the later calls rely on it having run. Event fields and user properties go
 * through ToJsonText first, since the SDK is handed them as text.
 */
#include "framework/analytics/AmplitudeAnalyticsService.h"

#include "sdk/amplitude/Amplitude.h"

namespace Vornek::Framework::Analytics {

std::shared_ptr<AmplitudeAnalyticsService> AmplitudeAnalyticsService::Create(Ctx ctx) {
  return std::make_shared<AmplitudeAnalyticsService>(std::move(ctx));
}

AmplitudeAnalyticsService::AmplitudeAnalyticsService(Ctx ctx) {
  auto& amplitude = Sdk::Amplitude::Current();
  // Logging and the device id choice come before Init, because Amplitude settles the device id
  // while it initialises.
  amplitude.SetLogging(ctx.enableLog);
  amplitude.UseAdvertisingIdForDeviceId();
  amplitude.Init(std::move(ctx.apiKey));
  // false = not disabled: everything is tracked.
  amplitude.SetTrackingOptions({{"disableCity", false},
                                {"disableIPAddress", false},
                                {"disableIDFV", false},
                                {"disableIDFA", false},
                                {"disableCountry", false},
                                {"disableCarrier", false},
                                {"disableADID", false}});
  amplitude.TrackSessionEvents(true);
  amplitude.DisableCoppaControl();
}

void AmplitudeAnalyticsService::Send(const std::string& eventName, const AnalyticsDictionary& data) {
  Sdk::Amplitude::Current().LogEvent(eventName, ToJsonText(data));
}

void AmplitudeAnalyticsService::SetUserProperties(const AnalyticsDictionary& data) {
  Sdk::Amplitude::Current().SetUserProperties(ToJsonText(data));
}

void AmplitudeAnalyticsService::SetUserId(const std::string& id) { Sdk::Amplitude::Current().SetUserId(id); }

void AmplitudeAnalyticsService::Flush() { Sdk::Amplitude::Current().UploadEvents(); }

}  // namespace Vornek::Framework::Analytics
