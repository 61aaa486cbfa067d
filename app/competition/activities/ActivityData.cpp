/*
 * Orders activities by numeric type and then by start, so a UFO tournament (1) precedes a medals
 * league (3) whatever their dates.
 */
#include "app/competition/activities/ActivityData.h"

namespace Vornek::Quintar::Activities {

int ActivityData::CompareTo(const ActivityData* other) const {
  if (!other) return 1;
  const int byType = static_cast<int>(type) - static_cast<int>(other->type);
  if (byType != 0) return byType;
  if (startDateTime < other->startDateTime) return -1;
  return startDateTime > other->startDateTime ? 1 : 0;
}

}  // namespace Vornek::Quintar::Activities
