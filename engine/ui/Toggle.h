// Engine::UI::Toggle: an on/off widget. Click() flips it as a player would (refused like a
// button's click); SetIsOn notifies OnValueChanged only when the value changes.
#pragma once

#include "engine/CallbackList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  bool Click();
  CallbackList<bool>& OnValueChanged() { return onValueChanged_; }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool isOn_ = false;
  CallbackList<bool> onValueChanged_{"toggle value changed"};
};

}  // namespace Engine::UI
