/*
 * Creates the two settings panels and passes each view its toggles context. The in-game panel is
 * instantiated and attached step by step, as its SetCtx also takes the game-start trigger; the
 * application panel goes through OpenScreen.
 */
#include "app/ui/extras/SettingsScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<SettingsScreenEntity> SettingsScreenEntity::Create(Ctx ctx) {
  std::shared_ptr<SettingsScreenEntity> entity(new SettingsScreenEntity());
  auto* parent = ctx.uiRoot.Get();
  if (!parent) return entity;
  auto* view = entity->AttachComponent(ctx.screenViewAsset.Instantiate<SettingsScreenView>(*parent));
  if (!view) return entity;
  // The values are matched by position, and the two flags share a type, so swapping them would
  // still compile.
  view->SetCtx({ctx.soundsContent, ctx.callHaptic, ctx.playSound, ctx.soundsDisabled, ctx.hapticsDisabled},
               ctx.gameStartedTrigger);
  entity->_view = view;
  return entity;
}

std::shared_ptr<ApplicationSettingsScreenEntity> ApplicationSettingsScreenEntity::Create(Ctx ctx) {
  std::shared_ptr<ApplicationSettingsScreenEntity> entity(new ApplicationSettingsScreenEntity());
  entity->_view = entity->OpenScreen<ApplicationSettingsScreenView>(
      ctx.viewAsset, ctx.uiRoot,
      SettingsTogglesView::Ctx{ctx.soundsContent, ctx.callHaptic, ctx.playSound, ctx.soundsDisabled,
                               ctx.hapticsDisabled});
  return entity;
}

}  // namespace Vornek::Quintar::UI
