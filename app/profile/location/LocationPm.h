// Runs the location checks that `checkLocationWithCallbackEvent` asks for, one frame after
// each request. The check by address posts "geocoding/geoip". The strict check asks for the
// location permission, waits for the device's location service (polled every UPDATE_TIME
// seconds, given up after TIMEOUT_TIME) and posts its last position to "geocoding/lookup".
// A blacklisted answer shows the rejected screen (BLOCKED); a refused permission or a
// service that does not run shows the not-allowed screen (GEO_ACCESS_DENIED); a network or
// backend failure shows the no-internet screen, whose retry resumes the check, so it never
// produces a status. Every completed check reports "check_location" and then calls its
// callback once with the status.
//
//   auto pm = LocationPm::Create({.locationApiClient = client, .checkLocationWithCallbackEvent = check, ...});
//   check->Notify({"application_initialize", LocationCheckType::BY_IP, true}, onChecked);
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/location/LocationApiClient.h"
#include "app/profile/location/LocationCheckData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/ui/utilities/PermissionState.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Location {

class LocationPm : public Framework::BaseDisposable {
 public:
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  using ScreenEvent = Framework::Rx::ReactiveEvent<LocationCheckData>;

  // Required: locationApiClient, checkLocationWithCallbackEvent, locationAccessRequestedFirst
  // and keyValueStorage (ArgumentNullException otherwise); the rest may be null.
  struct Ctx {
    std::shared_ptr<LocationApiClient> locationApiClient;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<LocationCheckData, LocationCheckCallback>>
        checkLocationWithCallbackEvent;
    // True once the player has answered the permission request (given to the screens).
    std::shared_ptr<::Rx::ReactiveProperty<bool>> locationAccessRequestedFirst;
    // Handed to the screens; not raised here.
    std::shared_ptr<RetryEvent> showLocationRequestScreenEvent;
    std::shared_ptr<ScreenEvent> showLocationNotAccessScreenEvent;
    std::shared_ptr<ScreenEvent> showLocationRejectedScreenEvent;
    std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
    // Handed to the screens; not raised here.
    std::shared_ptr<Framework::Rx::ReactiveTrigger> closeLocationScreens;
    // The per-user local store.
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr double UPDATE_TIME = 0.1;  // seconds between polls of the location service
  static constexpr double TIMEOUT_TIME = 20;  // seconds the service is given to start
  // Per user, 1 once the player has answered the permission request.
  static constexpr const char* FIRST_LOCATION_ACCESS_REQUESTED = "FIRST_LOCATION_ACCESS_REQUESTED";

  static std::shared_ptr<LocationPm> Create(Ctx ctx);

 protected:
  // Ends the wait for the location service and stops the service unless it is stopped.
  void OnDispose() override;

 private:
  // Whether the location service came up (false: it failed, stopped or timed out).
  using ServiceAnswer = std::function<void(bool running)>;
  using Task = Framework::Async::Task<void>;

  explicit LocationPm(Ctx ctx);
  void Start();
  std::shared_ptr<LocationPm> Self() { return std::static_pointer_cast<LocationPm>(shared_from_this()); }

  void RunCheck(const LocationCheckData& data, const LocationCheckCallback& callback);
  static Task CheckByIpAsync(std::shared_ptr<LocationPm> self, LocationCheckData data, LocationCheckCallback callback);
  void CheckWithGeo(const LocationCheckData& data, const LocationCheckCallback& callback);
  void OnPermissionAnswered(Framework::Utilities::PermissionState state, const LocationCheckData& data,
                            const LocationCheckCallback& callback);
  static Task LookupAsync(std::shared_ptr<LocationPm> self, LocationCheckData data, LocationCheckCallback callback);

  void EnableLocationService(const ServiceAnswer& answer);
  void PollLocationService();
  void AnswerServiceWaiters(bool running);
  void CancelServiceWait();

  // Shows the no-internet screen; its retry runs `resume` while this Pm lives.
  void OfferRetry(std::function<void(const std::shared_ptr<LocationPm>&)> resume);
  void Deny(const LocationCheckData& data, const LocationCheckCallback& callback);
  void Finish(const LocationCheckData& data, const LocationCheckResultData& result,
              const LocationCheckCallback& callback);
  void Complete(const LocationCheckData& data, LocationCheckStatus status, const LocationCheckResultData& result,
                const LocationCheckCallback& callback);

  Ctx _ctx;
  std::shared_ptr<Framework::Rx::ReactiveEvent<ServiceAnswer>> _enableLocationServiceEvent;
  ::Rx::DisposablePtr _update;
  ::Rx::DisposablePtr _timeOut;
  // Every strict check waiting for the service: one wait serves them all, so a check
  // started while another waits does not leave the first one's callback unanswered.
  std::vector<ServiceAnswer> _serviceWaiters;
};

}  // namespace Vornek::Quintar::Location
