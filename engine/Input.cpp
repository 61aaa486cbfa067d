#include "engine/Input.h"

#include <memory>
#include <set>

#include "engine/Frame.h"
#include "engine/Runtime.h"
#include "engine/ui/RuntimeLocal.h"

namespace Engine::Input {
namespace {

// Owned by an end-of-frame hook of the current runtime: the keys down this frame are
// forgotten when it ends, and the state dies with the runtime.
struct KeyState {
  static constexpr FramePhase kHookPhase = FramePhase::EndOfFrame;
  void OnFrame() { down.clear(); }
  std::set<KeyCode> down;
  std::set<KeyCode> held;
};

}  // namespace

bool GetKeyDown(KeyCode key) {
  auto state = UI::detail::RuntimeLocalIfExists<KeyState>();
  return state && state->down.contains(key);
}

bool GetKey(KeyCode key) {
  auto state = UI::detail::RuntimeLocalIfExists<KeyState>();
  return state && state->held.contains(key);
}

void PressKey(KeyCode key) {
  if (!Runtime::Current()) return;
  std::weak_ptr<KeyState> weak = UI::detail::RuntimeLocal<KeyState>();
  Frame::EnqueueInput([weak, key] {
    if (auto state = weak.lock()) {
      state->down.insert(key);
      state->held.insert(key);
    }
  });
}

void ReleaseKey(KeyCode key) {
  if (!Runtime::Current()) return;
  std::weak_ptr<KeyState> weak = UI::detail::RuntimeLocal<KeyState>();
  Frame::EnqueueInput([weak, key] {
    if (auto state = weak.lock()) state->held.erase(key);
  });
}

}  // namespace Engine::Input
