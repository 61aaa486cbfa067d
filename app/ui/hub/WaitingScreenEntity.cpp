#include "app/ui/hub/WaitingScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<WaitingScreenEntity> WaitingScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<WaitingScreenEntity>(new WaitingScreenEntity(std::move(ctx)));
  auto* parent = entity->_ctx.uiRoot.Get();
  auto* view = parent ? entity->AttachComponent(entity->_ctx.viewAsset.Instantiate<WaitingScreenView>(*parent)) : nullptr;
  entity->_setType = entity->AddUnsafe(std::make_shared<Framework::Rx::ReactiveEvent<WaitingScreenType>>());
  if (view) {
    entity->_view = view;
    view->SetCtx({entity->_ctx.showScreen, entity->_ctx.hideScreen, entity->_setType});
  }
  return entity;
}

}  // namespace Vornek::Quintar::UI
