/*
 * Opens a no-internet view for each retry request and tracks the open ones by id. A view's close
 * callback drops its own entry and then runs the retry it was raised with.
 */
#include "app/ui/hub/NoInternetConnectionScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<NoInternetConnectionScreenEntity> NoInternetConnectionScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<NoInternetConnectionScreenEntity>(new NoInternetConnectionScreenEntity(std::move(ctx)));
  if (entity->_ctx.showScreen)
    entity->AddUnsafe(entity->_ctx.showScreen->Subscribe(
        [raw = entity.get()](const std::function<void()>& retry) { raw->ShowScreen(retry); }));
  return entity;
}

void NoInternetConnectionScreenEntity::ShowScreen(std::function<void()> retry) {
  auto* parent = _ctx.uiRoot.Get();
  if (!parent) return;
  auto* view = _ctx.viewAsset.Instantiate<NoInternetConnectionScreenView>(*parent);
  if (!view) return;
  uint64_t id = ++_lastViewId;
  views[id] = view;
  auto weak = WeakSelf(this);
  view->SetCtx({[weak, id, retry = std::move(retry)] {
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    // Erased before the retry runs, so a retry that raises the screen again finds this entry
    // already gone.
    self->views.erase(id);
    if (retry) retry();
  }});
}

void NoInternetConnectionScreenEntity::OnDispose() {
  // The map is emptied first: destroying a view can run its close callback, which must not change
  // the map being walked.
  auto open = std::move(views);
  views.clear();
  for (auto& [id, view] : open)
    if (auto* v = view.Get()) Engine::Destroy(&v->gameObject());
}

}  // namespace Vornek::Quintar::UI
