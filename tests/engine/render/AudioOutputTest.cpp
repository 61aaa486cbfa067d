// Plays heard through SDL's sound device (its "dummy" driver here: it runs the mixing thread
// at the device's pace without a sound card): a play becomes a voice that ends with its
// samples, a muted listener and a looping source add none, and the output lets go of the
// runtime's plays when it closes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/AudioOutput.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;

class AudioOutputTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    output = Render::AudioOutput::Open();
    if (!output) GTEST_SKIP() << "SDL has no dummy sound driver here";
  }
  void TearDown() override {
    output.reset();
    unsetenv("SDL_AUDIODRIVER");
    EngineFixture::TearDown();
  }

  AudioSource* Speaker() { return GameObject::Create("Speaker").Get()->AddComponent<AudioSource>(); }

  std::unique_ptr<Render::AudioOutput> output;
};

TEST_F(AudioOutputTest, APlayIsMixedUntilItsSamplesEnd) {
  Speaker()->PlayOneShot("button_click");
  EXPECT_EQ(output->VoicesPlaying(), 1u);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (output->VoicesPlaying() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(output->VoicesPlaying(), 0u);
}

TEST_F(AudioOutputTest, AMutedListenerAndALoopingSourceAreNotHeard) {
  Audio::SetListenerVolume(0);
  Speaker()->PlayOneShot("button_click");
  Audio::SetListenerVolume(1);
  auto* loop = Speaker();
  loop->SetClip("music");
  loop->SetLoop(true);
  loop->Play();
  EXPECT_EQ(output->VoicesPlaying(), 0u);
  EXPECT_EQ(Audio::RecentPlays().size(), 2u);  // still recorded
}

TEST_F(AudioOutputTest, AClosedOutputHearsNothingMore) {
  output.reset();
  Speaker()->PlayOneShot("button_click");  // would reach a destroyed output
  EXPECT_EQ(Audio::RecentPlays().size(), 1u);
}

}  // namespace
