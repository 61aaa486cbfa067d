/*
 * Lets a click on the screen's close button execute the command that SetCtx receives.
 */
#include "app/ui/tournaments/RewardsScreenView.h"

#include "app/ui/tournaments/ScreenButtons.h"

namespace Vornek::Quintar::UI {

void RewardsScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand) {
  ScreenButtons::Bind(closeButtonScreen, closeCommand);
}

}  // namespace Vornek::Quintar::UI
