// Engine::AudioSource: a sound player's state without sound: the clip (an asset key),
// volume, pitch, loop and mute, and whether it plays. A clip length, when known, makes a
// non-looping clip stop by itself (audio ignores the time scale). One-shots are recorded, and
// every play goes to the runtime's record of plays (engine/audio/Audio.h).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class AudioSource : public Component {
 public:
  struct OneShot {
    std::string clip;
    float volumeScale;
  };

  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip, double lengthSeconds = 0);
  double ClipLength() const { return clipLength_; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }

  void Play();  // from the start
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::string clip, float volumeScale = 1);

  bool IsPlaying() const { return playing_ && !paused_; }
  double Time() const { return time_; }
  int PlayCount() const { return playCount_; }
  const std::vector<OneShot>& OneShots() const { return oneShots_; }

 protected:
  void Update() override;

 private:
  Vector3 Position() const;

  std::string clip_;
  double clipLength_ = 0;  // 0: unknown, plays until stopped
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  int playCount_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
