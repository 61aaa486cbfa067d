/*
 * Keeps the latest requested URL in one process-wide string, which each Open overwrites and
 * ResetForTests empties.
 */
#include "app/ui/hub/ExternalUrl.h"

#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI::ExternalUrl {
namespace {
std::string lastOpened;
}

void Open(const std::string& url) {
  lastOpened = url;
  DEBUG_LOG("Opening URL " + url);
}

std::string LastOpened() { return lastOpened; }
void ResetForTests() { lastOpened.clear(); }

}  // namespace Vornek::Quintar::UI::ExternalUrl
