/*
 * Carries a location check from request to status along one of two routes, by address or by device
 * position. Both routes meet in Finish, which picks ALLOWED or BLOCKED, while refusals go through
 * Deny; both end in Complete, which reports and calls back. Strict checks share one wait on the
 * global LocationService, made of a poll, a time-out and a list of waiters. Callbacks that may
 * outlive the Pm hold a weak pointer, whereas the coroutines hold a shared one and so keep it
 * alive while they run.
 */
#include "app/profile/location/LocationPm.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/text/DateTime.h"
#include "framework/ui/utilities/SystemUtilities.h"
#include "rx/Timers.h"
#include "sdk/location/LocationService.h"

namespace Vornek::Quintar::Location {

using Framework::Utilities::PermissionState;
using Sdk::LocationService;
using Sdk::LocationServiceStatus;

namespace {

// Changes ASCII A to Z only, independent of the locale: 'B' is 66 - 65 + 97 = 98, 'b', and
// underscores stay, so "GEO_ACCESS_DENIED" becomes "geo_access_denied".
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The fix time in whole Unix seconds; a time the clock cannot hold (a broken fix) gives the epoch.
Framework::DateTime FixTime(double unixSeconds) {
  constexpr double LIMIT = 9e9;  // beyond the year 2255, past what a DateTime holds
  // This test must come before the cast: converting NaN, infinity or a number too large for
  // int64_t is undefined behaviour. In range, the cast drops the fraction, so 1000.9 gives 1000.
  if (!std::isfinite(unixSeconds) || std::abs(unixSeconds) > LIMIT) return Framework::DateTimeFromUnixSeconds(0);
  return Framework::DateTimeFromUnixSeconds(static_cast<int64_t>(unixSeconds));
}

// Country and region keep their defaults when the answer has no address. locationInfo is not set
// here; LookupAsync adds it for the strict check.
LocationCheckResultData FromAnswer(const LocationResponseData& answer) {
  LocationCheckResultData result;
  result.method = answer.method;
  if (answer.address) {
    result.addressCountry = answer.address->country;
    result.addressRegion = answer.address->region;
  }
  result.isBlacklisted = answer.blacklisted;
  return result;
}

}  // namespace

std::string_view ToString(LocationCheckStatus status) {
  switch (status) {
    case LocationCheckStatus::GEO_ACCESS_DENIED: return "GEO_ACCESS_DENIED";
    case LocationCheckStatus::BLOCKED: return "BLOCKED";
    case LocationCheckStatus::ALLOWED: return "ALLOWED";
  }
  // Reached only by a value outside the three enumerators, such as one cast from an integer.
  return "UNKNOWN";
}

// The four required members are tested before the move, so Start can use them without null checks.
// Start is a separate step because its handlers call Self(), and shared_from_this needs an owning
// shared_ptr.
std::shared_ptr<LocationPm> LocationPm::Create(Ctx ctx) {
  if (!ctx.locationApiClient) throw Framework::ArgumentNullException("locationApiClient");
  if (!ctx.checkLocationWithCallbackEvent) throw Framework::ArgumentNullException("checkLocationWithCallbackEvent");
  if (!ctx.locationAccessRequestedFirst) throw Framework::ArgumentNullException("locationAccessRequestedFirst");
  if (!ctx.keyValueStorage) throw Framework::ArgumentNullException("keyValueStorage");
  std::shared_ptr<LocationPm> pm(new LocationPm(std::move(ctx)));
  pm->Start();
  return pm;
}

LocationPm::LocationPm(Ctx ctx) : _ctx(std::move(ctx)) {}

// The subscriptions are this Pm's own, so they may bind `this`.
void LocationPm::Start() {
  // A user with no stored value loads 0 and gives false, even if the property was true before.
  _ctx.locationAccessRequestedFirst->SetValue(_ctx.keyValueStorage->Load<int>(FIRST_LOCATION_ACCESS_REQUESTED, 0) == 1);
  _enableLocationServiceEvent = AddUnsafe(std::make_shared<Framework::Rx::ReactiveEvent<ServiceAnswer>>());
  AddUnsafe(_ctx.checkLocationWithCallbackEvent->Subscribe(
      [this](const LocationCheckData& data, const LocationCheckCallback& callback) {
        // Not owned: it ends by itself in the next frame, and a check that finds this Pm
        // disposed by then does nothing.
        std::weak_ptr<LocationPm> weak = Self();
        ::Rx::Observable::NextFrame()->Subscribe([weak, data, callback] {
          if (auto self = weak.lock(); self && !self->IsDisposed()) self->RunCheck(data, callback);
        });
      }));
  AddUnsafe(_enableLocationServiceEvent->Subscribe([this](const ServiceAnswer& answer) { EnableLocationService(answer); }));
}

// Waiters are dropped without an answer, so a strict check still waiting for the service gets no
// status after disposal.
void LocationPm::OnDispose() {
  CancelServiceWait();
  _serviceWaiters.clear();
  auto& service = LocationService::Current();
  if (service.Status() != LocationServiceStatus::Stopped) service.Stop();
}

// Every type other than BY_IP_WITH_GEO takes the route by address.
void LocationPm::RunCheck(const LocationCheckData& data, const LocationCheckCallback& callback) {
  if (data.type == LocationCheckType::BY_IP_WITH_GEO) {
    CheckWithGeo(data, callback);
  } else {
    // Not awaited: the check ends on its own, in a status or on the no-internet screen.
    CheckByIpAsync(Self(), data, callback);
  }
}

// ---- check by address -------------------------------------------------------------------

LocationPm::Task LocationPm::CheckByIpAsync(std::shared_ptr<LocationPm> self, LocationCheckData data,
                                            LocationCheckCallback callback) {
  // Stays null both when the request throws and when the answer has no result, so one test after
  // the try covers both failures. The parameters are taken by value because the coroutine outlives
  // the caller's references.
  std::shared_ptr<LocationResponseData> answer;
  try {
    auto request = self->KeepOperation(self->_ctx.locationApiClient->GetLocationByIpData());
    answer = co_await request;
    if (!answer) ::Debug::LogError("LocationPm: the \"geocoding/geoip\" answer has no result");
  } catch (...) {
    // The API base has logged the failure.
  }
  if (!answer) {
    // The retry starts a new CheckByIpAsync with the same data and callback, so the callback is
    // still called at most once per request.
    self->OfferRetry([data, callback](const std::shared_ptr<LocationPm>& pm) { CheckByIpAsync(pm, data, callback); });
    co_return;
  }
  LocationCheckResultData result = FromAnswer(*answer);
  result.method.clear();  // reported for the strict check only
  self->Finish(data, result, callback);
}

// ---- strict check -----------------------------------------------------------------------

void LocationPm::CheckWithGeo(const LocationCheckData& data, const LocationCheckCallback& callback) {
  // The permission dialog may be answered after the Pm is gone; the weak pointer then lets the
  // answer pass without effect.
  std::weak_ptr<LocationPm> weak = Self();
  Framework::Utilities::SystemUtilities::RequestGeolocationPermission([weak, data, callback](PermissionState state) {
    if (auto self = weak.lock(); self && !self->IsDisposed()) self->OnPermissionAnswered(state, data, callback);
  });
}

void LocationPm::OnPermissionAnswered(PermissionState state, const LocationCheckData& data,
                                      const LocationCheckCallback& callback) {
  // Recorded for a refusal as well as a grant: the flag means the player was asked, not that
  // access was given.
  _ctx.locationAccessRequestedFirst->SetValue(true);
  _ctx.keyValueStorage->Save(FIRST_LOCATION_ACCESS_REQUESTED, 1);
  if (state != PermissionState::Granted) {
    Deny(data, callback);
    return;
  }
  std::weak_ptr<LocationPm> weak = Self();
  // The lambda becomes a ServiceAnswer that EnableLocationService queues. A service that does not
  // come up ends the check just as a refused permission does.
  _enableLocationServiceEvent->Notify([weak, data, callback](bool running) {
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    if (running) {
      LookupAsync(self, data, callback);
    } else {
      self->Deny(data, callback);
    }
  });
}

void LocationPm::EnableLocationService(const ServiceAnswer& answer) {
  auto& service = LocationService::Current();
  const auto status = service.Status();
  // Starts the service only from Stopped or Failed, so a second check does not restart one that is
  // already coming up.
  if (status != LocationServiceStatus::Running && status != LocationServiceStatus::Initializing) service.Start();
  _serviceWaiters.push_back(answer);
  // A new request replaces the running poll and time-out: the newest one gets the full time.
  CancelServiceWait();
  std::weak_ptr<LocationPm> weak = Self();
  // The first poll comes one UPDATE_TIME after the request, not at once. With 0.1 s and a 20 s
  // limit, a wait takes about 200 polls at most.
  _update = ::Rx::Observable::Interval(Engine::TimeKind::Real, UPDATE_TIME)->Subscribe([weak] {
    if (auto self = weak.lock()) self->PollLocationService();
  });
  // The limit counts from the newest request and applies to all waiters: if one check starts at 0
  // s and another at 15 s, both are given up at 35 s.
  _timeOut = ::Rx::Observable::Timer(Engine::TimeKind::Real, TIMEOUT_TIME)->Subscribe([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->AnswerServiceWaiters(false);
    LocationService::Current().Stop();
  });
}

void LocationPm::PollLocationService() {
  switch (LocationService::Current().Status()) {
    case LocationServiceStatus::Initializing:
      return;
    case LocationServiceStatus::Running:
      // Waiters must be answered before the Stop below: LookupAsync copies LastData as its first
      // step, while the service is still running.
      AnswerServiceWaiters(true);
      LocationService::Current().Stop();
      return;
    case LocationServiceStatus::Failed:
    case LocationServiceStatus::Stopped:
      // No Stop here, unlike the other endings: the service has already ended by itself.
      AnswerServiceWaiters(false);
      return;
  }
}

// Ends the wait first, so neither the poll nor the time-out can answer the same waiters again. The
// list is moved out before the loop, so a waiter that asks for the service again joins a fresh
// list and does not disturb the iteration.
void LocationPm::AnswerServiceWaiters(bool running) {
  CancelServiceWait();
  auto waiters = std::exchange(_serviceWaiters, {});
  for (const auto& waiter : waiters)
    if (waiter) waiter(running);
}

// Leaves the waiters alone, which lets EnableLocationService restart the timers without losing
// anyone. Both members are null afterwards, so calling it twice does no harm.
void LocationPm::CancelServiceWait() {
  if (auto update = std::exchange(_update, nullptr)) update->Dispose();
  if (auto timeOut = std::exchange(_timeOut, nullptr)) timeOut->Dispose();
}

LocationPm::Task LocationPm::LookupAsync(std::shared_ptr<LocationPm> self, LocationCheckData data,
                                         LocationCheckCallback callback) {
  // A copy taken before the first co_await, so the coordinates sent and the ones reported in the
  // result are the same.
  const Sdk::LocationInfo position = LocationService::Current().LastData();
  std::shared_ptr<LocationResponseData> answer;
  try {
    auto request =
        self->KeepOperation(self->_ctx.locationApiClient->GetLocationData(position.latitude, position.longitude));
    answer = co_await request;
    if (!answer) ::Debug::LogError("LocationPm: the \"geocoding/lookup\" answer has no result");
  } catch (...) {
    // The API base has logged the failure.
  }
  if (!answer) {
    // The retry reads the position again.
    self->OfferRetry([data, callback](const std::shared_ptr<LocationPm>& pm) { LookupAsync(pm, data, callback); });
    co_return;
  }
  LocationCheckResultData result = FromAnswer(*answer);
  result.locationInfo = position;
  self->Finish(data, result, callback);
}

// ---- outcomes ---------------------------------------------------------------------------

void LocationPm::OfferRetry(std::function<void(const std::shared_ptr<LocationPm>&)> resume) {
  // With no event to raise, or after disposal, the check ends here without a status and its
  // callback is not called.
  if (IsDisposed() || !_ctx.showNoInternetConnectionScreenEvent) return;
  std::weak_ptr<LocationPm> weak = Self();
  _ctx.showNoInternetConnectionScreenEvent->Notify([weak, resume = std::move(resume)] {
    if (auto self = weak.lock(); self && !self->IsDisposed()) resume(self);
  });
}

// The empty result means the report carries the default method, address and position, even if the
// permission was granted and only the service failed.
void LocationPm::Deny(const LocationCheckData& data, const LocationCheckCallback& callback) {
  if (_ctx.showLocationNotAccessScreenEvent) _ctx.showLocationNotAccessScreenEvent->Notify(data);
  Complete(data, LocationCheckStatus::GEO_ACCESS_DENIED, {}, callback);
}

// Only a blacklisted answer raises a screen; an allowed one just goes on to Complete.
void LocationPm::Finish(const LocationCheckData& data, const LocationCheckResultData& result,
                        const LocationCheckCallback& callback) {
  LocationCheckStatus status = LocationCheckStatus::ALLOWED;
  if (result.isBlacklisted) {
    if (_ctx.showLocationRejectedScreenEvent) _ctx.showLocationRejectedScreenEvent->Notify(data);
    status = LocationCheckStatus::BLOCKED;
  }
  Complete(data, status, result, callback);
}

// The single place where a status leaves the Pm. The report goes out before the callback, so
// whatever the callback starts comes after it. BLOCKED, for example, is reported as "blocked"; the
// timestamp is passed both raw and as a DateTime.
void LocationPm::Complete(const LocationCheckData& data, LocationCheckStatus status,
                          const LocationCheckResultData& result, const LocationCheckCallback& callback) {
  if (_ctx.analytics) {
    const auto& position = result.locationInfo;
    _ctx.analytics->CheckLocation(data.source, LowerCase(ToString(status)), result.method, result.addressCountry,
                                  result.addressRegion, position.latitude, position.longitude, position.timestamp,
                                  FixTime(position.timestamp));
  }
  if (callback) callback(status);
}

}  // namespace Vornek::Quintar::Location
