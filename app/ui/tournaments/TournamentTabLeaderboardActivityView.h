// One league entry of the tournament tab: the league's prize pool, the time left (refreshed
// every minute of real time and on a language change, never below one minute) and a
// notification dot; a tap opens the league's leaderboard. Hidden while its league is null.
#pragma once

#include <memory>
#include <string>

#include "app/profile/data/ProfileData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/text/DateTime.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentTabLeaderboardActivityView : public Framework::BaseComponent {
 public:
  static constexpr const char* DAY_FULL_TERM = "Universal.DayFull";
  static constexpr const char* DAYS_FULL_TERM = "Universal.DaysFull";
  static constexpr const char* HOUR_TERM = "Universal.Hour";
  static constexpr const char* MINUTE_TERM = "Universal.Minute";
  static constexpr double COUNTDOWN_PERIOD_SECONDS = 60;

  using LeaderboardParticipation = Data::ProfileData::LeaderboardParticipationPtr;

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<LeaderboardParticipation>> data;
    std::shared_ptr<::Rx::ReactiveCommand<LeaderboardParticipation>> showLeaderboardScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> prizeValueText;
  Engine::ComponentHandle<Engine::UI::Text> remainingTimeValueText;
  Engine::ComponentHandle<Engine::UI::Button> showLeaderboardButton;
  Engine::GameObjectHandle notification;

  void SetCtx(Ctx ctx);
  Engine::GameObject* Notification() const { return notification.Get(); }

  // "05h 07m" under a day, "01 day" / "03 days" from one day on; at least one minute.
  static std::string RemainingTimeText(Framework::DateTime finish, Framework::DateTime now);

 protected:
  void OnDestroyed() override;

 private:
  void OnData(const LeaderboardParticipation& participation);
  void UpdateRemainingTime();
  void StopUpdates();

  Ctx _ctx;
  LeaderboardParticipation _current;
  ::Rx::DisposablePtr timerSubscription;
  ::Rx::DisposablePtr localizationSubscription;
};

}  // namespace Vornek::Quintar::UI
