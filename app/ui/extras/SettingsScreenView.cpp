/*
 * Sets up the inherited toggles, then ties the panel's visibility to the game-start trigger; with
 * a null trigger the panel simply stays as it is.
 */
#include "app/ui/extras/SettingsScreenView.h"

#include "engine/GameObject.h"

namespace Vornek::Quintar::UI {

void SettingsScreenView::SetCtx(SettingsTogglesView::Ctx ctx,
                                std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStartedTrigger) {
  SettingsTogglesView::SetCtx(std::move(ctx));
  if (gameStartedTrigger) ::Rx::AddTo(gameStartedTrigger->Subscribe([this] { gameObject().SetActive(false); }), *this);
}

}  // namespace Vornek::Quintar::UI
