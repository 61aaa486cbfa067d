/*
 * Draws the landing preview of the held figure by repainting field views on a timer, without
 * changing the model. Taking a figure only arms the update; each tick wipes the old preview and
 * draws a new one, and dropping disarms it. Since the wipe restores the views from the model, no
 * record of the painted cells is needed.
 */
#include "app/games/blocks/game/FigurePreviewPm.h"

#include "app/games/blocks/game/FieldPresentation.h"
#include "app/games/blocks/view/FigureView.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<FigurePreviewPm> FigurePreviewPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<FigurePreviewPm>(new FigurePreviewPm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscriptions and interval
  using Input = const FigureViewHandle&;
  if (auto& e = pm->_ctx.onTakeFigure)
    pm->AddUnsafe(e->Subscribe([raw](Input view, const Engine::Vector3&) { raw->OnTakeFigure(view); }));
  if (auto& e = pm->_ctx.onDragFigure)
    pm->AddUnsafe(e->Subscribe([raw](Input view, const Engine::Vector3&) { raw->OnDragFigure(view); }));
  if (auto& e = pm->_ctx.onPlaceFigure)
    pm->AddUnsafe(e->Subscribe([raw](Input view, const Engine::Vector3&) { raw->OnPlaceFigure(view); }));
  // The interval runs as long as the Pm, not just while a figure is held; UpdatePreview ignores
  // the idle ticks.
  pm->AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Game, UPDATE_PERIOD)->Subscribe([raw](const uint64_t&) {
    raw->UpdatePreview();
  }));
  return pm;
}

void FigurePreviewPm::OnTakeFigure(const FigureViewHandle& figureView) {
  _updatePreviewActive = true;
  _previewFigureView = figureView;
}

// Works whether it runs before or after the placement for the same drop: afterwards the wipe reads
// the new blocks from the model, before it the placement paints its own cells later.
void FigurePreviewPm::OnPlaceFigure(const FigureViewHandle&) {
  _updatePreviewActive = false;
  _previewFigureView.Reset();
  ClearPreview();
}

// The wipe must come first, or cells painted for the figure's previous position would keep their
// colour once it moves on.
void FigurePreviewPm::UpdatePreview() {
  if (!_updatePreviewActive) return;
  ClearPreview();
  DrawDestructibleLinesPreview();
  DrawFigurePreview();
}

void FigurePreviewPm::ClearPreview() {
  auto* fieldView = _ctx.fieldView.Get();
  if (!fieldView || !_ctx.field) return;
  for (int y = 0; y < FIELD_HEIGHT; ++y) {
    for (int x = 0; x < FIELD_WIDTH; ++x) {
      auto* view = fieldView->BlockAt({x, y});
      if (!view) continue;
      const std::string& sprite = SpriteOfBlock(_ctx.blockConfigs, _ctx.field->Block(x, y).id);
      view->HidePreview();
      // Undoes the hiding done by DrawFigurePreview; without it a covered cell would stay without
      // its own sprite.
      view->ShowSprite(true);
      view->SetSprite(sprite);
    }
  }
}

// A returned value also promises that the figure view, its figure, the field view and the field
// are all there. Both drawing methods rely on this and use them without further checks.
std::optional<CellPos> FigurePreviewPm::FittingProjection() const {
  auto* figureView = _previewFigureView.Get();
  auto* fieldView = _ctx.fieldView.Get();
  if (!figureView || !figureView->Figure() || !fieldView || !_ctx.field) return std::nullopt;
  auto origin = fieldView->GetFigureProjection(*figureView);
  if (!origin || !_ctx.field->CanPlaceFigureAtPosition(*figureView->Figure(), origin->x, origin->y)) return std::nullopt;
  return origin;
}

void FigurePreviewPm::DrawDestructibleLinesPreview() {
  const auto origin = FittingProjection();
  if (!origin) return;
  const FigureData& figure = *_previewFigureView->Figure();
  const auto cells = _ctx.field->GetDestroyedLinesBlocksPositionsByFigure(figure, origin->x, origin->y);
  if (cells.empty()) return;
  const BlockConfig* main = FindBlockConfig(_ctx.blockConfigs, figure.MainBlockId());
  if (!main) return;
  // These cells are still filled in the model and only look recoloured; the next wipe brings their
  // sprites back.
  for (CellPos cell : cells)
    if (auto* view = _ctx.fieldView->BlockAt(cell); view && _ctx.field->Block(cell).type != BlockType::Diamond)
      view->SetSprite(main->sprite);
}

void FigurePreviewPm::DrawFigurePreview() {
  const auto origin = FittingProjection();
  if (!origin) return;
  const FigureData& figure = *_previewFigureView->Figure();
  for (const auto& cell : _ctx.field->GetBlocksPositionsByFigureAtPosition(figure, origin->x, origin->y)) {
    // One position, two grids: figureCell finds the block inside the figure, fieldCell the view it
    // would cover.
    const BlockData* block = figure.Block(cell.figureCell.x, cell.figureCell.y);
    auto* view = _ctx.fieldView->BlockAt(cell.fieldCell);
    if (!block || !view) continue;
    view->ShowSprite(false);
    view->ShowPreview(SpriteOfBlock(_ctx.blockConfigs, block->id));
  }
}

}  // namespace Vornek::Quintar::Blocks
