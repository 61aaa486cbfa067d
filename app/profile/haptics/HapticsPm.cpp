/*
 * Restores the player's haptics switch from the store, saves it on each change and plays requested
 * presets while it is off. Start must finish loading before it subscribes, since the subscription
 * writes whatever the property holds.
 */
#include "app/profile/haptics/HapticsPm.h"

#include <cstdint>
#include <utility>

#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "framework/core/Exceptions.h"
#include "sdk/haptics/Haptics.h"

namespace Vornek::Quintar::Haptics {

std::shared_ptr<HapticsPm> HapticsPm::Create(Ctx ctx) {
  if (!ctx.hapticsDisabled) throw Framework::ArgumentNullException("hapticsDisabled");
  if (!ctx.keyValueStorage) throw Framework::ArgumentNullException("keyValueStorage");
  std::shared_ptr<HapticsPm> pm(new HapticsPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void HapticsPm::Start() {
  // Runs before the load, so that a value it brings into the store is the one read.
  PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(HAPTICS_DISABLED, *_ctx.keyValueStorage);
  _ctx.hapticsDisabled->SetValue(_ctx.keyValueStorage->Load<bool>(HAPTICS_DISABLED, false));
  AddUnsafe(_ctx.hapticsDisabled->Subscribe(
      [this](const bool& disabled) { _ctx.keyValueStorage->Save(HAPTICS_DISABLED, disabled); }));
  // The event is optional: without it the switch is still loaded and saved.
  if (_ctx.callHaptic) AddUnsafe(_ctx.callHaptic->Subscribe([this](const HapticTypes& type) { CallHaptic(type); }));
}

void HapticsPm::CallHaptic(HapticTypes type) const {
  if (_ctx.hapticsDisabled->Value()) return;
  const auto value = static_cast<int32_t>(type);
  // Presets are the values below NONE, so 8 is cast as it stands, while 9 or -1 becomes None.
  const bool preset = value >= 0 && value < static_cast<int32_t>(HapticTypes::NONE);
  Sdk::Haptics::Current().PlayPreset(preset ? static_cast<Sdk::HapticPreset>(value) : Sdk::HapticPreset::None);
}

}  // namespace Vornek::Quintar::Haptics
