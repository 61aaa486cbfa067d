/*
 * Writes the message to the optional shadow label before the base view fills the main one and
 * starts the animation.
 */
#include "framework/ui/popups/PopupWithShadowView.h"

#include <utility>

namespace Vornek::Framework::UI {

void PopupWithShadowView::Initialize(const PopupSettings& data, std::function<void()> onAnimationComplete) {
  if (auto* shadow = shadowMessageText.Get()) shadow->SetText(data.message);
  BasePopupView::Initialize(data, std::move(onAnimationComplete));
}

}  // namespace Vornek::Framework::UI
