/*
 * Sets up one clear animation in a fixed order: the two pop-up commands are made, the scene's
 * screen is subscribed to them, and only then is the view created and given both, so no message
 * can be raised before someone listens.
 */
#include "app/games/blocks/game/ClearFieldAnimationViewEntity.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<ClearFieldAnimationViewEntity> ClearFieldAnimationViewEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<ClearFieldAnimationViewEntity>(new ClearFieldAnimationViewEntity(std::move(ctx)));
  entity->_onClearFieldFillStartCommand = entity->AddUnsafe(std::make_shared<PopUpCommand>());
  entity->_onClearFieldEmptyStartCommand = entity->AddUnsafe(std::make_shared<PopUpCommand>());
  // Captures a copy of the screen's handle instead of the entity, and a screen that is gone is
  // skipped.
  for (const auto& command : {entity->_onClearFieldFillStartCommand, entity->_onClearFieldEmptyStartCommand})
    entity->AddUnsafe(command->Subscribe(
        [screen = entity->_ctx.popUpAnimationScreenViewTemplate](const PopUpAnimationSettings& settings) {
          if (auto* view = screen.Get()) view->ShowPopup(settings);
        }));
  entity->CreateAnimationView();
  return entity;
}

void ClearFieldAnimationViewEntity::CreateAnimationView() {
  auto* root = _ctx.uiRoot.Get();
  if (!root) return;
  // Attached to the entity, so disposing the entity, as ClearFieldPm does to stop a clear, takes
  // the view along.
  auto* view = AttachComponent(_ctx.clearFieldViewAsset.Instantiate<ClearFieldAnimationView>(*root));
  if (!view) return;
  view->gameObject().SetActive(true);
  view->SetCtx({_ctx.data.duration, _ctx.simpleBlockConfigs, _ctx.emptyBlockConfig, _ctx.field, _ctx.fieldView,
                _ctx.onClearFieldDoneTrigger, _onClearFieldFillStartCommand, _onClearFieldEmptyStartCommand});
}

}  // namespace Vornek::Quintar::Blocks
