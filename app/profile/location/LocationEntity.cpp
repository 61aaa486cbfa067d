/*
 * Wires one player's location check together: it creates a flag, three screen events and a close
 * trigger, then hands the same shared objects to the optional screens container and to LocationPm.
 * The Pm raises screen events that the screens can listen to, so neither has to know the other.
 * Creation order in Start matters, because each step uses what the earlier ones made.
 */
#include "app/profile/location/LocationEntity.h"

#include <utility>

#include "engine/Preferences.h"
#include "rx/Operators.h"

namespace Vornek::Quintar::Location {

namespace Preferences = Engine::Preferences;

// The constructor is private, so std::make_shared cannot reach it; Start runs once the shared_ptr
// owns the object.
std::shared_ptr<LocationEntity> LocationEntity::Create(Ctx ctx) {
  std::shared_ptr<LocationEntity> entity(new LocationEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

LocationEntity::LocationEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

void LocationEntity::Start() {
  // Only the key's presence counts here, not its number. LocationPm::Start later overwrites this
  // value with the per-user flag.
  _locationAccessRequestedFirst = AddUnsafe(
      std::make_shared<::Rx::ReactiveProperty<bool>>(Preferences::HasKey(FIRST_TIME_LOCATION_ACCESS_REQUESTED)));
  // Subscribed before the Pm exists, so a true that the Pm sets from the user's store also reaches
  // the device key. With the key absent, the first true writes 1; later ones return early.
  AddUnsafe(_locationAccessRequestedFirst->Skip(1)->Subscribe([](const bool& asked) {
    if (!asked || Preferences::HasKey(FIRST_TIME_LOCATION_ACCESS_REQUESTED)) return;
    Preferences::SetInt(FIRST_TIME_LOCATION_ACCESS_REQUESTED, 1);
    Preferences::Save();
  }));

  _showLocationRequestScreenEvent = AddUnsafe(std::make_shared<LocationPm::RetryEvent>());
  _showLocationNotAccessScreenEvent = AddUnsafe(std::make_shared<LocationPm::ScreenEvent>());
  _showLocationRejectedScreenEvent = AddUnsafe(std::make_shared<LocationPm::ScreenEvent>());
  _closeScreenTrigger = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  // Without a factory _screens stays null, and the Pm below still gets the same events.
  if (_ctx.createLocationCheckScreens)
    _screens = AddUnsafe(_ctx.createLocationCheckScreens({
        .viewAsset = _ctx.viewAsset,
        .uiRoot = _ctx.uiRoot,
        .locationAccessRequestedFirst = _locationAccessRequestedFirst,
        .showLocationRequestScreenEvent = _showLocationRequestScreenEvent,
        .showLocationNotAccessScreenEvent = _showLocationNotAccessScreenEvent,
        .showLocationRejectedScreenEvent = _showLocationRejectedScreenEvent,
        .closeScreen = _closeScreenTrigger,
    }));

  _pm = AddUnsafe(LocationPm::Create({
      .locationApiClient = std::make_shared<LocationApiClient>(_ctx.locationApiHost, _ctx.authData),
      .checkLocationWithCallbackEvent = _ctx.checkLocationWithCallbackEvent,
      .locationAccessRequestedFirst = _locationAccessRequestedFirst,
      .showLocationRequestScreenEvent = _showLocationRequestScreenEvent,
      .showLocationNotAccessScreenEvent = _showLocationNotAccessScreenEvent,
      .showLocationRejectedScreenEvent = _showLocationRejectedScreenEvent,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .closeLocationScreens = _closeScreenTrigger,
      .keyValueStorage = _ctx.keyValueStorage,
      .analytics = _ctx.analytics,
  }));
}

}  // namespace Vornek::Quintar::Location
