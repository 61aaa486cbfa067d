/*
 * Holds a list of options and the selected index, with -1 standing for an empty list. Index
 * changes go through SetSelectedIndex, which brings the index into range with Clamp and can
 * notify; ScrollBy works out a target and passes it to Select, which refuses when the pointer
 * cannot reach the wheel.
 */
#include "engine/ui/ScrollWheelPicker.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

int ScrollWheelPicker::Clamp(int index) const {
  if (options_.empty()) return -1;
  if (endless_) {
    const int count = static_cast<int>(options_.size());
    // The remainder of a negative number is negative, so count is added: with 12 options, -1 gives
    // 11 and 12 gives 0.
    return ((index % count) + count) % count;
  }
  return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void ScrollWheelPicker::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // The first options move the selection from -1 to 0, and an emptied list takes it back to -1;
  // both notify.
  SetSelectedIndex(selected_ < 0 ? 0 : selected_);
}

std::string ScrollWheelPicker::SelectedOption() const { return selected_ < 0 ? std::string() : options_[selected_]; }

void ScrollWheelPicker::SetSelectedIndex(int index, bool notify) {
  index = Clamp(index);
  if (index == selected_) return;
  selected_ = index;
  if (notify) onSelectedIndexChanged_.Notify(selected_);
}

bool ScrollWheelPicker::Select(int index) {
  if (!IsActiveAndEnabled() || !EventSystem::ReceivesPointer(gameObject()) || options_.empty()) return false;
  SetSelectedIndex(index);
  return true;
}

bool ScrollWheelPicker::ScrollBy(int steps) {
  // In 64 bits: a long flick must not overflow past the wheel's ends.
  const int64_t target = int64_t{selected_} + steps;
  if (endless_ && !options_.empty()) {
    const auto count = static_cast<int64_t>(options_.size());
    return Select(static_cast<int>(((target % count) + count) % count));
  }
  return Select(static_cast<int>(std::clamp<int64_t>(target, 0, static_cast<int64_t>(options_.size()))));
}

}  // namespace Engine::UI
