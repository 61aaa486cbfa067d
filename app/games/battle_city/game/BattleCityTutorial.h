// The tutorial's two pages: each time it is shown it opens on page 1 with the next-page
// button locked for LockTime seconds (game time), so a tap meant for the start screen does
// not skip it; a click while unlocked turns to page 2.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Timers.h"
#include "engine/ui/Button.h"

namespace Vornek::Quintar::BattleCity {

class BattleCityTutorial : public Engine::Component {
 public:
  static constexpr double LockTime = 1.0;

  // Editor-set.
  Engine::GameObjectHandle _page1;
  Engine::GameObjectHandle _page2;
  Engine::ComponentHandle<Engine::UI::Button> _nextPageButton;

  void Show();
  bool IsLocked() const { return _isLocked; }

 protected:
  void OnDestroyed() override;

 private:
  void Start() override;
  void NextPage();

  bool _isLocked = false;
  Engine::TimerId _lock{};
  Engine::ListenerId _click{};
};

}  // namespace Vornek::Quintar::BattleCity
