#include "engine/particles/ParticleSystem.h"

#include "engine/Time.h"

namespace Engine {

void ParticleSystem::Play() {
  if (playing_ && paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++playCount_;
}

void ParticleSystem::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  time_ += Time::DeltaTime();
  if (!loop_ && duration_ > 0 && time_ >= duration_) Stop();
}

}  // namespace Engine
