// Plays the vibration presets any part asks for on `callHaptic` and applies the player's
// haptics switch, stored per player under "HAPTICS_DISABLED". NONE (and any value outside the
// presets) plays the haptics package's no-preset value, which vibrates nothing. Built by the
// gaming state.
//
//   auto haptics = HapticsPm::Create({callHaptic, hapticsDisabled, localStore});
//   callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
#pragma once

#include <memory>

#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Haptics {

class HapticsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<HapticTypes>> callHaptic;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
    // The per-player local store.
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
  };

  static constexpr const char* HAPTICS_DISABLED = "HAPTICS_DISABLED";

  // Throws ArgumentNullException for a missing hapticsDisabled or keyValueStorage.
  static std::shared_ptr<HapticsPm> Create(Ctx ctx);

 private:
  explicit HapticsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void CallHaptic(HapticTypes type) const;

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Haptics
