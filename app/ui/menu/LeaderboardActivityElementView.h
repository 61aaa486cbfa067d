// One league period as a row of a combined activity list: the league's name, the period's
// start date, the player's place once there is one, whether it runs or is over, the total
// prize and the time left (refreshed every minute of real time). Its button opens the
// league's leaderboard. No list shows it yet.
#pragma once

#include <memory>
#include <string>

#include "app/profile/data/LeaderboardData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class LeaderboardActivityElementView : public Framework::BaseComponent {
 public:
  using Participation = std::shared_ptr<Data::LeaderboardParticipationData>;

  struct Ctx {
    Participation data;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> applicationScreensDisplayState;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateElementsTrigger;
    std::shared_ptr<::Rx::IReactiveCommand<Participation>> showLeaderboardScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> titleText;
  Engine::ComponentHandle<Engine::UI::Text> dateText;
  Engine::ComponentHandle<Engine::UI::Text> rewardText;
  Engine::GameObjectHandle yourPlaceContainer;
  Engine::ComponentHandle<Engine::UI::Text> yourPlaceText;
  Engine::GameObjectHandle waitingStatusContainer;
  Engine::GameObjectHandle completedStatusContainer;
  Engine::ComponentHandle<Engine::UI::Text> remainingTimeText;
  Engine::ComponentHandle<Engine::UI::Button> showLeaderboardButton;

  void SetCtx(Ctx ctx);
  // Time left until `finish`, never under one minute: "05h 07m" under a day, else "02d 03h".
  static std::string RemainingTime(Framework::DateTime finish, Framework::DateTime now);

 protected:
  void OnDestroyed() override;

 private:
  void Refresh();
  void RefreshRemainingTime();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
