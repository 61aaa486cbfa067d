// Engine::UI::ScrollWheelPicker: a wheel of options (months, days, years) with one
// selected. Select and ScrollBy are the player's flicks (refused when the pointer cannot
// reach the wheel); SetSelectedIndex is code. The index is clamped to the options; with no
// options it is -1. An endless wheel (SetEndless) wraps a flick past either end round to
// the other; code indexes wrap too. OnSelectedIndexChanged fires on a change only.
#pragma once

#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"

namespace Engine::UI {

class ScrollWheelPicker : public Component {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  // Keeps the selected index when it is still valid, else clamps it (notifying).
  void SetOptions(std::vector<std::string> options);
  int SelectedIndex() const { return selected_; }
  // The selected option's text, empty with no options.
  std::string SelectedOption() const;
  void SetSelectedIndex(int index, bool notify = true);

  bool Endless() const { return endless_; }
  void SetEndless(bool endless) { endless_ = endless; }

  bool Select(int index);
  bool ScrollBy(int steps);
  CallbackList<int>& OnSelectedIndexChanged() { return onSelectedIndexChanged_; }

 private:
  int Clamp(int index) const;

  std::vector<std::string> options_;
  int selected_ = -1;
  bool endless_ = false;
  CallbackList<int> onSelectedIndexChanged_{"picker selection changed"};
};

}  // namespace Engine::UI
