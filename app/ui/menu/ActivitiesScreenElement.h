// A sortable entry of a combined activity list (leagues and tournaments, running or done):
// its kind, state and start, and the participation it stands for. No list builds these yet;
// they order as such a list would: by state (complete first), then kind, then start.
// (Their own namespace: `Activities` inside UI would hide the activity records' namespace.)
#pragma once

#include <cstdint>
#include <memory>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/profile/data/LeaderboardData.h"
#include "framework/text/DateTime.h"

namespace Vornek::Quintar::UI::ActivityElements {

enum class ActivityType : uint8_t { UNKNOWN = 0, MEDALS_LEADERBOARD = 1, GAME_SCORE_LEADERBOARD = 2, TOURNAMENT = 3 };
enum class ActivityState : uint8_t { UNKNOWN = 0, COMPLETE = 1, IN_PROGRESS = 2 };

struct ActivitiesScreenElement {
  ActivityType type = ActivityType::UNKNOWN;
  ActivityState state = ActivityState::UNKNOWN;
  Framework::DateTime startDateTime{};

  virtual ~ActivitiesScreenElement() = default;

  // Any element sorts after none (null answers 1).
  int CompareTo(const ActivitiesScreenElement* other) const {
    if (!other) return 1;
    if (state != other->state) return state < other->state ? -1 : 1;
    if (type != other->type) return type < other->type ? -1 : 1;
    if (startDateTime != other->startDateTime) return startDateTime < other->startDateTime ? -1 : 1;
    return 0;
  }
};

template <class T>
struct SourcedActivitiesScreenElement : ActivitiesScreenElement {
  std::shared_ptr<T> data;
};

using TournamentActivitiesScreenElement =
    SourcedActivitiesScreenElement<Tournaments::MultipassTournamentParticipationData>;
using LeaderboardActivitiesScreenElement = SourcedActivitiesScreenElement<Data::LeaderboardParticipationData>;

}  // namespace Vornek::Quintar::UI::ActivityElements
