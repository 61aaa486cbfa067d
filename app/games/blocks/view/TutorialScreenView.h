// The end screen of the scripted first game: shows the real game's length ("m:ss", or
// "h:mm:ss" from an hour on) and, each time it is asked, appears after showDelay seconds of
// game time; its button runs the caller's action once and hides the screen.
//
//   view->SetCtx({members.showTutorialScreenEvent, tuning.gameDurationSeconds});
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/games/blocks/view/BlocksViewTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Blocks {

class TutorialScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<ReadOnlyEvent<std::function<void()>>> showEvent;
    float gameDurationInSeconds = 0;
  };

  // Scene-set.
  Engine::ComponentHandle<Engine::UI::Button> button;
  float showDelay = 0.5f;
  std::vector<Engine::ComponentHandle<Engine::UI::Text>> timerTexts;

  void SetCtx(Ctx ctx);
  static std::string FormatDuration(float seconds);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx, _onContinue); }

 private:
  void Show(std::function<void()> onContinue);

  Ctx _ctx;
  std::function<void()> _onContinue;
  std::optional<Engine::ListenerId> _listener;
};

}  // namespace Vornek::Quintar::Blocks
