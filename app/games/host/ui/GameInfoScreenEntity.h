// Binds the scene's HUD to the host's score, time left and pause state.
#pragma once

#include <memory>

#include "app/games/host/ui/GameInfoScreenView.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Games::UI {

// Holds no state: Create passes the context on and the view keeps its own copy, so the HUD's
// bindings last as long as the view, not the entity.
class GameInfoScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    Engine::ComponentHandle<GameInfoScreenView> gameInfoScreenView;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    // Writable because the HUD's pause button sets it to true.
    std::shared_ptr<::Rx::ReactiveProperty<bool>> gamePaused;
    // Empty while there is no timer, which hides the time text.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<GameInfoScreenView::TimeLeft>> gameOverTimeLeft;
  };

  static std::shared_ptr<GameInfoScreenEntity> Create(Ctx ctx) {
    auto entity = std::shared_ptr<GameInfoScreenEntity>(new GameInfoScreenEntity());
    // Without a view an entity is still returned, with nothing bound. The view's Ctx orders its
    // members differently.
    if (auto* view = ctx.gameInfoScreenView.Get())
      view->SetCtx({ctx.soundsContent, ctx.gamePaused, ctx.gameOverTimeLeft, ctx.score, ctx.callHaptic, ctx.playSound});
    return entity;
  }

 private:
  GameInfoScreenEntity() = default;
};

}  // namespace Vornek::Quintar::Games::UI
