// One finished participation as the activity lists show it: made once by ActivitiesPm from a
// multipass or league participation, which the typed forms keep as `source`. Shared by
// pointer (ProfileData::ActivityPtr); the screens tell the kind apart by the typed form.
//
//   auto activity = std::make_shared<TournamentActivityData>();
//   activity->source = participation;
//   if (auto* tournament = dynamic_cast<const TournamentActivityData*>(entry.get())) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/data/RewardData.h"
#include "framework/text/DateTime.h"

namespace Vornek::Quintar::Activities {

enum class ActivityType : int32_t {
  NONE = 0,
  UFO_TOURNAMENT = 1,
  BLOCKS_TOURNAMENT = 2,
  MEDALS_LEADERBOARD = 3,
  GAME_SCORE_LEADERBOARD = 4,
};

struct ActivityData {
  std::string sourceId;   // the participation's id: the activity's key
  std::string name;       // the tournament's or leaderboard's display name
  std::string iconImage;  // remote icon name
  ActivityType type = ActivityType::NONE;
  Data::RewardData reward;
  uint32_t place = 0;
  Framework::DateTime startDateTime{};
  Framework::DateTime finishDateTime{};

  virtual ~ActivityData() = default;

  // Ascending type, then earlier start; any activity sorts after none (null answers 1).
  virtual int CompareTo(const ActivityData* other) const;
};

// The activity with the participation it was made from.
template <class T>
struct SourcedActivityData : ActivityData {
  std::shared_ptr<T> source;
};

using TournamentActivityData = SourcedActivityData<Tournaments::MultipassTournamentParticipationData>;
using LeaderboardActivityData = SourcedActivityData<Data::LeaderboardParticipationData>;

// Strict order by CompareTo, for std::sort.
inline bool ActivityBefore(const std::shared_ptr<ActivityData>& a, const std::shared_ptr<ActivityData>& b) {
  if (!a || !b) return !a && b;  // empty entries first, as CompareTo puts them
  return a->CompareTo(b.get()) < 0;
}

}  // namespace Vornek::Quintar::Activities
