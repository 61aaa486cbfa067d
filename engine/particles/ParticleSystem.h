// Engine::ParticleSystem: an effect's play state, without particles to draw. A system with
// a duration that does not loop stops by itself once that much game time has passed.
#pragma once

#include "engine/Component.h"

namespace Engine {

class ParticleSystem : public Component {
 public:
  void Play();  // restarts a stopped system, resumes a paused one
  void Stop();
  void Pause();
  void Clear() { emitted_ = 0; }
  void Emit(int count) { emitted_ += count > 0 ? count : 0; }

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_; }
  int PlayCount() const { return playCount_; }
  int EmittedCount() const { return emitted_; }
  double Time() const { return time_; }

  double Duration() const { return duration_; }
  void SetDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

 protected:
  void Update() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  bool loop_ = true;
  double duration_ = 0;  // 0: until stopped
  double time_ = 0;
  int playCount_ = 0;
  int emitted_ = 0;
};

}  // namespace Engine
