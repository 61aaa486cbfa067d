// The signed-in player's profile as one record of reactive members. Copying the record copies
// the references: every copy, and every part handed a single member, sees and changes the same
// values. The gaming state assembles one per signed-in player; the five members it shares with
// the root and the profile entity (avatar key, first-session flag, the three switches) outlive
// the record, the others live as long as their owner.
//
//   auto profile = ProfileData::Assemble({.avatarImage = root.avatar, ...},
//                                        [this](::Rx::DisposablePtr member) { AddUnsafe(member); });
//   profile.tokens->SetValue(12.5);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/profile/data/DataEnums.h"
#include "app/profile/data/GameData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/data/PurchaseState.h"
#include "app/profile/data/TournamentPassData.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

// Records of the tournaments and activities, which build on this layer: the profile only holds
// them by pointer.
namespace Vornek::Quintar::Tournaments {
struct MultipassTournamentData;
struct MultipassTournamentParticipationData;
}  // namespace Vornek::Quintar::Tournaments
namespace Vornek::Quintar::Activities {
struct ActivityData;
}  // namespace Vornek::Quintar::Activities

namespace Vornek::Quintar::Data {

struct ProfileData {
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  template <class T>
  using Collection = std::shared_ptr<::Rx::ReactiveCollection<T>>;
  template <class K, class V>
  using Dictionary = std::shared_ptr<::Rx::ReactiveDictionary<K, V>>;

  using TournamentPtr = std::shared_ptr<Tournaments::MultipassTournamentData>;
  using ParticipationPtr = std::shared_ptr<Tournaments::MultipassTournamentParticipationData>;
  using LeaderboardParticipationPtr = std::shared_ptr<LeaderboardParticipationData>;
  using ActivityPtr = std::shared_ptr<Activities::ActivityData>;

  // The members that outlive the record: the root's avatar key and the profile entity's
  // first-session flag and switches.
  struct SharedMembers {
    Property<std::string> avatarImage;
    Property<bool> firstSessionProcessed;
    Property<bool> notificationsDisabled;
    Property<bool> hapticsDisabled;
    Property<bool> soundsDisabled;
  };

  // New members at their initial values for everything but the shared ones, which are taken
  // as given (a missing one throws ArgumentNullException naming it). `own` receives each new
  // member in creation order, so its owner disposes them; it may be empty.
  static ProfileData Assemble(SharedMembers shared, const std::function<void(::Rx::DisposablePtr)>& own = {});

  Property<std::string> name;
  Property<std::string> avatarImage;
  Property<bool> emailValidated;
  Property<bool> ageConfirmed;
  Property<bool> firstSessionProcessed;
  Property<uint32_t> gamesCount;
  Property<uint32_t> sessionNum;
  Property<bool> payer;
  Property<double> paymentsSum;
  Property<double> withdrawSum;
  Property<uint32_t> adsViewed;
  Property<double> lifetimeAdsRevenue;
  Property<bool> cheater;
  Property<std::string> coreTournamentAbTestGroup;
  Property<std::string> coreAdsAbTestGroup;
  Property<TutorialStep> tutorialStep;
  Property<uint32_t> tickets;
  Property<double> tokens;
  Collection<GameDataPtr> games;
  Property<TournamentPtr> combinedTournament;
  Property<TournamentPassDataPtr> tournamentPass;  // null while the player holds no pass
  Dictionary<std::string, TournamentPtr> tournaments;
  Dictionary<std::string, ParticipationPtr> tournamentsParticipations;
  Dictionary<std::string, LeaderboardParticipationPtr> leaderboardParticipations;
  Property<LeaderboardParticipationPtr> activeGameScoreLeaderboard;
  Property<LeaderboardParticipationPtr> activeMedalsLeaderboard;
  Collection<ParticipationPtr> tournamentParticipationActivities;
  Collection<LeaderboardParticipationPtr> leaderboardActivities;
  Collection<ActivityPtr> historyActivities;
  Property<int32_t> newActivitiesCount;
  Property<bool> notificationsDisabled;
  Property<bool> hapticsDisabled;
  Property<bool> soundsDisabled;
  Property<PurchaseState> purchaseState;
  Property<std::string> purchaseSource;
  Property<bool> recentTabTutorialCompleted;
  Property<bool> eventsTabTutorialCompleted;
  Property<bool> waitingScreenTutorialSave;
  // The server-synced store's values as the profile answer last brought them.
  Dictionary<std::string, std::string> customProperties;
};

}  // namespace Vornek::Quintar::Data
