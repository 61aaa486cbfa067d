// Engine::Audio: the listener's master volume and fire-and-forget plays, per runtime. The
// engine itself makes no sound: every play of an audio source (PlayClipAtPoint's included)
// is recorded with the listener volume it met, so a headless run and a test can read it, and
// is handed to the runtime's play output, if one is set (Engine::Render::AudioOutput plays
// it on the sound device). Main thread only.
//
//   Audio::SetListenerVolume(0);                                      // mutes everything, at once
//   Audio::PlayClipAtPoint("button_click", 0.12, {0, 0, 0});          // gone when the clip ends
//   for (const auto& play : Audio::RecentPlays()) ...
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"

namespace Engine::Audio {

struct PlayRecord {
  std::string clip;
  Vector3 position;  // world position of the playing source
  float volume = 1;
  bool loop = false;
  float listenerVolume = 1;  // 0: muted by the listener
  friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// Plays are kept up to this many per runtime, oldest dropped first.
constexpr size_t kMaxRecentPlays = 256;

// 1 without a runtime.
float ListenerVolume();
// Clamped to 0..1; does nothing without a runtime.
void SetListenerVolume(float volume);

// Plays the clip once at `position` on an object of its own ("One shot audio"), which is
// destroyed when the clip's length has passed in real time (at the next timer pass when the
// length is unknown). The handle is for inspection; the object needs no owner.
GameObjectHandle PlayClipAtPoint(const std::string& clip, double lengthSeconds, Vector3 position, float volume = 1);

// What hears every play of this runtime from now on (replacing an earlier one); null: none.
// Does nothing without a runtime.
void SetPlayOutput(std::function<void(const PlayRecord&)> output);

// This runtime's plays, oldest first.
std::vector<PlayRecord> RecentPlays();
void ClearRecentPlays();

namespace detail {
void RecordPlay(PlayRecord play);
}  // namespace detail

}  // namespace Engine::Audio
