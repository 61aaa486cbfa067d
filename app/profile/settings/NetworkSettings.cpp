#include "app/profile/settings/NetworkSettings.h"

#include "engine/Application.h"

namespace Vornek::Quintar {

const NetworkSettings::ApiHosts& NetworkSettings::Hosts() const {
  return Engine::Application::Platform() == "android" ? androidApiHosts : commonApiHosts;
}

}  // namespace Vornek::Quintar
