/*
 * Each request instantiates a view under the UI root, records it in `views` under a rising id and
 * gives it callbacks that hold the entity weakly, so an open screen does not keep the entity
 * alive. A missing root or view drops the request.
 */
#include "app/ui/hub/GameNotConnectionScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<GameNotConnectionScreenEntity> GameNotConnectionScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<GameNotConnectionScreenEntity>(new GameNotConnectionScreenEntity(std::move(ctx)));
  if (entity->_ctx.showScreen)
    entity->AddUnsafe(entity->_ctx.showScreen->Subscribe(
        [raw = entity.get()](const std::function<void()>& retry) { raw->ShowScreen(retry); }));
  return entity;
}

void GameNotConnectionScreenEntity::ShowScreen(std::function<void()> retry) {
  auto* parent = _ctx.uiRoot.Get();
  if (!parent) return;
  auto* view = _ctx.viewAsset.Instantiate<GameNotConnectionScreenView>(*parent);
  if (!view) return;
  uint64_t id = ++_lastViewId;
  views[id] = view;
  auto weak = WeakSelf(this);
  auto forget = [weak, id] {
    if (auto self = weak.lock()) self->views.erase(id);
  };
  view->SetCtx({[weak, forget, retry = std::move(retry)] {
                  auto self = weak.lock();
                  if (!self || self->IsDisposed()) return;
                  if (retry) retry();
                  forget();
                },
                forget});
}

void GameNotConnectionScreenEntity::OnDispose() {
  // Moved out first, so a callback that erases from `views` during the destruction cannot
  // invalidate this loop.
  auto open = std::move(views);
  views.clear();
  for (auto& [id, view] : open)
    if (auto* v = view.Get()) Engine::Destroy(&v->gameObject());
}

}  // namespace Vornek::Quintar::UI
