/*
 * Mixes clip plays into a mono float stream on SDL's audio thread. Open registers OnPlay with the
 * engine; OnPlay synthesizes a clip at its first play, keeps the samples in clips_ and adds a
 * voice pointing at them, and Mix sums the voices and drops the finished ones. Both threads change
 * voices_, so it is touched under the device's lock, while the synthesis stays outside it and does
 * not hold up the sound.
 */
#include "engine/render/AudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/audio/Synth.h"

namespace Engine::Render {

std::unique_ptr<AudioOutput> AudioOutput::Open() {
  if (!Runtime::Current()) throw std::logic_error("AudioOutput::Open: no engine runtime");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(LogLevel::Warning, std::string("Audio: no sound (") + SDL_GetError() + ")");
    return nullptr;
  }
  std::unique_ptr<AudioOutput> output(new AudioOutput());
  output->voices_.reserve(kMaxVoices);  // the mixing thread never allocates
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::Mix;
  wanted.userdata = output.get();
  SDL_AudioSpec got{};
  // Only the frequency may differ from the request; SDL converts the rest, so Mix can rely on mono
  // floats.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (output->device_ == 0) {
    Log::Write(LogLevel::Warning, std::string("Audio: no sound device (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  output->sampleRate_ = got.freq;
  // Set after sampleRate_, because OnPlay synthesizes clips at that rate.
  Audio::SetPlayOutput([raw = output.get()](const Audio::PlayRecord& play) { raw->OnPlay(play); });
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

AudioOutput::~AudioOutput() {
  if (Runtime::Current()) Audio::SetPlayOutput(nullptr);
  SDL_CloseAudioDevice(device_);  // the mixing thread is gone after this
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t AudioOutput::VoicesPlaying() const {
  SDL_LockAudioDevice(device_);
  const size_t count = voices_.size();
  SDL_UnlockAudioDevice(device_);
  return count;
}

void AudioOutput::OnPlay(const Audio::PlayRecord& play) {
  const float gain = play.volume * play.listenerVolume;
  // Written as a negated comparison so that a NaN gain is turned away too.
  if (play.loop || !(gain > 0) || play.clip.empty()) return;
  auto& samples = clips_[play.clip];
  // A clip's samples are never replaced once made, so the pointers held by voices stay valid while
  // the map grows.
  if (!samples) samples = std::make_unique<const std::vector<float>>(Audio::Synthesize(play.clip, sampleRate_));
  SDL_LockAudioDevice(device_);
  if (voices_.size() < kMaxVoices) voices_.push_back({samples.get(), 0, gain});  // a full mix drops the newest
  SDL_UnlockAudioDevice(device_);
}

// SDL's audio thread, with the device locked.
void AudioOutput::Mix(void* user, uint8_t* stream, int bytes) {
  auto* self = static_cast<AudioOutput*>(user);
  auto* out = reinterpret_cast<float*>(stream);
  const size_t count = static_cast<size_t>(bytes) / sizeof(float);
  std::fill(out, out + count, 0.0f);
  for (auto& voice : self->voices_) {
    // A voice with 300 samples left adds 300 to a 1024-sample buffer; the rest keeps its silence
    // or the other voices.
    const size_t take = std::min(count, voice.samples->size() - voice.position);
    for (size_t i = 0; i < take; ++i) out[i] += voice.gain * (*voice.samples)[voice.position + i];
    voice.position += take;
  }
  std::erase_if(self->voices_, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
  // Clamped after the sum: two voices at 0.7 make 1.4, which goes out as 1.
  for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine::Render
