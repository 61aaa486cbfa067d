#pragma once
// A pop-up whose message is drawn twice: a shadow label under the main one.

#include "framework/ui/popups/BasePopupView.h"

namespace Vornek::Framework::UI {

class PopupWithShadowView : public BasePopupView {
 public:
  Engine::ComponentHandle<Engine::UI::Text> shadowMessageText;  // editor-set

  void Initialize(const PopupSettings& data, std::function<void()> onAnimationComplete) override;
};

}  // namespace Vornek::Framework::UI
