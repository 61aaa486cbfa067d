// A request to the sound player: the clip, and how to play it. One-shot plays fire and
// forget at `position`; pooled plays (isOneShot false) keep one source per clip, looped
// and at `volume` as first asked. Raised on the session's play-sound event.
//   playSound->Notify(PlaySoundData{sounds.OnButtonClickSound});
#pragma once

#include "app/profile/settings/SoundsContent.h"
#include "engine/geometry/Geometry.h"

namespace Vornek::Quintar::Sounds {

struct PlaySoundData {
  AudioClip sound;
  bool isOneShot = true;
  Engine::Vector3 position{};
  bool isLoop = false;
  float volume = 1;

  friend bool operator==(const PlaySoundData&, const PlaySoundData&) = default;
};

}  // namespace Vornek::Quintar::Sounds
