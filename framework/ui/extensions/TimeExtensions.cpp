/*
 * Formats a time for analytics by passing it to the shared formatter with a fixed pattern.
 */
#include "framework/ui/extensions/TimeExtensions.h"

#include "framework/text/Formatter.h"

namespace Vornek::Framework::Extensions::TimeExtensions {

std::string ToAnalyticsUniversalTime(DateTime time) { return Text::Formatter::ToString(time, "u"); }

}  // namespace Vornek::Framework::Extensions::TimeExtensions
