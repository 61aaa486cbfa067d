/*
 * Shows page 1 under a timed lock and turns to page 2 on a click once the timer has cleared
 * _isLocked.
 */
#include "app/games/battle_city/game/BattleCityTutorial.h"

namespace Vornek::Quintar::BattleCity {

void BattleCityTutorial::Start() {
  // `this` in the button's list, removed when this component goes.
  if (auto* button = _nextPageButton.Get()) _click = button->AddOnClick([this] { NextPage(); });
}

void BattleCityTutorial::OnDestroyed() {
  Engine::Timers::Stop(_lock);
  if (auto* button = _nextPageButton.Get()) button->RemoveOnClick(_click);
}

void BattleCityTutorial::Show() {
  if (auto* page = _page1.Get()) page->SetActive(true);
  if (auto* page = _page2.Get()) page->SetActive(false);
  _isLocked = true;
  // A timer left from an earlier showing would unlock this one early: shown again after 0.6 s, it
  // would open 0.4 s later.
  Engine::Timers::Stop(_lock);
  // The timer holds a handle, not `this`, so a late call finds nothing once the component is gone.
  Engine::ComponentHandle<BattleCityTutorial> self = this;
  _lock = Engine::Timers::Start(Engine::TimeKind::Game, LockTime, 0, [self] {
    if (auto* tutorial = self.Get()) tutorial->_isLocked = false;
  });
}

void BattleCityTutorial::NextPage() {
  if (_isLocked) return;
  if (auto* page = _page1.Get()) page->SetActive(false);
  if (auto* page = _page2.Get()) page->SetActive(true);
}

}  // namespace Vornek::Quintar::BattleCity
