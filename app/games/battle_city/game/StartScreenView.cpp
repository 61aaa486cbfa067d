/*
 * Switches between the start, tutorial and gameplay screens by setting their objects active, and
 * remembers in the preferences that the tutorial is done.
 */
#include "app/games/battle_city/game/StartScreenView.h"

#include "engine/Preferences.h"

namespace Vornek::Quintar::BattleCity {

void StartScreenView::Start() {
  if (auto* screen = gamePlayScreen.Get()) screen->SetActive(false);
  // `this` in the buttons' lists, removed when this component goes.
  if (auto* button = startGameButton.Get())
    _start = button->AddOnClick([this] {
      // The flag is stored and the screens are switched before startGame runs, so play begins with
      // the gameplay screen already active.
      Engine::Preferences::SetInt(IsTutorCompletedField, 1);
      if (auto* screen = gamePlayScreen.Get()) screen->SetActive(true);
      gameObject().SetActive(false);
      if (startGame) startGame();
    });
  if (auto* button = showTutorialButton.Get()) _show = button->AddOnClick([this] { ShowTutorial(); });
  if (auto* button = closeTutorialButton.Get())
    _close = button->AddOnClick([this] {
      if (auto* screen = tutorialScreen.Get()) screen->SetActive(false);
      gameObject().SetActive(true);
    });
  // A missing value reads as 0, so a first run opens the tutorial. The buttons are connected by
  // then, so its close button can lead back here.
  if (Engine::Preferences::GetInt(IsTutorCompletedField, 0) == 0) ShowTutorial();
}

void StartScreenView::ShowTutorial() {
  if (auto* screen = tutorialScreen.Get()) screen->SetActive(true);
  if (auto* view = tutorial.Get()) view->Show();
  gameObject().SetActive(false);
}

// The stored ids take out just this component's own callbacks, which hold `this`.
void StartScreenView::OnDestroyed() {
  if (auto* button = startGameButton.Get()) button->RemoveOnClick(_start);
  if (auto* button = showTutorialButton.Get()) button->RemoveOnClick(_show);
  if (auto* button = closeTutorialButton.Get()) button->RemoveOnClick(_close);
}

}  // namespace Vornek::Quintar::BattleCity
