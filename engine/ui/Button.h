// Engine::UI::Button: Click() presses it as a player would; it does nothing unless the
// button can be operated (interactable, active, not under a non-interactable group, not
// behind a modal overlay or input blocker). OnClick() is the listener list; Notify on it
// raises the click directly, without those checks (code that presses for the player).
#pragma once

#include "engine/CallbackList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Whether the click went through.
  bool Click();
  CallbackList<>& OnClick() { return onClick_; }
  ListenerId AddOnClick(std::function<void()> listener) { return onClick_.Add(std::move(listener)); }
  void RemoveOnClick(ListenerId id) { onClick_.Remove(id); }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  CallbackList<> onClick_{"button click"};
};

}  // namespace Engine::UI
