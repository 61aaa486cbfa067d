/*
 * Releases the reactive members of rooms and participations, and totals a tournament's rewards by
 * joining the tables of its rounds.
 */
#include "app/profile/data/TournamentData.h"

namespace Vornek::Quintar::Data {

void RoomData::Dispose() {
  if (state) state->Dispose();
}

void TournamentParticipationData::Dispose() {
  // Ends the property, not the room it holds; the loop below disposes the rooms.
  if (currentRoom) currentRoom->Dispose();
  for (const auto& room : rooms)
    if (room) room->Dispose();
}

RewardData TournamentTotalReward(const std::vector<std::shared_ptr<RoundData>>& rounds) {
  std::vector<PlacementsRewardData> all;
  for (const auto& round : rounds)
    if (round) all.insert(all.end(), round->placementsRewards.begin(), round->placementsRewards.end());
  return TotalReward(all);
}

}  // namespace Vornek::Quintar::Data
