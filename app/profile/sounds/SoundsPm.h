// Plays the sounds any part asks for on `playSound` and applies the player's sound switch.
// One-shot plays fire and forget at their position; pooled plays keep one audio source per
// clip under "tmp_AudioSourcesRoot" (a second play while it still plays is dropped, a play
// after it ended restarts it at the new position, with its first loop and volume). The switch
// is stored per player under "SOUNDS_DISABLED" and mutes through the listener's volume, so a
// sound already playing goes quiet at once. Disposal stops and destroys the pooled sources and
// the root. Built by the gaming state.
//
//   auto sounds = SoundsPm::Create({soundsDisabled, playSound, stopSound, stopAllSounds, localStore});
//   playSound->Notify(PlaySoundData{content.OnButtonClickSound});
#pragma once

#include <memory>
#include <string>

#include "app/profile/sounds/PlaySoundData.h"
#include "app/profile/sounds/StopSoundData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Sounds {

class SoundsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<PlaySoundData>> playSound;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<StopSoundData>> stopSound;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> stopAllSounds;
    // The per-player local store.
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
  };

  static constexpr const char* SOUNDS_DISABLED = "SOUNDS_DISABLED";
  static constexpr const char* AUDIO_SOURCES_ROOT = "tmp_AudioSourcesRoot";

  // Throws ArgumentNullException for a missing soundsDisabled or keyValueStorage.
  static std::shared_ptr<SoundsPm> Create(Ctx ctx);

  Engine::GameObjectHandle AudioSourcesRoot() const { return _audioSourcesRoot; }
  // The pooled source of the clip, null when there is none.
  Engine::AudioSource* PooledSource(const std::string& clipName) const;

 protected:
  void OnDispose() override;

 private:
  explicit SoundsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnSoundsDisabledChanged(bool disabled);
  void PlaySound(const PlaySoundData& data);
  void StopSound(const StopSoundData& data);
  void StopAllSounds();

  Ctx _ctx;
  // Clip name -> its pooled source.
  ::Rx::OrderedDictionary<std::string, Engine::ComponentHandle<Engine::AudioSource>> _audioSources;
  Engine::GameObjectHandle _audioSourcesRoot;
};

}  // namespace Vornek::Quintar::Sounds
