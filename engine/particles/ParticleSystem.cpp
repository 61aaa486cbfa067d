/*
 * Spawns, ages, moves and drops the particles of one emitter. The frame's update hands its game
 * time to Simulate, which turns the rate into whole particles through Emit and then ages and moves
 * the particles out, new ones included. The random draws share one running state, so the number
 * and order of draws in Spawn decide how an effect looks for a given seed. Changes to the particle
 * list or the settings are marked in VisualState.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/VisualState.h"
#include "engine/transform/Transform.h"

namespace Engine {

void ParticleSystem::Play() {
  if (playing_ && paused_) {
    paused_ = false;
    return;
  }
  // A call while the system already plays adds no second burst and leaves the play count alone.
  if (playing_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  pending_ = 0;
  ++playCount_;
  if (settings_.burst > 0) Emit(settings_.burst);
}

void ParticleSystem::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  // Reset even when no particle is out, since the count also covers particles that have died
  // since.
  emitted_ = 0;
  if (particles_.empty()) return;
  particles_.clear();
  VisualState::MarkChanged();
}

void ParticleSystem::SetSettings(Settings settings) {
  settings.maxParticles = std::max(settings.maxParticles, 0);
  if (settings.speedMax < settings.speedMin) std::swap(settings.speedMin, settings.speedMax);
  settings_ = std::move(settings);
  if (static_cast<int>(particles_.size()) > settings_.maxParticles) particles_.resize(size_t(settings_.maxParticles));
  VisualState::MarkChanged();
}

float ParticleSystem::Next01() {
  // splitmix64: eight bytes of state per system, and the same numbers on every platform.
  uint64_t z = (random_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // The top 24 bits over 2^24: a float holds each such value exactly, so the result cannot round
  // up to 1.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

void ParticleSystem::Spawn(Vector2 origin) {
  const auto& s = settings_;
  Particle p;
  const double degrees = s.direction + (Next01() - 0.5) * s.spread;
  const double angle = degrees * std::numbers::pi / 180;
  const float speed = s.speedMin + (s.speedMax - s.speedMin) * Next01();
  p.velocity = {static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed};
  p.position = origin;
  if (s.emitRadius > 0) {
    // Uniform over the disc: the radius goes with the square root of the draw.
    const double a = Next01() * 2 * std::numbers::pi;
    const float r = s.emitRadius * std::sqrt(Next01());
    p.position += Vector2{static_cast<float>(std::cos(a)) * r, static_cast<float>(std::sin(a)) * r};
  }
  // The floor keeps a large variation from giving a zero or negative lifetime, by which SizeOf and
  // ColorOf divide.
  p.lifetime = std::max(1e-3f, s.lifetime * (1 + s.lifetimeVariation * (2 * Next01() - 1)));
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // Counts what was asked for, not what fits: Emit(10) with room for 4 adds 10 here and spawns 4.
  emitted_ += count;
  const int room = settings_.maxParticles - static_cast<int>(particles_.size());
  const int n = std::min(count, room);
  if (n <= 0) return;
  const Vector2 origin = Transform::Of(gameObject()).Position().xy();
  particles_.reserve(particles_.size() + size_t(n));
  for (int i = 0; i < n; ++i) Spawn(origin);
  VisualState::MarkChanged();
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return settings_.startSize + (settings_.endSize - settings_.startSize) * t;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Color::Lerp(settings_.startColor, settings_.endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::Simulate(double seconds) {
  if (paused_ || seconds <= 0) return;
  if (playing_) {
    time_ += seconds;
    if (settings_.rate > 0) {
      pending_ += settings_.rate * seconds;
      // At rate 10 and steps of 0.25 s, 2.5 emits 2 and carries 0.5; the next step reaches 3.0 and
      // emits 3.
      const int n = static_cast<int>(pending_);
      pending_ -= n;
      Emit(n);
    }
    if (!loop_ && duration_ > 0 && time_ >= duration_) Stop();
  }
  if (particles_.empty()) return;
  const float dt = static_cast<float>(seconds);
  const Vector2 dv = settings_.gravity * dt;
  // Swap-remove: the order of particles is not part of the look that matters.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle takes the dead one's place and i stays put, so the moved one is still
      // handled in this step.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += dv;
    p.position += p.velocity * dt;
    ++i;
  }
  VisualState::MarkChanged();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

}  // namespace Engine
