/*
 * Opens a permission screen per request and turns its allow and close buttons into one true or
 * false answer.
 */
#include "app/ui/hub/NotificationsRequestScreenEntity.h"

std::shared_ptr<NotificationsRequestScreenEntity> NotificationsRequestScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<NotificationsRequestScreenEntity>(new NotificationsRequestScreenEntity(std::move(ctx)));
  if (entity->_ctx.showScreen)
    entity->AddUnsafe(entity->_ctx.showScreen->Subscribe(
        [raw = entity.get()](const std::function<void(bool)>& callback) { raw->ShowScreen(callback); }));
  return entity;
}

void NotificationsRequestScreenEntity::ShowScreen(std::function<void(bool)> callback) {
  // Each screen holds its own request: answered once, then only that screen goes.
  auto makeCtx = [&callback](NotificationsRequestScreenView& opened) {
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(callback));
    // The flag and the callback are shared by the copies of the answer action held by both
    // buttons, so allow followed by close still answers once, with true.
    auto answered = std::make_shared<bool>(false);
    Engine::GameObjectHandle own = opened.gameObject().Handle();
    auto answer = [pending, answered, own](bool allowed) {
      if (*answered) return;
      *answered = true;
      auto run = std::move(*pending);
      if (run) run(allowed);
      Engine::Destroy(own);
    };
    // Not-allow gives no answer yet; the screen stays open until close answers false.
    return NotificationsRequestScreenView::Ctx{[answer] { answer(true); }, [] {}, [answer] { answer(false); }};
  };
  // A failed opening keeps the previous handle.
  if (auto* opened = OpenScreen<NotificationsRequestScreenView>(_ctx.viewAsset, _ctx.uiRoot, makeCtx)) view = opened;
}
