/*
 * Lets a click on the close button execute the command that SetCtx receives.
 */
#include "app/ui/tournaments/HowToPlayScreenView.h"

#include "app/ui/tournaments/ScreenButtons.h"

namespace Vornek::Quintar::UI {

void HowToPlayScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand) {
  ScreenButtons::Bind(closeButton, closeCommand);
}

}  // namespace Vornek::Quintar::UI
