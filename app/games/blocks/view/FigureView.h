// A figure in a panel slot: draws its blocks around the view's centre (cell (x, y) at
// (x - (w - 1) / 2, y - (h - 1) / 2)), at half size in the slot and at full size (the
// field's cell size) while held, and reports press, drag and release as onTakeFigure,
// onDragFigure and onPlaceFigure (PanelItemView has the rules of the three). Hidden from
// an accepted drop until the next wave gives it a figure; drawn see-through while the
// figure fits nowhere on the field.
//
//   view->SetCtx({gamePaused, gameState, inputAllowed, callHaptic, playSound, onTake, ...});
//   view->SetFigureData(figure);     // builds the blocks and shows the view
//   view->SetTransparency(!field.CanPlaceFigure(*figure));
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/view/BlockView.h"
#include "app/games/blocks/view/PanelItemView.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Blocks {

class FigureView : public PanelItemView {
 public:
  static constexpr float NORMAL_STATE_SCALE = 0.5f;

  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::shared_ptr<ReadOnlyProperty<bool>> inputAllowed;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<FigureInputEvent> onTakeFigure;
    std::shared_ptr<FigureInputEvent> onDragFigure;
    std::shared_ptr<FigureInputEvent> onPlaceFigure;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, bool>> onPlaceFigureSuccess;
    Engine::ComponentHandle<Engine::Camera> camera;
    SoundsContent soundsContent;
    std::vector<BlockConfig> blockConfigs;
  };

  // Scene-set: the block template (its root carries a BlockView) and the blocks' parent.
  Framework::ViewTemplate blockViewTemplate;
  Engine::GameObjectHandle blocksRoot;

  void SetCtx(Ctx ctx);

  const FigureDataPtr& Figure() const { return _figureData; }
  // Keeps the figure, draws its blocks and shows the view. A block whose id has no block
  // config: BlocksConfigError "There is no block with this id in the config: {id}".
  void SetFigureData(FigureDataPtr figure);
  void UpdateBlocks();
  void ClearBlocks();
  // See-through: each block shows its picture on its preview renderer (whose look the
  // template sets) instead of the main one.
  void SetTransparency(bool isTransparency);
  bool IsTransparent() const { return _transparent; }

  // Row by row from the bottom, left to right: the first is the block a drop is projected by.
  const std::vector<Engine::ComponentHandle<BlockView>>& BlockViews() const { return _blocksViews; }

 protected:
  void OnCreated() override;
  void Lift() override;
  void ReturnToSlot() override;
  void RaiseTake(Engine::Vector3 position) override;
  void RaiseDrag(Engine::Vector3 position) override;
  void RaisePlace(Engine::Vector3 position) override;

 private:
  Ctx _ctx;
  FigureDataPtr _figureData;
  std::vector<Engine::ComponentHandle<BlockView>> _blocksViews;
  bool _transparent = false;
};

}  // namespace Vornek::Quintar::Blocks
