#pragma once
// The container of floating text pop-ups (score and combo texts, death messages): each
// ShowPopup spawns one more pop-up from the template under `popupViewsRoot`; a pop-up removes
// and destroys itself when its animation ends and then calls the caller's completion.
// Destroying the container destroys the pop-ups still on screen (their completions never run).
//   deathPopups->ShowPopup({screenCentre, "GAME OVER"}, [..] { finishGame(); });

#include "framework/ui/popups/BasePopupView.h"
#include "framework/ui/popups/PopupContainer.h"
#include "framework/ui/popups/PopupSettings.h"

namespace Vornek::Framework::UI {

class PopupScreenView : public PopupContainer<BasePopupView, PopupSettings> {};

}  // namespace Vornek::Framework::UI
