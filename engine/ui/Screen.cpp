/*
 * Keeps the screen metrics and the input blockers in the one UiState of the current runtime.
 * Setters and Acquire go through State, which creates that state on first use; getters, Release
 * and Count look it up without creating it. A blocker counts from Acquire until Release is called
 * with its id.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/VisualState.h"

#include "engine/ui/InputBlocker.h"
#include "engine/ui/detail/UiState.h"

namespace Engine::UI {
namespace {

// Writers create the runtime's state; readers never do (they may run during teardown)
// and see the defaults until something was set.
detail::UiState& State() {
  // The reference stays valid after `s` goes, because the frame hook that RuntimeLocal registers
  // holds its own shared_ptr to the state.
  if (auto s = detail::RuntimeLocal<detail::UiState>()) return *s;
  static detail::UiState fallback;  // no runtime
  return fallback;
}

const detail::UiState& ReadState() {
  static const detail::UiState defaults;
  auto s = detail::RuntimeLocalIfExists<detail::UiState>();
  return s ? *s : defaults;
}

}  // namespace

namespace Screen {

int Width() { return ReadState().width; }
int Height() { return ReadState().height; }
Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
Rect SafeArea() { return ReadState().safeArea; }

void SetSize(int width, int height) {
  auto& s = State();
  VisualState::Set(s.width, std::max(width, 1));
  VisualState::Set(s.height, std::max(height, 1));
  // Uses the stored sizes, not the arguments: SetSize(0, 500) gives a 1 x 500 safe area.
  if (s.safeAreaFollowsSize) s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void SetSafeArea(Rect safeArea) {
  // A NaN compares false with 0, so the sign tests below would let it through.
  const bool finite = std::isfinite(safeArea.x) && std::isfinite(safeArea.y) && std::isfinite(safeArea.width) &&
                      std::isfinite(safeArea.height);
  if (!finite || safeArea.width < 0 || safeArea.height < 0) {
    Log::Write(LogLevel::Error, "Screen: refused safe area " + std::to_string(safeArea.x) + ", " +
                                    std::to_string(safeArea.y) + ", " + std::to_string(safeArea.width) + " x " +
                                    std::to_string(safeArea.height));
    return;
  }
  auto& s = State();
  VisualState::Set(s.safeArea, safeArea);
  // From here on SetSize leaves the safe area alone.
  s.safeAreaFollowsSize = false;
}

ScreenOrientation Orientation() { return ReadState().orientation; }
void SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

}  // namespace Screen

namespace InputBlocker {

BlockerId Acquire(std::string reason) {
  auto& s = State();
  // Counting up before use makes the first id 1. An id is not handed out again within a runtime,
  // so a second Release removes nothing.
  BlockerId id = ++s.lastBlockerId;
  s.blockers.push_back({id, std::move(reason)});
  return id;
}

void Release(BlockerId id) {
  auto s = detail::RuntimeLocalIfExists<detail::UiState>();
  if (!s) return;
  std::erase_if(s->blockers, [id](const auto& b) { return b.id == id; });
}

bool IsBlocked() { return Count() > 0; }

int Count() {
  auto s = detail::RuntimeLocalIfExists<detail::UiState>();
  return s ? static_cast<int>(s->blockers.size()) : 0;
}

}  // namespace InputBlocker
}  // namespace Engine::UI
