// While a figure is held, shows every 0.1 s of game time where it would land: the cells of
// the lines it would complete take the figure's colour (diamonds keep theirs), and the
// cells it would cover show the figure's blocks on their preview renderer. Nothing shows
// where the figure does not fit. Letting go clears the preview at once.
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/game/BlocksMembers.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class FigurePreviewPm : public Framework::BaseDisposable {
 public:
  static constexpr double UPDATE_PERIOD = 0.1;

  struct Ctx {
    std::shared_ptr<const Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, Engine::Vector3>> onTakeFigure;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, Engine::Vector3>> onDragFigure;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, Engine::Vector3>> onPlaceFigure;
    std::vector<BlockConfig> blockConfigs;
  };

  static std::shared_ptr<FigurePreviewPm> Create(Ctx ctx);

  void OnTakeFigure(const FigureViewHandle& figureView);
  void OnDragFigure(const FigureViewHandle&) {}
  void OnPlaceFigure(const FigureViewHandle& figureView);
  void UpdatePreview();
  // Every cell back to its block's sprite, no preview. A cell whose id has no config:
  // BlocksConfigError "There is no block with this id in the config: {id}".
  void ClearPreview();
  void DrawDestructibleLinesPreview();
  void DrawFigurePreview();

 private:
  explicit FigurePreviewPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  std::optional<CellPos> FittingProjection() const;

  Ctx _ctx;
  bool _updatePreviewActive = false;
  FigureViewHandle _previewFigureView;
};

}  // namespace Vornek::Quintar::Blocks
