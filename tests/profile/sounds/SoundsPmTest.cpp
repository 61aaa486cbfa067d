// The sound player: the per-player switch (stored, moved from the bare key of older versions,
// muting through the listener), one-shot and pooled plays, stopping, and what disposal leaves.
#include <gtest/gtest.h>

#include <memory>

#include "app/profile/sounds/SoundsPm.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/audio/Audio.h"
#include "engine/transform/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Sounds;
namespace FRx = Vornek::Framework::Rx;
namespace Preferences = Engine::Preferences;

// The click's 0.12 seconds end within the 0.2 seconds that the one-shot test steps, while the
// theme's 2 seconds run well past that.
const AudioClip kClick{"button_click", 0.12};
const AudioClip kMusic{"theme", 2.0};

// The engine is set up before the store and torn down after the player, so the player is disposed
// while the engine still runs. The user id "p-1" becomes the prefix of the stored keys, as in
// "p-1_SOUNDS_DISABLED".
class SoundsPmTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    store = std::make_shared<LocalKeyValueStorage>();
    store->SetUserId("p-1");
  }
  void TearDown() override {
    if (pm) pm->Dispose();
    pm.reset();
    EngineFixture::TearDown();
  }

  // Fields are given by position, so their order has to follow the declaration the player takes
  // them by. The events and the switch outlive a player, which lets a test dispose one and create
  // the next on the same ones.
  std::shared_ptr<SoundsPm> Create() {
    pm = SoundsPm::Create({soundsDisabled, playSound, stopSound, stopAll, store});
    return pm;
  }
  // The false after the clip asks for a pooled play; true there makes it a one-shot.
  void PlayPooled(const AudioClip& clip, Engine::Vector3 at, bool loop = false, float volume = 1) {
    playSound->Notify(PlaySoundData{clip, false, at, loop, volume});
  }

  std::shared_ptr<LocalKeyValueStorage> store;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>();
  std::shared_ptr<FRx::ReactiveEvent<PlaySoundData>> playSound = std::make_shared<FRx::ReactiveEvent<PlaySoundData>>();
  std::shared_ptr<FRx::ReactiveEvent<StopSoundData>> stopSound = std::make_shared<FRx::ReactiveEvent<StopSoundData>>();
  std::shared_ptr<FRx::ReactiveTrigger> stopAll = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<SoundsPm> pm;
};

TEST_F(SoundsPmTest, TheSwitchIsThePlayersAndMutesThroughTheListener) {
  // Saved before Create because the player reads the stored switch when it is created, which then
  // overrides the property's own starting value.
  store->Save(SoundsPm::SOUNDS_DISABLED, true);
  Create();
  EXPECT_TRUE(soundsDisabled->Value());
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 0.0f);

  // A one-shot already playing goes quiet with the switch: the listener mutes everything.
  soundsDisabled->SetValue(false);
  playSound->Notify(PlaySoundData{kMusic});
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 1.0f);
  soundsDisabled->SetValue(true);
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 0.0f);
  EXPECT_EQ(Preferences::GetString("p-1_SOUNDS_DISABLED"), "true");

  // Another player on the device keeps their own switch.
  pm->Dispose();
  // The switch and the listener are still muted from p-1. Creating the player for p-2, who has
  // nothing stored, has to reset both, to false and 1.
  store->SetUserId("p-2");
  Create();
  EXPECT_FALSE(soundsDisabled->Value());
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 1.0f);
}

// The integer 1 under the bare key becomes the text "true" under the player's key. The bare key
// has to go, or the next player to sign in would inherit the setting.
TEST_F(SoundsPmTest, TheBareKeyOfAnOlderVersionBecomesThePlayersSwitch) {
  Preferences::SetInt(SoundsPm::SOUNDS_DISABLED, 1);
  Create();
  EXPECT_TRUE(soundsDisabled->Value());
  EXPECT_FALSE(Preferences::HasKey(SoundsPm::SOUNDS_DISABLED));
  EXPECT_EQ(Preferences::GetString("p-1_SOUNDS_DISABLED"), "true");
}

