// The scene's resume countdown: shown when a pause ends, it counts 3, 2, 1 with a spinning
// picture, then hides and runs the callback it was shown with (which restarts game time).
// It counts real time, so it runs while the game's time scale is still 0; a new showing
// replaces a running one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::Games {

class GamePauseTimerScreenView : public Framework::BaseComponent {
 public:
  static constexpr uint32_t TimerSeconds = 3;
  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> showPauseTimerScreen;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> timerSeconds;
  Engine::GameObjectHandle loadingImage;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Show(std::function<void()> callback);
  void ShowNumber(uint32_t number);
  static void End(::Rx::DisposablePtr& running);

  Ctx _ctx;
  uint32_t _number = 0;
  ::Rx::DisposablePtr _interval;
  ::Rx::DisposablePtr _timer;
};

}  // namespace Vornek::Quintar::Games
