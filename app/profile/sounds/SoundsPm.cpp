/*
 * Applies the sound switch and runs a pool of audio sources. Create checks the context, then Start
 * loads the stored switch and subscribes to the play, stop and stop-all events, which from then on
 * drive PlaySound, StopSound and StopAllSounds. The pool, keyed by clip name, is shared by these
 * three, and disposal empties it before the root object goes.
 */
#include "app/profile/sounds/SoundsPm.h"

#include <utility>

#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "engine/audio/Audio.h"
#include "engine/transform/Transform.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Sounds {

std::shared_ptr<SoundsPm> SoundsPm::Create(Ctx ctx) {
  // Only these two are required; a null play, stop or stop-all event just leaves that subscription
  // out.
  if (!ctx.soundsDisabled) throw Framework::ArgumentNullException("soundsDisabled");
  if (!ctx.keyValueStorage) throw Framework::ArgumentNullException("keyValueStorage");
  std::shared_ptr<SoundsPm> pm(new SoundsPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void SoundsPm::Start() {
  _audioSourcesRoot = Engine::GameObject::Create(AUDIO_SOURCES_ROOT);
  // Must come before the Load below, which reads the store this transfer works on.
  PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(SOUNDS_DISABLED, *_ctx.keyValueStorage);
  _ctx.soundsDisabled->SetValue(_ctx.keyValueStorage->Load<bool>(SOUNDS_DISABLED, false));
  // Subscribed after the stored value is set: the subscription replays the current value and the
  // handler saves it, so the other order would overwrite the player's choice with the property's
  // earlier value.
  AddUnsafe(_ctx.soundsDisabled->Subscribe([this](const bool& disabled) { OnSoundsDisabledChanged(disabled); }));
  if (_ctx.playSound) AddUnsafe(_ctx.playSound->Subscribe([this](const PlaySoundData& data) { PlaySound(data); }));
  if (_ctx.stopSound) AddUnsafe(_ctx.stopSound->Subscribe([this](const StopSoundData& data) { StopSound(data); }));
  if (_ctx.stopAllSounds) AddUnsafe(_ctx.stopAllSounds->Subscribe([this] { StopAllSounds(); }));
}

void SoundsPm::OnDispose() {
  StopAllSounds();
  // The root goes with its owner: each sign-in builds a new one.
  Engine::Destroy(_audioSourcesRoot);
}

void SoundsPm::OnSoundsDisabledChanged(bool disabled) {
  _ctx.keyValueStorage->Save(SOUNDS_DISABLED, disabled);
  Engine::Audio::SetListenerVolume(disabled ? 0.0f : 1.0f);
}

Engine::AudioSource* SoundsPm::PooledSource(const std::string& clipName) const {
  const auto* handle = _audioSources.Find(clipName);
  Engine::AudioSource* source = handle ? handle->Get() : nullptr;
  // A handle can outlast its source, so a destroyed one counts as none, and PlaySound then builds
  // a new source under the same name.
  return source && !source->IsDestroyed() ? source : nullptr;
}

void SoundsPm::PlaySound(const PlaySoundData& data) {
  if (data.isOneShot) {
    Engine::Audio::PlayClipAtPoint(data.sound.name, data.sound.lengthSeconds, data.position);
    return;
  }
  if (auto* source = PooledSource(data.sound.name)) {
    if (source->IsPlaying()) return;
    Engine::Transform::Of(source->gameObject()).SetPosition(data.position);
    source->Play();
    return;
  }
  Engine::GameObject* object = Engine::GameObject::Create("tmp_" + data.sound.name, _audioSourcesRoot.Get()).Get();
  if (!object) return;
  Engine::Transform::Of(*object).SetPosition(data.position);
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->SetClip(data.sound.name, data.sound.lengthSeconds);
  source->SetLoop(data.isLoop);
  source->SetVolume(data.volume);
  source->Play();
  _audioSources.Set(data.sound.name, source);
}

void SoundsPm::StopSound(const StopSoundData& data) {
  // Looks up the handle itself instead of using PooledSource, so that the entry is removed even
  // when its source is already gone.
  const auto* handle = _audioSources.Find(data.sound.name);
  if (!handle) return;
  if (auto* source = handle->Get()) {
    source->Stop();
    Engine::Destroy(&source->gameObject());
  }
  _audioSources.Remove(data.sound.name);
}

void SoundsPm::StopAllSounds() {
  for (const auto& [name, handle] : _audioSources) {
    if (auto* source = handle.Get()) {
      source->Stop();
      Engine::Destroy(&source->gameObject());
    }
  }
  // Cleared only after the loop, as removing entries during it would disturb the iteration.
  _audioSources.Clear();
}

}  // namespace Vornek::Quintar::Sounds
