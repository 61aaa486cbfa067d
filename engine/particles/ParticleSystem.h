// Engine::ParticleSystem: an effect in the game world. It emits particles at its object's
// world position (a burst at each Play, a rate while it plays, or Emit(n) at any time),
// moves them on game time with their start velocity and gravity, grows or shrinks them and
// fades their colour from start to end over their lifetime; the main camera draws them as
// sprites (Engine::CollectWorldView). Particles live in world space: moving the object later
// does not carry the ones already out. A system with a duration that does not loop stops
// emitting by itself once that much game time has passed; its particles live on.
//
// Draws come from the system's own generator, seeded with `randomSeed` when the system is
// made or reseeded, so an effect looks the same in every run (tests, screenshots).
//
//   auto* fx = object.AddComponent<Engine::ParticleSystem>();
//   fx->SetSettings({.burst = 24, .lifetime = 0.5f, .speedMin = 2, .speedMax = 4, .gravity = {0, -6}});
//   fx->SetLoop(false);
//   fx->Play();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class ParticleSystem : public Component {
 public:
  struct Settings {
    int burst = 0;                           // particles at each Play of a stopped system
    float rate = 0;                          // particles per second of game time while playing
    float lifetime = 0.5f;                   // seconds
    float lifetimeVariation = 0;             // each particle's lifetime is lifetime * (1 ± this)
    float speedMin = 1, speedMax = 2;        // world units per second
    float direction = 90;                    // degrees, 0 along +x, anticlockwise
    float spread = 360;                      // degrees, centred on direction
    float emitRadius = 0;                    // particles start anywhere in this circle
    Vector2 gravity{};                       // world units per second squared
    float startSize = 0.2f, endSize = 0.2f;  // world units
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};  // alpha 0: the particles fade out
    std::string sprite{};        // empty: a plain square
    int sortingLayer = 0;
    int sortingOrder = 0;
    int maxParticles = 256;  // emitting more drops the extra ones
  };

  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
  };

  static constexpr uint64_t DEFAULT_SEED = 0x5eed;

  void Play();   // restarts a stopped system (with its burst), resumes a paused one
  void Stop();   // stops emitting; the particles out live on
  void Pause();  // freezes emission and particles
  void Clear();  // removes every particle
  void Emit(int count);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int PlayCount() const { return playCount_; }
  int EmittedCount() const { return emitted_; }
  double Time() const { return time_; }

  double Duration() const { return duration_; }
  void SetDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  const Settings& GetSettings() const { return settings_; }
  void SetSettings(Settings settings);
  void SetRandomSeed(uint64_t seed) { random_ = seed; }

  const std::vector<Particle>& Particles() const { return particles_; }
  // A particle's look at its age: size in world units and colour.
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  // Advances emission and particles by `seconds` (the frame's update calls it with the
  // frame's game time).
  void Simulate(double seconds);

 protected:
  void Update() override;

 private:
  float Next01();  // uniform in [0, 1)
  void Spawn(Vector2 origin);

  Settings settings_;
  std::vector<Particle> particles_;
  uint64_t random_ = DEFAULT_SEED;
  double pending_ = 0;  // the rate's fraction of a particle carried to the next frame
  bool playing_ = false;
  bool paused_ = false;
  bool loop_ = true;
  double duration_ = 0;  // 0: until stopped
  double time_ = 0;
  int playCount_ = 0;
  int emitted_ = 0;
};

}  // namespace Engine
