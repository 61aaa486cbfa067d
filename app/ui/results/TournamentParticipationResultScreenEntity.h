// The participation result screen the hub opens after a multipass game (win pop-up allowed)
// and from the lists (not allowed). While the room is OPEN it is the waiting screen (every
// seat, the missing players, two one-time tutorial pop-ups); once closed, the result screen
// (pedestals, up to six entries with the player's, the full room leaderboard on demand) and,
// when allowed and the player won something, the win pop-up. Built once from the data at
// construction; disposing it closes every sub-view.
//   auto screen = TournamentParticipationResultScreenEntity::Create({...,.data = participation, ...});
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/results/ParticipationLeaderboardScreenView.h"
#include "app/ui/results/ParticipationResultScreenView.h"
#include "app/ui/results/ParticipationResultWaitingScreenView.h"
#include "app/ui/results/ParticipationWinScreenView.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentParticipationResultScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr const char* WAITING_SCREEN_SCORE_TERM = "TournamentWaiting.Score";
  static constexpr const char* WAITING_SCREEN_TUTORIAL_SAVE = "WAITING_SCREEN_TUTORIAL_SAVE";
  static constexpr const char* WAITING_SCREEN_TUTORIAL_PLAY_NEW_SAVE = "WAITING_SCREEN_TUTORIAL_PLAY_NEW_SAVE";
  static constexpr const char* WAITING_TUTORIAL_STEP = "meta_wait_result";
  static constexpr const char* WAITING_TUTORIAL_CLOSE_STEP = "meta_wait_result_close";
  static constexpr size_t MAX_PARTICIPANTS_IN_RESULT_LEADERBOARD = 6;

  template <class T>
  using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;

  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate resultWaitingScreenView;
    Framework::ViewTemplate resultScreenView;
    Framework::ViewTemplate winScreenView;
    Engine::GameObjectHandle uiRoot;
    Tournaments::MultipassTournamentParticipationDataPtr data;
    ReadOnly<Tournaments::MultipassTournamentDataPtr> combinedTournament;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> active;
    bool showWinScreen = false;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerName;
    ReadOnly<std::string> playerAvatarImage;
    ReadOnly<Data::TutorialStep> tutorialStep;  // not read here
    std::shared_ptr<::Rx::ReactiveProperty<bool>> waitingScreenTutorialSave;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> tryShowStartThirdRealTournamentScreen;
    ReadOnly<Tournaments::PlayMultipassTournamentGameDataPtr> lastPlayTournamentGameData;
    std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playTournamentGameCommand;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showSystemNotificationPopUp;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;  // the server-synced store
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  // Null data: nothing is built (logged).
  static std::shared_ptr<TournamentParticipationResultScreenEntity> Create(Ctx ctx);

  ParticipationResultWaitingScreenView* WaitingScreenView() const { return waitingScreenView.Get(); }
  ParticipationResultScreenView* ResultScreenView() const { return resultScreenView.Get(); }
  ParticipationLeaderboardScreenView* LeaderboardScreenView() const { return leaderboardScreenView.Get(); }
  ParticipationWinScreenView* WinScreenView() const { return winScreenView.Get(); }

 protected:
  void OnDispose() override;

 private:
  explicit TournamentParticipationResultScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  void CreateCommands();
  void CreateWaitingScreen();
  void CreateWaitingScreenTutorials(ParticipationResultWaitingScreenView& view);
  void CreateResultScreen();
  void ShowLeaderboardScreen();
  void ShowWinScreen();
  // The entry as shown: the player's own entries carry the player's current name and avatar.
  Data::LeaderboardUserData Shown(const Data::LeaderboardUserData& user) const;
  // An avatar view showing a fixed image, or the player's (which follows changes).
  void BindAvatar(const Engine::ComponentHandle<AvatarView>& avatar, const std::string& image) const;
  void BindPlayerAvatar(const Engine::ComponentHandle<AvatarView>& avatar) const;

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> showLeaderboardScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeLeaderboardScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeWinScreenCommand;
  Engine::ComponentHandle<ParticipationResultWaitingScreenView> waitingScreenView;
  Engine::ComponentHandle<ParticipationResultScreenView> resultScreenView;
  Engine::ComponentHandle<ParticipationLeaderboardScreenView> leaderboardScreenView;
  Engine::ComponentHandle<ParticipationWinScreenView> winScreenView;
  bool playNewTutorialSave = false;
};

}  // namespace Vornek::Quintar::UI
