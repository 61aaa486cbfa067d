// Opens the pause screen from its template under the UI root; the screen goes with the
// entity.
#pragma once

#include <memory>

#include "app/games/host/ui/GamePauseScreenView.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Games::UI {

// Keeps only a handle to the opened view; the context given to Create lives on in the view.
class GamePauseScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    // When null, the view leaves the visibility of both the count and the cost text untouched.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint16_t>> freePausesLeft;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> scorePenalty;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    // True means off. The screen's switch flips the value; with null the switch does nothing, not
    // even its feedback.
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
    // Works both ways: its value shows or hides the screen, and continue sets it to false.
    std::shared_ptr<::Rx::ReactiveProperty<bool>> gamePaused;
    std::function<void(bool)> exitGame;
  };

  static std::shared_ptr<GamePauseScreenEntity> Create(Ctx ctx);
  GamePauseScreenView* View() const { return _view.Get(); }

 private:
  GamePauseScreenEntity() = default;

  Engine::ComponentHandle<GamePauseScreenView> _view;
};

}  // namespace Vornek::Quintar::Games::UI
