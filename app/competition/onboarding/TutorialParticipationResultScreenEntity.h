// The tutorial tournament's result: the top three on pedestals, up to six entries with the
// player always among them, the full ranking on demand and a win pop-up with the player's
// prize over it. Its close button leads on to the first real tournament; a free-play start
// from it (or from anywhere) closes it too.
#pragma once

#include <memory>
#include <string>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/TournamentData.h"
#include "app/profile/data/TutorialTournamentData.h"
#include "app/ui/onboarding/TutorialParticipationResultScreenView.h"
#include "app/ui/results/BasePlayerLeaderboardElementView.h"
#include "app/ui/results/ParticipationLeaderboardScreenView.h"
#include "app/ui/results/ParticipationWinScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::Tutorial {

class TutorialParticipationResultScreenEntity : public Framework::BaseDisposable {
 public:
  using PlayCommand = UI::TutorialParticipationResultScreenView::PlayCommand;
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate resultScreenView;
    Framework::ViewTemplate winScreenView;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> combinedTournament;
    std::shared_ptr<const Data::TutorialTournamentParticipationData> data;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerName;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerAvatarImage;
    std::shared_ptr<PlayCommand> playNewParticipationCommand;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showStartRealTournamentScreen;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr size_t SHOWN_ENTRIES = 6;

  static std::shared_ptr<TutorialParticipationResultScreenEntity> Create(Ctx ctx);

  // A tutorial table entry as a ranking row (place from 1).
  static Data::RoomPlacementData MapTutorialRoomPlacementDataToRoomPlacementData(
      const Data::TutorialRoomPlacementData& entry, const std::string& userId);

  UI::TutorialParticipationResultScreenView* ResultView() const { return _resultScreenView.Get(); }
  UI::ParticipationLeaderboardScreenView* LeaderboardView() const { return _leaderboardScreenView.Get(); }
  UI::ParticipationWinScreenView* WinView() const { return _winScreenView.Get(); }

 protected:
  void OnDispose() override;

 private:
  using AvatarProperty = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>>;
  explicit TutorialParticipationResultScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void BuildResultView();
  void BuildWinScreen();
  void ShowLeaderboard();
  std::string UserId() const;
  // The entry mapped, with the player's current name for the player's own entry.
  Data::RoomPlacementData Map(const Data::TutorialRoomPlacementData& entry) const;
  // The live avatar for the player, else a property holding the stored one.
  AvatarProperty AvatarOf(const Data::TutorialRoomPlacementData& entry) const;
  void BindAvatar(const Engine::ComponentHandle<UI::AvatarView>& avatar,
                  const Data::TutorialRoomPlacementData& entry) const;
  void Report(const std::string& step);

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> _closeScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> _showLeaderboardScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> _closeLeaderboardScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> _closeWinScreenCommand;
  Engine::ComponentHandle<UI::TutorialParticipationResultScreenView> _resultScreenView;
  Engine::ComponentHandle<UI::ParticipationLeaderboardScreenView> _leaderboardScreenView;
  Engine::ComponentHandle<UI::ParticipationWinScreenView> _winScreenView;
};

}  // namespace Vornek::Quintar::Tutorial
