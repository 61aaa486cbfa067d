// The three panel slots: gives each figure and bonus view its context, hands each spawned
// figure or bonus to its slot's view and keeps the figures' see-through state in step with
// the field (a figure that fits nowhere is drawn see-through): at spawn, 0.1 s of game time
// after a figure's drop, on the next frame after a bonus's, at once after a field clear.
#pragma once

#include <memory>

#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/host/GameDelays.h"
#include "app/games/blocks/view/FigurePanelView.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class FigurePanelEntity : public Framework::BaseDisposable {
 public:
  static constexpr double CHECK_DELAY = 0.1;

  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::shared_ptr<ReadOnlyProperty<bool>> inputAllowed;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<const Field> field;
    std::shared_ptr<ReadOnlyEvent<FigureDataPtr, int>> onSpawnNewFigure;
    std::shared_ptr<ReadOnlyEvent<BonusDataPtr, int>> onSpawnNewBonus;
    std::shared_ptr<FigureInputEvent> onTakeFigure;
    std::shared_ptr<FigureInputEvent> onDragFigure;
    std::shared_ptr<FigureInputEvent> onPlaceFigure;
    std::shared_ptr<FigurePlacedEvent> onPlaceFigureSuccess;
    std::shared_ptr<BonusInputEvent> onTakeBonus;
    std::shared_ptr<BonusInputEvent> onDragBonus;
    std::shared_ptr<BonusInputEvent> onPlaceBonus;
    std::shared_ptr<BonusPlacedEvent> onPlaceBonusSuccess;
    std::shared_ptr<ReadOnlyTrigger> onClearFieldDoneTrigger;
    Engine::ComponentHandle<FigurePanelView> view;
    Engine::ComponentHandle<Engine::Camera> camera;
    SoundsContent soundsContent;
    std::shared_ptr<const GameConfig> gameConfig;
  };

  static std::shared_ptr<FigurePanelEntity> Create(Ctx ctx);

  // Redraws every shown figure view as fitting or not.
  void UpdateFiguresTransparency();

 private:
  explicit FigurePanelEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Wire();
  void OnSpawnNewFigure(const FigureDataPtr& figure, int slot);
  void OnSpawnNewBonus(const BonusDataPtr& bonus, int slot);

  Ctx _ctx;
  std::shared_ptr<Games::GameDelays> _delays;
};

}  // namespace Vornek::Quintar::Blocks
