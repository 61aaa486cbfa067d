// The start countdown of the older level interface: on its trigger it shows timeSeconds
// counting down in game time ("m:ss"), ticks the three countdown sounds in the last three
// seconds, then hides and runs timerComplete. Hidden until triggered.
#pragma once

#include <functional>
#include <memory>

#include "app/games/host/ui/ButtonFeedback.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::Games {

class GameStartTimerScreenView : public Engine::Component {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> startTimer;
    std::function<void()> timerComplete;
    std::shared_ptr<UI::PlaySoundEvent> playSound;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> timerText;
  float timeSeconds = 3;

  void SetCtx(Ctx ctx);

 protected:
  void OnCreated() override { gameObject().SetActive(false); }
  void OnDestroyed() override;

 private:
  void StartCountdown();
  void ShowTime();
  void PlayAfter(double seconds, const AudioClip& clip);

  Ctx _ctx;
  float _currentTime = 0;
  ::Rx::DisposablePtr _timer;
  ::Rx::CompositeDisposable _runs;  // the end and the sounds of the running countdown
};

}  // namespace Vornek::Quintar::Games
