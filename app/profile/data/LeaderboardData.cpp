/*
 * Disposes the four reactive members of a participation, skipping any pointer that is null.
 */
#include "app/profile/data/LeaderboardData.h"

namespace Vornek::Quintar::Data {

void LeaderboardParticipationData::Dispose() {
  if (ownPlace) ownPlace->Dispose();
  if (ownReward) ownReward->Dispose();
  if (state) state->Dispose();
  if (placements) placements->Dispose();
}

}  // namespace Vornek::Quintar::Data
