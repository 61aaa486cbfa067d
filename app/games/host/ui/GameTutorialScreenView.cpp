/*
 * Keeps the panel, the displayed property and the stored preference in step by sending each later
 * change through SetTutorialActive. SetCtx restores the stored choice the same way, so a first
 * showing also writes the default. Update only keeps the time until which the hide button is
 * ignored; the change button does not ask it.
 */
#include "app/games/host/ui/GameTutorialScreenView.h"

#include "engine/Preferences.h"
#include "engine/Time.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Games {

void GameTutorialScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  // Subscription and button listeners end with this view's object.
  if (_ctx.gameStartedTrigger)
    ::Rx::AddTo(_ctx.gameStartedTrigger->Subscribe([this] { gameObject().SetActive(false); }), gameObject());
  if (auto* panel = content.Get()) panel->SetActive(false);
  if (auto* button = changeVisibleButton.Get())
    button->AddOnClick([this] {
      UI::GiveButtonFeedback(_ctx.soundsContent, _ctx.callHaptic, _ctx.playSound);
      SetTutorialActive(!_isTutorialActive);
    });
  if (auto* button = hideButton.Get())
    button->AddOnClick([this] {
      if (!IsLocked()) SetTutorialActive(false);
    });
  const std::string stored = Engine::Preferences::GetString(_ctx.gameSceneName, TUTORIAL_DEFAULT_ACTIVE);
  SetTutorialActive(stored == "True");
}

void GameTutorialScreenView::Update() {
  const uint64_t frame = Engine::Time::FrameCount();
  // After an update in frame 100, one in 101 leaves the lock alone, while one in 160 means the
  // view was off between and locks for another second.
  if (frame != _lastUpdateFrame + 1) _unlockTime = Engine::Time::TimeSinceStartup() + LOCK_TIME;
  _lastUpdateFrame = frame;
}

bool GameTutorialScreenView::IsLocked() const { return Engine::Time::TimeSinceStartup() < _unlockTime; }

void GameTutorialScreenView::SetTutorialActive(bool active) {
  _isTutorialActive = active;
  if (auto* panel = content.Get()) panel->SetActive(active);
  if (_ctx.tutorialDisplayed) _ctx.tutorialDisplayed->SetValue(active);
  Engine::Preferences::SetString(_ctx.gameSceneName, active ? "True" : "False");
}

}  // namespace Vornek::Quintar::Games
