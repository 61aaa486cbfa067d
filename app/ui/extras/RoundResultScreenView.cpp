/*
 * Fills a place row's three texts from leaderboard data, and creates the round result screen by
 * instantiating its view under the UI root and attaching it to the entity. Without a root, Create
 * still returns an entity, only with no view.
 */
#include "app/ui/extras/RoundResultScreenView.h"

#include <string>

namespace Vornek::Quintar::UI {

void RoundPlacementView::SetCtx(const Ctx& ctx) {
  if (auto* text = placeText.Get()) text->SetText(std::to_string(ctx.placementData.place));
  if (auto* text = userNameText.Get()) text->SetText(ctx.placementData.name);
  if (auto* text = scoreText.Get()) text->SetText(std::to_string(ctx.placementData.score));
}

std::shared_ptr<RoundResultScreenEntity> RoundResultScreenEntity::Create(Ctx ctx) {
  std::shared_ptr<RoundResultScreenEntity> entity(new RoundResultScreenEntity());
  if (auto* parent = ctx.uiRoot.Get())
    entity->_view = entity->AttachComponent(ctx.viewAsset.Instantiate<RoundResultScreenView>(*parent));
  return entity;
}

}  // namespace Vornek::Quintar::UI
