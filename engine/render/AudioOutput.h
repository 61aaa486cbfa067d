// Engine::Render::AudioOutput: makes the engine's plays heard on SDL's sound device. Each
// play of the runtime (Engine::Audio's play output) is mixed in with the clip's made-up
// samples (Engine::Audio::Synthesize) at the source's volume times the listener's, so a muted
// listener (the player's sound switch) is silent. Looping sources are not heard: nothing
// tells the output when they stop. A module of the renderer's library; a run without it
// opens no sound device.
//
//   auto audio = Engine::Render::AudioOutput::Open();   // null when there is no device
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

namespace Engine::Render {

class AudioOutput {
 public:
  // Needs a current runtime. Null, with one logged line, when no sound device opens.
  static std::unique_ptr<AudioOutput> Open();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  int SampleRate() const { return sampleRate_; }
  size_t VoicesPlaying() const;

 private:
  struct Voice {
    const std::vector<float>* samples;  // owned by clips_, which outlives the device
    size_t position;
    float gain;
  };
  static constexpr size_t kMaxVoices = 16;

  AudioOutput() = default;
  void OnPlay(const Audio::PlayRecord& play);
  static void Mix(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  int sampleRate_ = 0;
  std::unordered_map<std::string, std::unique_ptr<const std::vector<float>>> clips_;  // main thread
  std::vector<Voice> voices_;  // under the device's lock
};

}  // namespace Engine::Render
