/*
 * Connects the panel's figure and bonus views to the game's events and keeps each figure's
 * transparency true to the field. Wire runs once at creation: it hides the views, hands them their
 * context and subscribes. After that, spawns fill single slots, while drops and field clears lead
 * to a pass over the shown figures.
 */
#include "app/games/blocks/game/FigurePanelEntity.h"

#include "rx/Timers.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<FigurePanelEntity> FigurePanelEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<FigurePanelEntity>(new FigurePanelEntity(std::move(ctx)));
  // Must exist before Wire, whose subscriber to figure drops schedules its check on it.
  entity->_delays = entity->AddUnsafe(std::make_shared<Games::GameDelays>());
  entity->Wire();
  return entity;
}

// A view whose handle is already empty is skipped and gets no context later, as this runs only
// once.
void FigurePanelEntity::Wire() {
  if (auto* panel = _ctx.view.Get()) {
    for (auto& handle : panel->FigureViews())
      if (auto* figure = handle.Get()) {
        figure->gameObject().SetActive(false);  // until a wave gives it a figure
        figure->SetCtx({_ctx.gamePaused, _ctx.gameState, _ctx.inputAllowed, _ctx.callHaptic, _ctx.playSound,
                        _ctx.onTakeFigure, _ctx.onDragFigure, _ctx.onPlaceFigure, _ctx.onPlaceFigureSuccess, _ctx.camera,
                        _ctx.soundsContent, _ctx.gameConfig->blockConfigs});
      }
    for (auto& handle : panel->BonusViews())
      if (auto* bonus = handle.Get()) {
        bonus->gameObject().SetActive(false);
        bonus->SetCtx({_ctx.gamePaused, _ctx.gameState, _ctx.inputAllowed, _ctx.callHaptic, _ctx.playSound,
                       _ctx.onTakeBonus, _ctx.onDragBonus, _ctx.onPlaceBonus, _ctx.onPlaceBonusSuccess, _ctx.camera,
                       _ctx.soundsContent, _ctx.gameConfig->bonusConfigs});
      }
  }
  // `this` in the entity's own subscriptions and delays, which its disposal ends first.
  if (auto& e = _ctx.onSpawnNewFigure)
    AddUnsafe(e->Subscribe([this](const FigureDataPtr& figure, const int& slot) { OnSpawnNewFigure(figure, slot); }));
  if (auto& e = _ctx.onSpawnNewBonus)
    AddUnsafe(e->Subscribe([this](const BonusDataPtr& bonus, const int& slot) { OnSpawnNewBonus(bonus, slot); }));
  if (auto& e = _ctx.onPlaceFigureSuccess)
    AddUnsafe(e->Subscribe([this](const FigureViewHandle&, const bool&) {
      // Line clearing answers the same drop event. Waiting lets the figures be tested against the
      // field after the clear, whichever subscriber runs first.
      _delays->After(CHECK_DELAY, [this] { UpdateFiguresTransparency(); });
    }));
  if (auto& e = _ctx.onPlaceBonusSuccess)
    AddUnsafe(e->Subscribe([this](const BonusViewHandle&, const bool&) {
      // Waits a frame so that whatever else handles this drop can change the field before the
      // figures are tested.
      AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([this](const ::Rx::Unit&) { UpdateFiguresTransparency(); }));
    }));
  if (auto& t = _ctx.onClearFieldDoneTrigger) AddUnsafe(t->Subscribe([this] { UpdateFiguresTransparency(); }));
}

// The range check comes before the cast to size_t, where a negative slot would turn into a huge
// index.
void FigurePanelEntity::OnSpawnNewFigure(const FigureDataPtr& figure, int slot) {
  auto* panel = _ctx.view.Get();
  if (!panel || slot < 0 || slot >= PANEL_SLOTS || !figure) return;
  auto* view = panel->FigureViews()[static_cast<size_t>(slot)].Get();
  if (!view) return;
  view->SetFigureData(figure);
  // Set at spawn because a new figure may fit nowhere already. Without a field the figure is drawn
  // as fitting.
  view->SetTransparency(_ctx.field && !_ctx.field->CanPlaceFigure(*figure));
}

// Bonuses get no transparency, since they are not tested for room on the field.
void FigurePanelEntity::OnSpawnNewBonus(const BonusDataPtr& bonus, int slot) {
  auto* panel = _ctx.view.Get();
  if (!panel || slot < 0 || slot >= PANEL_SLOTS || !bonus) return;
  if (auto* view = panel->BonusViews()[static_cast<size_t>(slot)].Get()) view->SetBonusData(bonus);
}

void FigurePanelEntity::UpdateFiguresTransparency() {
  auto* panel = _ctx.view.Get();
  if (!panel || !_ctx.field) return;
  for (auto& handle : panel->FigureViews()) {
    auto* view = handle.Get();
    // Hidden views and views without a figure are left alone; a slot may hold a bonus or be used
    // up.
    if (!view || !view->gameObject().ActiveSelf() || !view->Figure()) continue;
    view->SetTransparency(!_ctx.field->CanPlaceFigure(*view->Figure()));
  }
}

}  // namespace Vornek::Quintar::Blocks
