// The location check of the signed-in player: owns the members the location screens share
// with LocationPm (whether the player was ever asked for location access, the screen events,
// the close trigger), the geolocation client and the Pm itself. Built by the gaming state,
// which raises the check through `checkLocationWithCallbackEvent`. The device-wide flag
// "FIRST_TIME_LOCATION_ACCESS_REQUESTED" (an engine preference, 1) is set the first time the
// player is asked.
//
//   auto location = LocationEntity::Create({.locationApiHost = hosts.GeolocationApiHost(), ...});
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/location/LocationPm.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/http/AuthenticationData.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Location {

class LocationEntity : public Framework::BaseDisposable {
 public:
  // What the location screens container is built with: this entity's members it shares.
  struct ScreensCtx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> locationAccessRequestedFirst;
    std::shared_ptr<LocationPm::RetryEvent> showLocationRequestScreenEvent;
    std::shared_ptr<LocationPm::ScreenEvent> showLocationNotAccessScreenEvent;
    std::shared_ptr<LocationPm::ScreenEvent> showLocationRejectedScreenEvent;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> closeScreen;
  };
  using ScreensFactory = std::function<std::shared_ptr<Framework::BaseDisposable>(const ScreensCtx&)>;

  struct Ctx {
    // The location screens' template and parent (ContentStorage's locationCheckView).
    Framework::ViewTemplate viewAsset{};
    Engine::GameObjectHandle uiRoot{};
    std::string locationApiHost;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<LocationCheckData, LocationCheckCallback>>
        checkLocationWithCallbackEvent;
    std::shared_ptr<LocationPm::RetryEvent> showNoInternetConnectionScreenEvent;
    // The per-user local store.
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    // Builds the location screens container (the screens live above this layer); none: no screens.
    ScreensFactory createLocationCheckScreens;
  };

  // Device-wide engine preference, 1 once the player has been asked on this device.
  static constexpr const char* FIRST_TIME_LOCATION_ACCESS_REQUESTED = "FIRST_TIME_LOCATION_ACCESS_REQUESTED";

  static std::shared_ptr<LocationEntity> Create(Ctx ctx);

 private:
  explicit LocationEntity(Ctx ctx);
  void Start();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> _locationAccessRequestedFirst;
  std::shared_ptr<LocationPm::RetryEvent> _showLocationRequestScreenEvent;
  std::shared_ptr<LocationPm::ScreenEvent> _showLocationNotAccessScreenEvent;
  std::shared_ptr<LocationPm::ScreenEvent> _showLocationRejectedScreenEvent;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> _closeScreenTrigger;
  std::shared_ptr<Framework::BaseDisposable> _screens;
  std::shared_ptr<LocationPm> _pm;
};

}  // namespace Vornek::Quintar::Location
