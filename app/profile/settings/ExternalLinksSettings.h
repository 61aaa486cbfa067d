// Outside pages opened in the system browser from the settings and onboarding screens.
#pragma once

#include <string>

namespace Vornek::Quintar {

struct ExternalLinksSettings {
  std::string helpUrl;
  std::string privacyPolicyUrl;
  std::string termsUrl;
  std::string legalUrl;
};

}  // namespace Vornek::Quintar
