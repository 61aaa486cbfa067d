// The location message screens, built once by the location part under the UI root: the
// request (before the device permission is asked; closing it runs the action it came
// with), not allowed (the variant with a settings button once the player has been asked and
// the check is soft) and rejected (the backend refuses the place). At most one is open; a
// new one replaces it. A hard check's screen has no buttons: only `closeScreen` takes it
// away.
#pragma once

#include <functional>
#include <memory>

#include "app/profile/location/LocationCheckData.h"
#include "app/ui/location/LocationCheckScreensView.h"
#include "app/ui/location/LocationScreenEntity.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class LocationCheckScreensEntity : public Framework::BaseDisposable {
 public:
  using ScreenEvent = Framework::Rx::IReadOnlyReactiveEvent<Location::LocationCheckData>;

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> locationAccessRequestedFirst;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::function<void()>>> showLocationRequestScreenEvent;
    std::shared_ptr<ScreenEvent> showLocationNotAccessScreenEvent;
    std::shared_ptr<ScreenEvent> showLocationRejectedScreenEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> closeScreen;
  };

  static constexpr const char* SUPPORT_MAIL_URL = "mailto:support@quintar.example";

  static std::shared_ptr<LocationCheckScreensEntity> Create(Ctx ctx);
  LocationCheckScreensView* View() const { return view.Get(); }
  // The open message screen, or null.
  const std::shared_ptr<LocationScreenEntity>& ActiveSubscreen() const { return activeSubscreen; }

 protected:
  void OnDispose() override;

 private:
  explicit LocationCheckScreensEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Subscribe();
  void ShowRequest(const std::function<void()>& onClosed);
  void ShowNotAllowed(const Location::LocationCheckData& data);
  void ShowRejected(const Location::LocationCheckData& data);
  void Show(const Framework::ViewTemplate& screen, bool buttonsEnabled, std::function<void()> onClosed);
  void CloseScreen();
  void ShowSupportLink();

  Ctx _ctx;
  Engine::ComponentHandle<LocationCheckScreensView> view;
  std::shared_ptr<LocationScreenEntity> activeSubscreen;
};

}  // namespace Vornek::Quintar::UI
