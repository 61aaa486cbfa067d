// The version gate: owns the checker and, when a check finds the app too old, shows the
// blocking update screen on the undestructable UI root and raises `onVersionOutdated`, which
// ends every state of the app. The screen is never dismissed, so later checks that also find
// an update required show no further screen and raise nothing more.
//
//   auto gate = MandatoryUpdateEntity::Create({views.mandatoryUpdateScreenView, undestructableUiRoot,
//       commonConfiguration, requestMandatoryUpdateCheck, continuousUpdateCheckAllowed,
//       onVersionOutdated, settings.googlePlayLink, settings.appStoreLink});
//   requestMandatoryUpdateCheck->Notify([](bool required) { ... });   // start-up check
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/profile/configuration/MandatoryUpdateCheckerPm.h"
#include "app/ui/hub/MandatoryUpdateScreenEntity.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class MandatoryUpdateEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate mandatoryUpdateScreenView;
    Engine::GameObjectHandle uiRoot;  // the undestructable UI root
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<MandatoryUpdateCheckerPm::RequestEvent> requestMandatoryUpdateCheck;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> continuousUpdateCheckAllowed;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onVersionOutdated;
    std::string androidStoreLink;
    std::string iosStoreLink;
  };

  static std::shared_ptr<MandatoryUpdateEntity> Create(Ctx ctx);

  // Null until an update is found required.
  std::shared_ptr<UI::MandatoryUpdateScreenEntity> Screen() const { return _screen; }

 private:
  explicit MandatoryUpdateEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnVersionChecked(const VersionCheckData& data);
  void CreateMandatoryUpdateScreenEntity();

  Ctx _ctx;
  std::shared_ptr<Framework::Rx::ReactiveEvent<VersionCheckData>> mandatoryUpdateChecked;
  std::shared_ptr<UI::MandatoryUpdateScreenEntity> _screen;
};

}  // namespace Vornek::Quintar
