/*
 * Keeps the listener volume, recent plays and play output in one state object per runtime. Audio
 * sources report through RecordPlay, which stamps the volume, stores the record and then calls the
 * output. Setters and RecordPlay use RuntimeLocal, while the readers and ClearRecentPlays use
 * RuntimeLocalIfExists and accept that there may be no state.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <deque>

#include "engine/Frame.h"
#include "engine/Timers.h"
#include "engine/audio/AudioSource.h"
#include "engine/transform/Transform.h"
#include "engine/ui/RuntimeLocal.h"

namespace Engine::Audio {

namespace {

// Owned by a frame hook of the runtime, so a new runtime starts at full volume with no plays.
struct AudioState {
  static constexpr FramePhase kHookPhase = FramePhase::EndOfFrame;
  // Empty on purpose: the hook exists to tie the state's lifetime to the runtime.
  void OnFrame() {}

  float listenerVolume = 1;
  std::deque<PlayRecord> plays;
  std::function<void(const PlayRecord&)> output;
};

}  // namespace

float ListenerVolume() {
  auto state = UI::detail::RuntimeLocalIfExists<AudioState>();
  return state ? state->listenerVolume : 1.0f;
}

void SetListenerVolume(float volume) {
  if (auto state = UI::detail::RuntimeLocal<AudioState>()) state->listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

GameObjectHandle PlayClipAtPoint(const std::string& clip, double lengthSeconds, Vector3 position, float volume) {
  GameObjectHandle handle = GameObject::Create("One shot audio");
  GameObject* object = handle.Get();
  if (!object) return {};
  Transform::Of(*object).SetPosition(position);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(clip, lengthSeconds);
  source->SetVolume(volume);
  source->Play();
  // Captures the handle rather than the raw pointer, since the object may be destroyed before the
  // timer fires. A negative length counts as 0.
  Timers::Start(TimeKind::Real, std::max(lengthSeconds, 0.0), 0, [handle] { Destroy(handle); });
  return handle;
}

void SetPlayOutput(std::function<void(const PlayRecord&)> output) {
  if (auto state = UI::detail::RuntimeLocal<AudioState>()) state->output = std::move(output);
}

std::vector<PlayRecord> RecentPlays() {
  auto state = UI::detail::RuntimeLocalIfExists<AudioState>();
  if (!state) return {};
  return {state->plays.begin(), state->plays.end()};
}

void ClearRecentPlays() {
  if (auto state = UI::detail::RuntimeLocalIfExists<AudioState>()) state->plays.clear();
}

namespace detail {

void RecordPlay(PlayRecord play) {
  auto state = UI::detail::RuntimeLocal<AudioState>();
  if (!state) return;
  // Overwrites whatever the caller left, so the record keeps the volume at the moment of play even
  // if it changes later.
  play.listenerVolume = state->listenerVolume;
  state->plays.push_back(std::move(play));
  // The 257th play pushes out the first; the new record stays at the back for the output.
  if (state->plays.size() > kMaxRecentPlays) state->plays.pop_front();
  if (state->output) state->output(state->plays.back());
}

}  // namespace detail

}  // namespace Engine::Audio
