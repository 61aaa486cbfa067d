// The names the Match3 Pms and views share: the reactive members of the rules' context and
// the Match3 sound set.
#pragma once

#include <cstdint>

#include "app/games/match3/core/Match3Types.h"
#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Match3 {

template <class... T>
using Event = Framework::Rx::ReactiveEvent<T...>;
using Trigger = Framework::Rx::ReactiveTrigger;
template <class T>
using Property = ::Rx::ReactiveProperty<T>;
using HapticTypes = Haptics::HapticTypes;

using PositionEvent = Event<Position>;                          // a click
using DragEvent = Event<Position, Position>;                    // a cell and a unit direction
using CellEvent = Event<Position, int32_t>;                     // a cell and its value
using PairEvent = Event<Position, int32_t, Position, int32_t>;  // two cells and their values
using ScoreEvent = Event<Position, int32_t>;                    // where, how many points
using HintEvent = Event<Position, Position>;

struct SoundsContent {
  std::vector<AudioClip> mergeSounds;
  AudioClip noMergeSound;
  AudioClip mergeSpawnSpecial;
  AudioClip mergeTerrifics;
  AudioClip rocketSound;
  AudioClip bombSound;
};

inline Sounds::PlaySoundData OneShot(const AudioClip& clip) { return Sounds::PlaySoundData(clip, true, {}, false, 1); }

}  // namespace Vornek::Quintar::Match3
