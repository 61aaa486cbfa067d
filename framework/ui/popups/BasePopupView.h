#pragma once
// One floating text pop-up: shows the message and runs its animation from the given
// position; the completion action tells its container that the pop-up is done. Destroying
// the view stops the animation, so a pop-up of a closed screen never completes.

#include <functional>

#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/popups/BasePopupAnimation.h"
#include "framework/ui/popups/PopupSettings.h"

namespace Vornek::Framework::UI {

class BasePopupView : public BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> messageText;
  Engine::ComponentHandle<BasePopupAnimation> popupAnimation;

  virtual void Initialize(const PopupSettings& data, std::function<void()> onAnimationComplete);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace Vornek::Framework::UI
