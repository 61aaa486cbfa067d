#include "framework/startup/DeletedAccountScreenEntity.h"

namespace Vornek::Framework {

std::shared_ptr<DeletedAccountScreenEntity> DeletedAccountScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<DeletedAccountScreenEntity>(new DeletedAccountScreenEntity(std::move(ctx)));
  if (entity->_ctx.showScreen)
    entity->AddUnsafe(entity->_ctx.showScreen->Subscribe(
        [raw = entity.get()](const std::function<void()>& callback) { raw->ShowScreen(callback); }));
  return entity;
}

void DeletedAccountScreenEntity::ShowScreen(std::function<void()> callback) {
  if (auto* old = _view.Get()) Engine::Destroy(&old->gameObject());
  // The view runs this once (a second click in the same frame, before the view goes, does not).
  _view =
      OpenScreen<DeletedAccountScreenView>(_ctx.viewAsset, _ctx.uiRoot, [&callback](DeletedAccountScreenView& view) {
        return DeletedAccountScreenView::Ctx{[callback = std::move(callback), object = view.gameObject().Handle()] {
          if (callback) callback();
          Engine::Destroy(object);
        }};
      });
}

}  // namespace Vornek::Framework
