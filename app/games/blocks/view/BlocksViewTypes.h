// The names the Blocks views and rules share: figures and bonuses as the panel holds them
// (shared, compared by identity, as a slot's entry and its view refer to one record), the
// input events of the panel's views, and the Blocks sound set.
#pragma once

#include <memory>

#include "app/games/blocks/core/FigureData.h"
#include "app/games/blocks/core/GameConfig.h"
#include "app/games/host/GameState.h"
#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "engine/Component.h"
#include "engine/geometry/Geometry.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Blocks {

class FigureView;
class BonusView;

using FigureDataPtr = std::shared_ptr<const FigureData>;
using BonusDataPtr = std::shared_ptr<const BonusData>;
using FigureViewHandle = Engine::ComponentHandle<FigureView>;
using BonusViewHandle = Engine::ComponentHandle<BonusView>;

using GameState = Games::Common::GameState;
using HapticTypes = Haptics::HapticTypes;

template <class... T>
using Event = Framework::Rx::ReactiveEvent<T...>;
template <class... T>
using ReadOnlyEvent = Framework::Rx::IReadOnlyReactiveEvent<T...>;
using Trigger = Framework::Rx::ReactiveTrigger;
using ReadOnlyTrigger = Framework::Rx::IReadOnlyReactiveTrigger;
template <class T>
using Property = ::Rx::ReactiveProperty<T>;
template <class T>
using ReadOnlyProperty = ::Rx::IReadOnlyReactiveProperty<T>;

using CallHapticEvent = Event<HapticTypes>;
using PlaySoundEvent = Event<Sounds::PlaySoundData>;
// Press, move and release of a figure: the view and its world position.
using FigureInputEvent = Event<FigureViewHandle, Engine::Vector3>;
// A drop the rules took (true) or refused (false).
using FigurePlacedEvent = Event<FigureViewHandle, bool>;
using BonusInputEvent = Event<BonusViewHandle, Engine::Vector3>;
using BonusPlacedEvent = Event<BonusViewHandle, bool>;

// The Blocks sounds (the app's own set is Quintar::SoundsContent).
struct SoundsContent {
  AudioClip background;
  AudioClip figureSelect;
  AudioClip figureDrop;
  AudioClip lineDestruction;
  AudioClip boosterBomb;
  AudioClip boosterRocket;
  AudioClip boosterWeight;
};

// How every effect sound of the game is played: once, at the origin, volume 1.
inline Sounds::PlaySoundData OneShot(const AudioClip& clip) { return Sounds::PlaySoundData(clip, true, {}, false, 1); }

}  // namespace Vornek::Quintar::Blocks
