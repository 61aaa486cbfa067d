/*
 * Hands the level the host's own shared objects, so raises and values pass straight between them
 * with no copying step.
 */
#include "app/games/host/LevelViewBridge.h"

#include "rx/AddTo.h"

namespace Vornek::Quintar::Games {

void ConnectLevelView(LevelView& levelView, const GameEntryPoint::Ctx& host) {
  // The lambda holds the start trigger itself, because the host context is only borrowed for this
  // call.
  if (host.gameStartedExternalTrigger && host.startGameTrigger)
    ::Rx::AddTo(host.gameStartedExternalTrigger->Subscribe([start = host.startGameTrigger] { start->Notify(); }),
                levelView.gameObject());
  levelView.SetCtx({host.gameStartedExternalTrigger, host.gameOverExternalEvent, host.finishGameTrigger,
                    host.gamePaused, host.gameScore, host.addScoreEvent, host.addScoreEvent,
                    std::make_shared<Framework::Rx::ReactiveTrigger>(), host.callHaptic, host.playSound,
                    host.stopSound});
}

}  // namespace Vornek::Quintar::Games