TEST_F(SoundsPmTest, AOneShotFiresAndForgetsAtItsPosition) {
  Create();
  playSound->Notify(PlaySoundData{kClick, true, {5, 6, 0}, true, 0.3f});
  // Guards the back() below, which is undefined on an empty list.
  ASSERT_FALSE(Engine::Audio::RecentPlays().empty());
  // Loop and volume are a pooled play's settings; a one-shot plays once at full volume.
  EXPECT_EQ(Engine::Audio::RecentPlays().back(), (Engine::Audio::PlayRecord{"button_click", {5, 6, 0}, 1, false, 1}));
  EXPECT_EQ(pm->PooledSource("button_click"), nullptr);
  EXPECT_EQ(pm->AudioSourcesRoot()->ChildCount(), 0u);
  StepSeconds(0.2);
  EXPECT_EQ(Engine::GameObject::Find("One shot audio"), nullptr);

  stopSound->Notify(StopSoundData{kClick, true});  // nothing to stop: one-shots cannot be
}

TEST_F(SoundsPmTest, APooledClipHasOneSourceThatRestartsOnlyOnceItEnded) {
  Create();
  PlayPooled(kClick, {1, 0, 0}, true, 0.4f);
  // The pointer is kept to show later that the second play reuses this same source.
  Engine::AudioSource* source = pm->PooledSource("button_click");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->gameObject().Name(), "tmp_button_click");
  EXPECT_EQ(source->gameObject().Parent(), pm->AudioSourcesRoot().Get());
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f);

  PlayPooled(kClick, {9, 9, 0});  // still playing: one sound, not restarted, not moved
  EXPECT_EQ(source->PlayCount(), 1);
  EXPECT_EQ(Engine::Transform::Of(source->gameObject()).Position(), (Engine::Vector3{1, 0, 0}));

  source->Stop();  // as the end of a clip that does not loop
  // Position follows the new play, from (1, 0, 0) to (2, 3, 0), while its loop of false and volume
  // of 1 are ignored.
  PlayPooled(kClick, {2, 3, 0}, false, 1.0f);
  EXPECT_EQ(pm->PooledSource("button_click"), source);
  EXPECT_EQ(source->PlayCount(), 2);
  EXPECT_EQ(Engine::Transform::Of(source->gameObject()).Position(), (Engine::Vector3{2, 3, 0}));
  EXPECT_TRUE(source->Loop());  // the first play's settings stay
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
}

TEST_F(SoundsPmTest, StoppingDestroysPooledSources) {
  Create();
  PlayPooled(kClick, {});
  PlayPooled(kMusic, {}, true);
  // Handles are taken now because the pool no longer returns a stopped source. A handle turns
  // false once its object is destroyed, which is checked after a frame, while the pool forgets the
  // source at once.
  Engine::GameObjectHandle click = &pm->PooledSource("button_click")->gameObject();
  Engine::GameObjectHandle music = &pm->PooledSource("theme")->gameObject();

  stopSound->Notify(StopSoundData{kClick, false});
  EXPECT_EQ(pm->PooledSource("button_click"), nullptr);
  Step();
  EXPECT_FALSE(click);
  EXPECT_TRUE(music);

  PlayPooled(kClick, {});  // a stopped clip gets a new source
  ASSERT_NE(pm->PooledSource("button_click"), nullptr);
  stopAll->Notify();
  EXPECT_EQ(pm->PooledSource("button_click"), nullptr);
  EXPECT_EQ(pm->PooledSource("theme"), nullptr);
  Step();
  EXPECT_FALSE(music);
  EXPECT_EQ(pm->AudioSourcesRoot()->ChildCount(), 0u);
}

// The three rounds share the same events, so a subscription or object left by one player would
// show up in the next.
TEST_F(SoundsPmTest, EachSignInLeavesNoSourcesOrRootBehind) {
  for (int signIn = 0; signIn < 3; ++signIn) {
    Create();
    PlayPooled(kMusic, {}, true);
    Engine::GameObjectHandle root = pm->AudioSourcesRoot();
    pm->Dispose();
    Step();
    EXPECT_FALSE(root) << "sign-in " << signIn;
    // A pooled play would create "tmp_theme" if the disposed player were still subscribed.
    playSound->Notify(PlaySoundData{kMusic, false});  // a disposed player plays nothing
    EXPECT_EQ(Engine::GameObject::Find("tmp_theme"), nullptr);
  }
  EXPECT_EQ(Engine::GameObject::Find(SoundsPm::AUDIO_SOURCES_ROOT), nullptr);
}

}  // namespace
