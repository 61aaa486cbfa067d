/*
 * Takes the start screen from tap to play: a click starts a repeating one-second timer whose
 * callback lowers the count until Tick stops it, starts the game and hides this object. The timer
 * id doubles as the counting-down flag, which clicks and Update check together with the game
 * logic's state.
 */
#include "app/games/game2048/game/PrepareScreenView.h"

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::Game2048 {
namespace {

void SetActive(const Engine::GameObjectHandle& handle, bool active) {
  if (auto* object = handle.Get()) object->SetActive(active);
}

}  // namespace

void PrepareScreenView::Start() {
  SetActive(tapToStartScreen, true);
  SetActive(countdownScreen, false);
}

GameManager* PrepareScreenView::Manager() {
  if (!gameManager.Get()) gameManager = Engine::GameObject::FindObjectOfType<GameManager>();
  return gameManager.Get();
}

// A missing manager, or one whose logic does not exist yet, counts as not begun, so the screen
// stays up.
bool PrepareScreenView::PlayBegan() {
  auto* manager = Manager();
  const Game2048Logic* logic = manager ? manager->Logic() : nullptr;
  return logic && logic->State() != GameState::PREPARE;
}

void PrepareScreenView::OnPointerClick(const Engine::UI::PointerEventData&) {
  if (IsCountingDown() || PlayBegan()) return;
  _currentCountdownSeconds = countdownSeconds;
  UpdateCountdown();
  SetActive(tapToStartScreen, false);
  SetActive(countdownScreen, true);
  // A configured 0 or less starts no timer: play begins within the click itself. With 3, the text
  // goes 3s, 2s, 1s, 0s and Tick follows on the third callback.
  if (_currentCountdownSeconds <= 0) {
    Tick();
    return;
  }
  // Stopped when this view goes, so `this` outlives it.
  _countdownUpdateTimer = Engine::Timers::Start(Engine::TimeKind::Game, 1, 1, [this] {
    --_currentCountdownSeconds;
    UpdateCountdown();
    if (_currentCountdownSeconds <= 0) Tick();
  });
}

void PrepareScreenView::UpdateCountdown() {
  if (auto* text = countdownText.Get())
    text->SetText(Framework::Text::Formatter::Format(COUNTDOWN_FORMAT, _currentCountdownSeconds));
}

void PrepareScreenView::Tick() {
  StopTimer();
  if (auto* manager = Manager()) manager->StartGame();
  // The host's clock starts with play; its start screen may be this very object.
  if (auto* host = hostStart.Get()) host->Press();
  gameObject().SetActive(false);
}

void PrepareScreenView::Update() {
  if (!IsCountingDown() && PlayBegan()) gameObject().SetActive(false);
}

void PrepareScreenView::StopTimer() {
  if (_countdownUpdateTimer) Engine::Timers::Stop(_countdownUpdateTimer);
  _countdownUpdateTimer = 0;
}

void PrepareScreenView::OnDestroyed() {
  StopTimer();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::Game2048
