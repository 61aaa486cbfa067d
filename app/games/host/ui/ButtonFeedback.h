// What every in-game button does before its action: the LIGHT_IMPACT haptic and the click
// sound, once (one-shot, volume 1), both through the host's request events.
#pragma once

#include <memory>

#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "framework/core/ReactiveEvent.h"

namespace Vornek::Quintar::Games::UI {

using CallHapticEvent = Framework::Rx::ReactiveEvent<Haptics::HapticTypes>;
using PlaySoundEvent = Framework::Rx::ReactiveEvent<Sounds::PlaySoundData>;

inline void GiveButtonFeedback(const SoundsContent& sounds, const std::shared_ptr<CallHapticEvent>& callHaptic,
                               const std::shared_ptr<PlaySoundEvent>& playSound) {
  if (callHaptic) callHaptic->Notify(Haptics::HapticTypes::LIGHT_IMPACT);
  if (playSound) playSound->Notify(Sounds::PlaySoundData{sounds.OnButtonClickSound});
}

}  // namespace Vornek::Quintar::Games::UI
