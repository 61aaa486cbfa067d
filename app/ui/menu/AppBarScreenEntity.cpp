/*
 * OpenScreen builds the view from the template and runs the callback on it, which binds the avatar
 * first and then returns the bar's own context.
 */
#include "app/ui/menu/AppBarScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<AppBarScreenEntity> AppBarScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<AppBarScreenEntity>(new AppBarScreenEntity(std::move(ctx)));
  // Refers to the entity's stored _ctx, which the callback reads; the ctx parameter has already
  // been moved from.
  auto& c = entity->_ctx;
  auto* view = entity->OpenScreen<AppBarScreenView>(c.viewAsset, c.uiRoot, [&c](AppBarScreenView& opened) {
    if (auto* avatar = opened.avatarView.Get()) avatar->SetCtx({c.spritesStorage, c.avatarImage});
    return AppBarScreenView::Ctx{c.newActivitiesCount, c.tokens, c.openNotificationsScreenCommand,
                                 c.openShopScreenCommand, c.openProfileSettingsScreenCommand};
  });
  if (view) view->gameObject().SetActive(true);
  entity->_view = view;
  return entity;
}

}  // namespace Vornek::Quintar::UI
