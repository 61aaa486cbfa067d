// Opening an outside page (store page, help link) through the platform. The headless
// engine has no browser: the request is logged and remembered so tests can read it.
#pragma once

#include <string>

namespace Vornek::Quintar::UI::ExternalUrl {

void Open(const std::string& url);
// The last URL opened, empty when none.
std::string LastOpened();
void ResetForTests();

}  // namespace Vornek::Quintar::UI::ExternalUrl
