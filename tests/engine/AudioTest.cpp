// The listener's volume and the record of plays (per runtime), and fire-and-forget plays that
// remove their object when the clip is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/transform/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;

class AudioTest : public EngineFixture {};

TEST_F(AudioTest, ListenerVolumeIsClampedAndStartsAtFullInEachRuntime) {
  EXPECT_EQ(Audio::ListenerVolume(), 1.0f);
  // Out-of-range values are pulled to the nearest limit and not rejected: -2 becomes 0.
  Audio::SetListenerVolume(-2);
  EXPECT_EQ(Audio::ListenerVolume(), 0.0f);
  Audio::SetListenerVolume(0.25f);
  EXPECT_EQ(Audio::ListenerVolume(), 0.25f);
  GameObject::Create("Speaker").Get()->AddComponent<AudioSource>()->PlayOneShot("coin");
  ASSERT_EQ(Audio::RecentPlays().size(), 1u);

  // The quarter volume and the recorded play are left behind on purpose. After the shutdown both
  // read as defaults even with no runtime present, and the next runtime must not inherit them
  // either.
  ShutDown();
  EXPECT_EQ(Audio::ListenerVolume(), 1.0f);
  EXPECT_TRUE(Audio::RecentPlays().empty());
  RuntimeOptions options;
  options.persistentDataPath = dataPath();
  Runtime next(options);
  EXPECT_EQ(Audio::ListenerVolume(), 1.0f);
  EXPECT_TRUE(Audio::RecentPlays().empty());
}

TEST_F(AudioTest, PlaysAreRecordedWithWhereTheyPlayedAndTheListenerVolume) {
  auto* object = GameObject::Create("Speaker").Get();
  Transform::Of(*object).SetPosition({3, 4, 0});
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip("theme", 2);
  source->SetVolume(0.5f);
  source->SetLoop(true);
  source->Play();
  // Changed between the two plays, so each record shows the listener volume at its own moment: 1
  // for the theme, 0 for the coin. A muted listener does not keep a play from being recorded.
  Audio::SetListenerVolume(0);
  source->PlayOneShot("coin", 0.5f);

  auto plays = Audio::RecentPlays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0], (Audio::PlayRecord{"theme", {3, 4, 0}, 0.5f, true, 1.0f}));
  // The one-shot's volume is multiplied with the source's, 0.5 x 0.5 = 0.25, and it does not loop
  // although the source is set to.
  EXPECT_EQ(plays[1], (Audio::PlayRecord{"coin", {3, 4, 0}, 0.25f, false, 0.0f}));
}

TEST_F(AudioTest, TheRecordKeepsTheNewestPlays) {
  auto* source = GameObject::Create("Speaker").Get()->AddComponent<AudioSource>();
  // Five plays more than the record holds, so tick0 to tick4 drop out and tick5 becomes the
  // oldest.
  for (size_t i = 0; i < Audio::kMaxRecentPlays + 5; ++i) source->PlayOneShot("tick" + std::to_string(i));
  auto plays = Audio::RecentPlays();
  ASSERT_EQ(plays.size(), Audio::kMaxRecentPlays);
  EXPECT_EQ(plays.front().clip, "tick5");
  Audio::ClearRecentPlays();
  EXPECT_TRUE(Audio::RecentPlays().empty());
}

TEST_F(AudioTest, APlayAtAPointHasItsOwnObjectUntilTheClipEnds) {
  // The caller states the length, 1.6 seconds here, and that decides how long the object lives.
  GameObjectHandle shot = Audio::PlayClipAtPoint("game_over", 1.6, {1, 2, 3}, 0.8f);
  ASSERT_TRUE(shot);
  auto* source = shot->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Transform::Of(*shot.Get()).Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(Audio::RecentPlays().back(), (Audio::PlayRecord{"game_over", {1, 2, 3}, 0.8f, false, 1.0f}));

  // Real time: a paused game does not hold the object back.
  Time::SetTimeScale(0);
  // With the time scale at zero, 1.5 seconds are still short of the clip's end and 1.7 are past
  // it. The handle turns false once its object is gone.
  StepSeconds(1.5);
  EXPECT_TRUE(shot);
  StepSeconds(0.2);
  EXPECT_FALSE(shot);

  // With a length of zero there is nothing to wait for, and the object is gone within two frames.
  GameObjectHandle unknownLength = Audio::PlayClipAtPoint("blip", 0, {});
  Step(2);
  EXPECT_FALSE(unknownLength);
}

}  // namespace

namespace {

// The made-up sounds: each kind of clip has its shape, every sample stays in range, and a
// name always sounds the same.
TEST(SynthesizeTest, EachKindOfClipHasItsSoundAndStaysInRange) {
  constexpr int RATE = 44100;
  struct Case {
    const char* clip;
    double minSeconds;
    double maxSeconds;
  };
  // The bounds are ranges and not exact lengths, so a sound can be tuned a little without breaking
  // the test.
  for (const auto& c : {Case{"button_click", 0.005, 0.02}, Case{"timer_1_sec", 0.05, 0.12},
                        Case{"game_over", 0.4, 0.5}, Case{"reward_coin", 0.25, 0.3}, Case{"blocks_place", 0.1, 0.15}}) {
    SCOPED_TRACE(c.clip);
    const auto samples = Engine::Audio::Synthesize(c.clip, RATE);
    const double seconds = static_cast<double>(samples.size()) / RATE;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // The lower limit catches a silent clip, the upper one keeps every clip at half of full scale
    // or below.
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.5f);
    // Sample-by-sample equality, so any noise in a sound has to be repeatable for the same name
    // and rate.
    EXPECT_EQ(samples, Engine::Audio::Synthesize(c.clip, RATE));
  }
  // Two names must not end up with the same samples.
  EXPECT_NE(Engine::Audio::Synthesize("blocks_place", RATE), Engine::Audio::Synthesize("ufo_jump", RATE));
  // A rate of zero yields no samples instead of an error.
  EXPECT_TRUE(Engine::Audio::Synthesize("button_click", 0).empty());
}

}  // namespace
