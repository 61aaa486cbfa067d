/*
 * Passes the checker's results through an event this entity creates, and turns the first one that
 * requires an update into a screen and a notification. `_screen` doubles as the record that this
 * has happened.
 */
#include "app/profile/configuration/MandatoryUpdateEntity.h"

#include <utility>

namespace Vornek::Quintar {

std::shared_ptr<MandatoryUpdateEntity> MandatoryUpdateEntity::Create(Ctx ctx) {
  std::shared_ptr<MandatoryUpdateEntity> entity(new MandatoryUpdateEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

void MandatoryUpdateEntity::Start() {
  mandatoryUpdateChecked = AddUnsafe(std::make_shared<Framework::Rx::ReactiveEvent<VersionCheckData>>());
  // Owned by this entity, so it may bind `this`.
  AddUnsafe(mandatoryUpdateChecked->Subscribe([this](const VersionCheckData& data) { OnVersionChecked(data); }));
  // Created after the subscription above, because the checker may run a check while it starts, on
  // the replayed configuration, and that result must find its listener.
  AddUnsafe(MandatoryUpdateCheckerPm::Create({_ctx.commonConfiguration, _ctx.continuousUpdateCheckAllowed,
                                              _ctx.requestMandatoryUpdateCheck, mandatoryUpdateChecked}));
}

void MandatoryUpdateEntity::OnVersionChecked(const VersionCheckData& data) {
  if (!data.updateRequired || !_ctx.commonConfiguration || !_ctx.commonConfiguration->Value()) return;
  // One screen for the rest of the process: nothing dismisses it.
  if (_screen) return;
  // Fills `_screen` before the notification, so a check started by a listener stops at the test
  // above.
  CreateMandatoryUpdateScreenEntity();
  if (_ctx.onVersionOutdated) _ctx.onVersionOutdated->Notify();
}

void MandatoryUpdateEntity::CreateMandatoryUpdateScreenEntity() {
  _screen = AddUnsafe(UI::MandatoryUpdateScreenEntity::Create(
      {_ctx.mandatoryUpdateScreenView, _ctx.uiRoot, _ctx.androidStoreLink, _ctx.iosStoreLink}));
}

}  // namespace Vornek::Quintar
