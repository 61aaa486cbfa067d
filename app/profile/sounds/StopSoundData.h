// A request to stop a clip's pooled source (one-shot plays cannot be stopped). Raised on
// the session's stop-sound event.
#pragma once

#include "app/profile/settings/SoundsContent.h"

namespace Vornek::Quintar::Sounds {

struct StopSoundData {
  AudioClip sound;
  bool isOneShot = false;

  friend bool operator==(const StopSoundData&, const StopSoundData&) = default;
};

}  // namespace Vornek::Quintar::Sounds
