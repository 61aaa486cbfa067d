/*
 * Tracks whether a clip plays and how far it has got, and reports each play to the runtime's
 * record. Update moves the position on each frame and ends or wraps the clip, but only when its
 * length is known.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/transform/Transform.h"

namespace Engine {

void AudioSource::SetClip(std::string clip, double lengthSeconds) {
  clip_ = std::move(clip);
  clipLength_ = lengthSeconds > 0 ? lengthSeconds : 0;
  time_ = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++playCount_;
  Audio::detail::RecordPlay({clip_, Position(), volume_, loop_});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  // Pausing a stopped source has no effect, so a later Play is not held back.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::string clip, float volumeScale) {
  Audio::detail::RecordPlay({clip, Position(), volume_ * volumeScale, false});
  oneShots_.push_back({std::move(clip), volumeScale});
}

Vector3 AudioSource::Position() const {
  const auto* transform = gameObject().GetComponent<Transform>();
  return transform ? transform->Position() : Vector3{};
}

void AudioSource::Update() {
  if (!IsPlaying() || clipLength_ <= 0) return;
  // The absolute value makes a negative pitch advance the clip as well.
  time_ += Time::UnscaledDeltaTime() * std::abs(pitch_);
  if (time_ < clipLength_) return;
  if (loop_)
    time_ = std::fmod(time_, clipLength_);
  else
    Stop();
}

}  // namespace Engine
