/*
 * Carries a level's calls out to the events given in its Ctx and brings the host's signals back in
 * through the component's own callback lists. SetCtx joins both directions and has to run before
 * Start, which otherwise logs an error.
 */
#include "app/games/host/LevelView.h"

#include "framework/core/Debug.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Games {
namespace {

// A null event drops the call silently, so a Ctx may leave out what a level does not use.
template <class E, class... A>
void Raise(const std::shared_ptr<E>& event, A&&... args) {
  if (event) event->Notify(std::forward<A>(args)...);
}

}  // namespace

// Connected through ConnectLevelView (LevelViewBridge.h) it is in use; alone it reaches nobody.
void LevelView::Start() {
  if (!_connected) Debug::LogError(OBSOLETE_MESSAGE);
}

void LevelView::AddScore(uint32_t points) { Raise(_ctx.addScoreEvent, points); }
void LevelView::AddScoreNoMultiplier(uint32_t points) { Raise(_ctx.addScoreNoMultiplierEvent, points); }
void LevelView::ResetScoreMultiplier() { Raise(_ctx.resetScoreMultiplier); }
void LevelView::FinishGame() { Raise(_ctx.gameFinishTrigger); }
void LevelView::CallHaptic(Haptics::HapticTypes type) { Raise(_ctx.callHaptic, type); }
void LevelView::PlaySound(const Sounds::PlaySoundData& data) { Raise(_ctx.playSound, data); }
// Passes on a new record built from sound and isOneShot alone.
void LevelView::StopSound(const Sounds::StopSoundData& data) {
  Raise(_ctx.stopSound, Sounds::StopSoundData{data.sound, data.isOneShot});
}

// Call it once per component: the subscriptions last as long as the game object, so a second call
// adds another set beside the first.
void LevelView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  _connected = true;
  // The callback lists are members of this component, which outlives its object's
  // subscriptions.
  if (_ctx.gameOverExternalEvent)
    ::Rx::AddTo(_ctx.gameOverExternalEvent->Subscribe(
                    [this](const GameOverExternalReason& reason) { GameOverExternal.Notify(reason); }),
                gameObject());
  if (_ctx.gameStartedTrigger)
    ::Rx::AddTo(_ctx.gameStartedTrigger->Subscribe([this] { OnGameStarted.Notify(); }), gameObject());
  if (_ctx.gamePaused)
    ::Rx::AddTo(_ctx.gamePaused->Subscribe([this](const bool& paused) { GamePaused.Notify(paused); }), gameObject());
}

}  // namespace Vornek::Quintar::Games
