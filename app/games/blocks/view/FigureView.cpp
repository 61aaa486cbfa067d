/*
 * Builds one block view per filled cell of a figure and passes the slot's press, drag and release
 * on as events carrying this view and a world position. SetCtx has to come before SetFigureData,
 * because sprites are looked up in the context's block configs. Each new figure replaces the old
 * blocks and shows the object again after an accepted drop has hidden it. Transparency is a state
 * of the current blocks, so it has to be set again after each rebuild.
 */
#include "app/games/blocks/view/FigureView.h"

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/view/BlocksViewText.h"
#include "engine/transform/Transform.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

void FigureView::OnCreated() {
  PanelItemView::OnCreated();
  ReleaseOnDestroy(_ctx, _figureData);
}

void FigureView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  SetInputCtx({_ctx.gamePaused, _ctx.gameState, _ctx.inputAllowed, _ctx.playSound, _ctx.camera,
               _ctx.soundsContent.figureSelect});
  if (!_ctx.onPlaceFigureSuccess) return;
  ::Rx::AddTo(_ctx.onPlaceFigureSuccess->Subscribe([this](const FigureViewHandle& view, const bool& accepted) {
    // The event names the view it is about, so only that one hides; a refused drop leaves the
    // figure shown.
    if (accepted && view.Get() == this) gameObject().SetActive(false);
  }),
              gameObject());
}

void FigureView::SetFigureData(FigureDataPtr figure) {
  _figureData = std::move(figure);
  UpdateBlocks();
  gameObject().SetActive(true);
}

void FigureView::ClearBlocks() {
  for (auto& block : _blocksViews)
    if (auto* b = block.Get()) Engine::Destroy(&b->gameObject());
  _blocksViews.clear();
}

void FigureView::UpdateBlocks() {
  // Clearing comes before the checks below, so a null figure or one without height leaves the view
  // with no blocks.
  ClearBlocks();
  // New blocks start on their main renderer, so the flag has to start out false with them.
  _transparent = false;
  auto* root = blocksRoot.Get();
  if (!_figureData || !root || _figureData->Height() <= 0) return;
  const FigureData& figure = *_figureData;
  for (CellPos cell : figure.Cells()) {
    const BlockData* block = figure.Block(cell.x, cell.y);
    if (!block) continue;
    const BlockConfig* config = FindBlockConfig(_ctx.blockConfigs, block->id);
    // Thrown before SetFigureData reaches its SetActive, so a failed build does not show the view.
    if (!config) throw BlocksConfigError(NoBlockConfigMessage(block->id));
    auto* view = blockViewTemplate.Instantiate<BlockView>(*root);
    if (!view) continue;
    view->SetMatrixPosition(block->matrixPosition);
    view->SetSprite(config->sprite);
    view->HidePreview();
    view->HideBonusPreview();
    // Centres the figure on the root: with width 3 and height 2, x 0..2 becomes -1..1 and y 0..1
    // becomes -0.5..0.5. The cast before the division keeps the half.
    Engine::Transform::Of(view->gameObject())
        .SetLocalPosition({static_cast<float>(block->matrixPosition.x) - static_cast<float>(figure.Width() - 1) / 2,
                           static_cast<float>(block->matrixPosition.y) - static_cast<float>(figure.Height() - 1) / 2, 0});
    view->gameObject().SetName("Block[" + std::to_string(cell.x) + "," + std::to_string(cell.y) + "]");
    view->gameObject().SetActive(true);
    _blocksViews.emplace_back(view);
  }
}

void FigureView::SetTransparency(bool isTransparency) {
  _transparent = isTransparency;
  for (auto& handle : _blocksViews) {
    auto* block = handle.Get();
    if (!block) continue;
    if (isTransparency) {
      block->ShowPreview(block->Sprite());
      block->ShowSprite(false);
    } else {
      block->HidePreview();
      block->ShowSprite(true);
    }
  }
}

void FigureView::Lift() {
  auto& t = Engine::Transform::Of(gameObject());
  t.SetLocalScale(Engine::Vector3::One());
  t.SetLocalPosition(t.LocalPosition() - Engine::Vector3{0, 0, 1});  // nearer the camera, which looks along +z
}

void FigureView::ReturnToSlot() {
  auto& t = Engine::Transform::Of(gameObject());
  t.SetLocalScale({NORMAL_STATE_SCALE, NORMAL_STATE_SCALE, NORMAL_STATE_SCALE});
  // Zero undoes both the drag and the step along z made by Lift.
  t.SetLocalPosition({});
}

void FigureView::RaiseTake(Engine::Vector3 position) {
  if (_ctx.onTakeFigure) _ctx.onTakeFigure->Notify(FigureViewHandle(this), position);
}
void FigureView::RaiseDrag(Engine::Vector3 position) {
  if (_ctx.onDragFigure) _ctx.onDragFigure->Notify(FigureViewHandle(this), position);
}
void FigureView::RaisePlace(Engine::Vector3 position) {
  if (_ctx.onPlaceFigure) _ctx.onPlaceFigure->Notify(FigureViewHandle(this), position);
}

}  // namespace Vornek::Quintar::Blocks
