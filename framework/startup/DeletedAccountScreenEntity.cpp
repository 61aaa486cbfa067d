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
  _view.Reset();
  auto* parent = _ctx.uiRoot.Get();
  if (!parent) return;
  auto* view = _ctx.viewAsset.Instantiate<DeletedAccountScreenView>(*parent);
  if (!view) return;
  _view = view;
  Engine::GameObjectHandle object = view->gameObject().Handle();
  // The view runs this once (a second click in the same frame, before the view goes, does not).
  view->SetCtx({[callback = std::move(callback), object] {
    if (callback) callback();
    Engine::Destroy(object);
  }});
}

void DeletedAccountScreenEntity::OnDispose() {
  if (auto* view = _view.Get()) Engine::Destroy(&view->gameObject());
}

}  // namespace Vornek::Framework
