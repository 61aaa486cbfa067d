// Opens the game-over screen from its template under the UI root; the screen goes with
// the entity.
#pragma once

#include <memory>

#include "app/games/host/ui/GameOverScreenView.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Games::UI {

// Made only through Create, as the constructor is private. The context is not stored here; the
// view keeps it.
class GameOverScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    // Chooses the submit container: true shows the ads one, false the paid one.
    bool entryByAds = false;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameFinishedTrigger;
    // Raised by the exit button just before exitGame is called; null is skipped.
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onContinueButtonPressedTrigger;
    // Receives false from this screen; an empty function is skipped.
    std::function<void(bool)> exitGame;
  };

  static std::shared_ptr<GameOverScreenEntity> Create(Ctx ctx);
  // A plain pointer that does not keep the view alive.
  GameOverScreenView* View() const { return _view.Get(); }

 private:
  GameOverScreenEntity() = default;

  Engine::ComponentHandle<GameOverScreenView> _view;
};

}  // namespace Vornek::Quintar::Games::UI
