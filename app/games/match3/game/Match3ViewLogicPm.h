// Shows what the Match3 rules did: each cell's picture from its value, and the animations
// that follow the rules' events (a tile grows and goes when destroyed, falls slide in from
// their source, swaps slide the two roots home, a failed swap goes and comes back, the
// reshuffle exchanges random pairs). Values are shown at once; only the moving roots
// animate, on the game clock.
#pragma once

#include <memory>

#include "app/games/match3/game/TileFieldView.h"
#include "engine/tween/Ease.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Match3 {

class Match3ViewLogicPm : public Framework::BaseDisposable {
 public:
  static constexpr double TilesSwapDuration = 0.1;
  static constexpr double MoveLineDownBaseTime = 0.13;
  static constexpr double MoveLineDownBonusTime = 0.015;
  static constexpr double SpecialPulseTime = 0.1;
  static constexpr double DestroyGrowTime = 0.05;
  static constexpr double RegenerationSlideTime = 0.5;
  static constexpr float GrowScale = 1.4f;

  struct Ctx {
    std::shared_ptr<PositionEvent> onTileViewClick;
    std::shared_ptr<DragEvent> onTileViewDrag;
    std::shared_ptr<CellEvent> onTileValueChanged;
    std::shared_ptr<CellEvent> onTileDestroyed;
    std::shared_ptr<CellEvent> onTileExploded;
    std::shared_ptr<CellEvent> onTileLaunchHorizontalRockets;
    std::shared_ptr<CellEvent> onTileLaunchVerticalRockets;
    std::shared_ptr<PairEvent> onTileMoveFrom;
    std::shared_ptr<PairEvent> onTilesSwapSuccess;
    std::shared_ptr<PairEvent> onTilesSwapFail;
    std::shared_ptr<Trigger> onRegeneration;
    Engine::ComponentHandle<TileFieldView> tileFieldView;
    TilesConfig tilesConfig;
  };

  static std::shared_ptr<Match3ViewLogicPm> Create(Ctx ctx);

 private:
  explicit Match3ViewLogicPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void InitTiles();
  void Wire();
  void SetTileValue(Position p, int32_t v);
  void OnTileDestroyed(Position p, int32_t v);
  void OnTileMoveFrom(Position to, Position from);
  void OnTilesSwapSuccess(Position a, int32_t va, Position b, int32_t vb);
  void OnTilesSwapFail(Position a, Position b);
  void OnRegeneration();
  // Puts the cell's moving root `offset` away from its rest and slides it home.
  void SlideHome(Position p, Engine::Vector3 offset, double seconds, Engine::Tween::Ease ease);
  TileView* View(Position p) const;

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Match3
