// Who caused an analytics event; sent in lower case as "event_category".
#pragma once

#include <cstdint>
#include <string>

namespace Vornek::Quintar::Analytics {

enum class AnalyticEventType : int32_t { USER = 0, SERVER = 1, SYSTEM = 2 };

// "user", "server", "system"; empty for a value outside the enumeration.
inline std::string EventCategoryName(AnalyticEventType type) {
  switch (type) {
    case AnalyticEventType::USER: return "user";
    case AnalyticEventType::SERVER: return "server";
    case AnalyticEventType::SYSTEM: return "system";
  }
  return {};
}

}  // namespace Vornek::Quintar::Analytics
