/*
 * Picks the host set from the platform name, ignoring letter case, and returns a reference into
 * the settings object, which must therefore outlive it.
 */
#include "app/profile/settings/NetworkSettings.h"

#include "engine/Application.h"
#include "framework/text/Ascii.h"

namespace Vornek::Quintar {

const NetworkSettings::ApiHosts& NetworkSettings::Hosts() const {
  return Framework::Text::EqualsIgnoreCase(Engine::Application::Platform(), "android") ? androidApiHosts
                                                                                       : commonApiHosts;
}

}  // namespace Vornek::Quintar
