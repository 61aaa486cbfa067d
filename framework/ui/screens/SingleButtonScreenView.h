// Base of the small screens that one button ends (deleted account, no internet, game not
// connected): a click runs the screen's action at most once, then destroys the screen. The
// screen only goes at the end of the frame, so a second click in the same frame must not
// run the action again.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Framework {

class SingleButtonScreenView : public BaseComponent {
 protected:
  // Binds `button` for this view's life; a later call replaces the earlier binding. A null
  // action makes the click only destroy the screen.
  void BindButton(Engine::UI::Button* button, std::function<void()> action);
  // Subclasses do their own clean-up first and call this last.
  void OnDestroyed() override;

 private:
  void OnClick();

  Engine::ComponentHandle<Engine::UI::Button> _button;
  Engine::ListenerId _clickListener = 0;
  std::function<void()> _action;
};

}  // namespace Vornek::Framework
