// One cell of the Match3 grid: its background, the tile's sprite on a moving root (falls,
// swaps and the reshuffle slide it home) and the pointer input. A press clears the drag
// lock, a release is a click on the cell (after a drag too: the rules ignore it while the
// swap runs), and a drag asks once for a swap towards the drag's larger axis.
#pragma once

#include <memory>
#include <vector>

#include "app/games/match3/game/Match3Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Match3 {

class TileView : public Framework::BaseComponent,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler,
                 public Engine::UI::IDragHandler {
 public:
  struct Ctx {
    std::shared_ptr<PositionEvent> onTileViewClick;
    std::shared_ptr<DragEvent> onTileViewDrag;
    Position position;
  };

  // Template-set.
  Engine::GameObjectHandle dynamicRoot;
  Engine::ComponentHandle<Engine::SpriteRenderer> backgroundSpriteRenderer;
  Engine::ComponentHandle<Engine::SpriteRenderer> tileSpriteRenderer;
  Engine::ComponentHandle<Engine::BoxCollider2D> collider2d;
  Engine::ComponentHandle<Engine::ParticleSystem> destroyFx;
  Engine::ComponentHandle<Engine::ParticleSystem> explosionFx;
  std::vector<Engine::ComponentHandle<Engine::ParticleSystem>> horizontalRocketsFx;
  std::vector<Engine::ComponentHandle<Engine::ParticleSystem>> verticalRocketsFx;

  int32_t value = 0;  // the shown tile value

  void SetCtx(Ctx ctx) { _ctx = std::move(ctx); }
  Position GetPosition() const { return _ctx.position; }

  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;

  // The direction a drag of `delta` asks for: the larger axis, a zero delta downward.
  static Position DragDirection(Engine::Vector2 delta);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx.onTileViewClick, _ctx.onTileViewDrag); }

 private:
  Ctx _ctx;
  bool _dragLocked = false;
};

}  // namespace Vornek::Quintar::Match3
