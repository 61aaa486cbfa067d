/*
 * Assembles a profile from members the caller supplies and members created here. The supplied ones
 * are required and are not passed to `own`, so their disposal stays with their supplier. The
 * created ones are passed to `own` one by one, in creation order. The required members are checked
 * first, so a missing one throws before anything is created or handed over.
 */
#include "app/profile/data/ProfileData.h"

#include <type_traits>
#include <utility>

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Data {

namespace {

// Passes the same pointer through, so the profile and its supplier see one object; `name` tells
// the exception which member was null.
template <class T>
std::shared_ptr<T> Shared(std::shared_ptr<T> member, const char* name) {
  if (!member) throw Framework::ArgumentNullException(name);
  return member;
}

}  // namespace

ProfileData ProfileData::Assemble(SharedMembers shared, const std::function<void(::Rx::DisposablePtr)>& own) {
  ProfileData data;
  data.avatarImage = Shared(std::move(shared.avatarImage), "avatarImage");
  data.firstSessionProcessed = Shared(std::move(shared.firstSessionProcessed), "firstSessionProcessed");
  data.notificationsDisabled = Shared(std::move(shared.notificationsDisabled), "notificationsDisabled");
  data.hapticsDisabled = Shared(std::move(shared.hapticsDisabled), "hapticsDisabled");
  data.soundsDisabled = Shared(std::move(shared.soundsDisabled), "soundsDisabled");

  // Takes the type to build from the field itself, so a new member needs only one more call.
  // Without further arguments the member is default-constructed.
  auto make = [&own](auto& member, auto... initial) {
    using Member = typename std::remove_reference_t<decltype(member)>::element_type;
    member = std::make_shared<Member>(initial...);
    // `own` gets the same object the field holds; with an empty `own`, the profile's pointers
    // alone keep the members.
    if (own) own(member);
  };
  // In the order the gaming state creates them.
  make(data.name);
  make(data.emailValidated);
  make(data.tickets);
  make(data.tokens);
  make(data.gamesCount);
  make(data.sessionNum);
  make(data.payer);
  make(data.cheater);
  make(data.paymentsSum);
  make(data.withdrawSum);
  make(data.adsViewed);
  make(data.lifetimeAdsRevenue);
  make(data.coreTournamentAbTestGroup);
  make(data.coreAdsAbTestGroup);
  make(data.tutorialStep, TutorialStep::TUTORIAL_GAME);
  make(data.games);
  make(data.combinedTournament);
  make(data.tournamentPass);
  make(data.tournaments);
  make(data.tournamentsParticipations);
  make(data.leaderboardParticipations);
  make(data.activeGameScoreLeaderboard);
  make(data.activeMedalsLeaderboard);
  make(data.tournamentParticipationActivities);
  make(data.leaderboardActivities);
  make(data.historyActivities);
  make(data.newActivitiesCount);
  // Starts from a named value, as `tutorialStep` does, where the other members rely on their
  // default constructor.
  make(data.purchaseState, PurchaseState::Available);
  make(data.purchaseSource);
  make(data.ageConfirmed);
  make(data.recentTabTutorialCompleted);
  make(data.eventsTabTutorialCompleted);
  make(data.waitingScreenTutorialSave);
  make(data.customProperties);
  return data;
}

}  // namespace Vornek::Quintar::Data
