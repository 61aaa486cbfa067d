// The per-game tutorial panel of the older level interface. Its visibility is remembered
// per game in the device preferences ("True" / "False" under the game's scene name; shown
// when nothing is stored); the change button toggles it, the hide button hides it unless
// the panel was enabled less than LOCK_TIME seconds ago, and the whole view goes when the
// game starts.
#pragma once

#include <memory>
#include <string>

#include "app/games/host/ui/ButtonFeedback.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games {

class GameTutorialScreenView : public Engine::Component {
 public:
  static constexpr const char* TUTORIAL_DEFAULT_ACTIVE = "True";
  static constexpr double LOCK_TIME = 1.0;

  struct Ctx {
    SoundsContent soundsContent;
    std::string gameSceneName;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStartedTrigger;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> tutorialDisplayed;
    std::shared_ptr<UI::CallHapticEvent> callHaptic;
    std::shared_ptr<UI::PlaySoundEvent> playSound;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> hideButton;
  Engine::ComponentHandle<Engine::UI::Button> changeVisibleButton;
  Engine::GameObjectHandle content;

  void SetCtx(Ctx ctx);

 protected:
  // Enabling is seen as an update that did not follow one in the frame before.
  void Update() override;
  void OnDestroyed() override { _ctx = {}; }

 private:
  bool IsLocked() const;
  void SetTutorialActive(bool active);

  Ctx _ctx;
  bool _isTutorialActive = true;
  double _unlockTime = 0;
  uint64_t _lastUpdateFrame = 0;
};

}  // namespace Vornek::Quintar::Games
