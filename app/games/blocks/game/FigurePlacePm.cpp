/*
 * Handles the drop of a figure: finds the cell it lies over, writes it into the model, repaints
 * the covered cells and announces the success. PlaceFigureOnField does the placing and raises no
 * events, so its callers decide what a placement earns.
 */
#include "app/games/blocks/game/FigurePlacePm.h"

#include "app/games/blocks/core/Placement.h"
#include "app/games/blocks/game/FieldPresentation.h"
#include "app/games/blocks/view/FigureView.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<FigurePlacePm> FigurePlacePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<FigurePlacePm>(new FigurePlacePm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscription
  if (auto& e = pm->_ctx.onPlaceFigure)
    pm->AddUnsafe(e->Subscribe([raw](const FigureViewHandle& view, const Engine::Vector3&) { raw->OnPlaceFigure(view); }));
  return pm;
}

std::optional<PlaceResult> PlaceFigureOnField(Field& field, FieldView& fieldView, const FigureView& figureView,
                                              const std::vector<BlockConfig>& blockConfigs,
                                              std::optional<CellPos> requiredOrigin) {
  const FigureDataPtr& figure = figureView.Figure();
  if (!figure) return std::nullopt;
  const auto origin = fieldView.GetFigureProjection(figureView);
  // With a required origin of (3, 4), a figure projected at (3, 5) is refused before anything is
  // written.
  if (!origin || (requiredOrigin && *origin != *requiredOrigin)) return std::nullopt;
  auto placed = PlaceFigure(field, *figure, *origin);
  if (!placed) return std::nullopt;
  // Sprites are chosen from the ids now in the field, not from the figure, so the views show what
  // the model holds.
  for (const auto& cell : placed->cells)
    if (auto* view = fieldView.BlockAt(cell.fieldCell)) view->SetSprite(SpriteOfBlock(blockConfigs, field.Block(cell.fieldCell).id));
  return placed;
}

void FigurePlacePm::OnPlaceFigure(const FigureViewHandle& figureView) {
  auto* view = figureView.Get();
  auto* fieldView = _ctx.fieldView.Get();
  if (!view || !fieldView || !_ctx.field) return;
  const auto placed = PlaceFigureOnField(*_ctx.field, *fieldView, *view, _ctx.blockConfigs);
  if (!placed) return;
  if (_ctx.addScoreEvent) _ctx.addScoreEvent->Notify(placed->placePoints);
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
  // Raised last, when model and views already hold the figure, because subscribers clear lines and
  // count the drop on this event.
  if (_ctx.onPlaceFigureSuccess) _ctx.onPlaceFigureSuccess->Notify(figureView, true);
}

}  // namespace Vornek::Quintar::Blocks
