/*
 * Ends the observable members of the model and gives participations their sort order.
 */
#include "app/competition/multipass/MultipassTournamentData.h"

namespace Vornek::Quintar::Tournaments {

void MultipassTournamentData::Dispose() {
  participations->Dispose();
  participations->Clear();
}

int MultipassTournamentParticipationData::CompareTo(const MultipassTournamentParticipationData* other) const {
  if (!other) return 1;
  const auto mine = state->Value();
  const auto theirs = other->state->Value();
  // The higher state sorts first: CLAIMED (2) against OPEN (0) answers -1, the reverse answers 1,
  // and the dates are not read.
  if (mine != theirs) return mine > theirs ? -1 : 1;
  if (roomCreateDateTime != other->roomCreateDateTime) return roomCreateDateTime < other->roomCreateDateTime ? -1 : 1;
  return 0;
}

void MultipassTournamentParticipationData::Dispose() { state->Dispose(); }

}  // namespace Vornek::Quintar::Tournaments
