/*
 * Recomputes both output properties from scratch on each signal, so no earlier choice is
 * remembered. Start makes the first choice directly and then subscribes; the parameterless Choose
 * runs the typed one once per league type. The typed one copies its candidates out of the live
 * collections and searches the copy, turning to the participation store only when no activity
 * fits.
 */
#include "app/competition/leaderboards/ActiveLeaderboardsPm.h"

#include <algorithm>
#include <vector>

namespace Vornek::Quintar::Leaderboards {

namespace {

// The last of `candidates` by start time that `accept` takes; ties go to the later one.
template <class Accept>
LeaderboardParticipationDataPtr LatestStarted(std::vector<LeaderboardParticipationDataPtr> candidates, Accept accept) {
  // Equal start times keep their source order here, and the walk from the end then meets the later
  // one first: of starts 10, 20, 20 the second 20 is tried first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a->startUnixTime < b->startUnixTime; });
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
    if (accept(**it)) return *it;
  return nullptr;
}

}  // namespace

std::shared_ptr<ActiveLeaderboardsPm> ActiveLeaderboardsPm::Create(Ctx ctx) {
  std::shared_ptr<ActiveLeaderboardsPm> pm(new ActiveLeaderboardsPm(std::move(ctx)));
  pm->Start();
  return pm;
}

void ActiveLeaderboardsPm::Start() {
  Choose();
  AddUnsafe(_ctx.activities->ObserveCountChanged()->Subscribe([this](const size_t&) { Choose(); }));
  AddUnsafe(_ctx.leaderboardsUpdated->Subscribe([this] { Choose(); }));
}

void ActiveLeaderboardsPm::Choose() {
  _ctx.activeGameScoreLeadeboard->SetValue(Choose(Data::LedaerboardType::GAME_SCORE));
  _ctx.activeMedalsLeadeboard->SetValue(Choose(Data::LedaerboardType::MEDALS));
}

LeaderboardParticipationDataPtr ActiveLeaderboardsPm::Choose(Data::LedaerboardType type) const {
  const auto ofType = [type](const Data::LeaderboardParticipationData& p) {
    return p.leaderboard && p.leaderboard->type == type;
  };
  std::vector<LeaderboardParticipationDataPtr> activities;
  _ctx.activities->ForEach([&](const LeaderboardParticipationDataPtr& p) {
    // Nulls are dropped because the sort's comparison dereferences its elements.
    if (p) activities.push_back(p);
  });
  if (auto chosen = LatestStarted(std::move(activities), ofType)) return chosen;

  std::vector<LeaderboardParticipationDataPtr> all;
  _ctx.participations->ForEach([&](const std::string&, const LeaderboardParticipationDataPtr& p) {
    if (p) all.push_back(p);
  });
  // Unlike an activity, which is taken on its type alone, a stored participation must also be
  // IN_PROGRESS.
  return LatestStarted(std::move(all), [&](const Data::LeaderboardParticipationData& p) {
    return ofType(p) && p.state->Value() == Data::LeaderboardParticipationState::IN_PROGRESS;
  });
}

}  // namespace Vornek::Quintar::Leaderboards
