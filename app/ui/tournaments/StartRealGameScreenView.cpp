/*
 * Lets a click on the play button execute the command that SetCtx receives.
 */
#include "app/ui/tournaments/StartRealGameScreenView.h"

#include "app/ui/tournaments/ScreenButtons.h"

namespace Vornek::Quintar::UI {

void StartRealGameScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> playCommand) {
  ScreenButtons::Bind(playButton, playCommand);
}

}  // namespace Vornek::Quintar::UI
