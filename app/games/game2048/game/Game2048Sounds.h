// The 2048 sound set and how each effect plays: once, at the origin, volume 1.
#pragma once

#include <vector>

#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"

namespace Vornek::Quintar::Game2048 {

struct SoundsContent {
  std::vector<AudioClip> slideNumbersSounds;
  std::vector<AudioClip> mergeNumberSounds;
  std::vector<AudioClip> newBoosterLevelSounds;
  AudioClip newMaxNumberSound;
};

inline Sounds::PlaySoundData OneShot(const AudioClip& clip) { return Sounds::PlaySoundData(clip, true, {}, false, 1); }

}  // namespace Vornek::Quintar::Game2048
