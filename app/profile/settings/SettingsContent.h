// The four settings assets of the build (backend addresses, ad timings, remote-config
// keys, outside links), as the content storage carries them.
#pragma once

#include "app/profile/settings/AdvertisementSettings.h"
#include "app/profile/settings/ExternalLinksSettings.h"
#include "app/profile/settings/NetworkSettings.h"
#include "app/profile/settings/RemoteConfigSettings.h"

namespace Vornek::Quintar {

struct SettingsContent {
  Quintar::NetworkSettings _networkSettings;
  Quintar::AdvertisementSettings _advertisementSettings;
  Quintar::RemoteConfigSettings _remoteConfigSettings;
  Quintar::ExternalLinksSettings _externalLinksSettings;

  const Quintar::NetworkSettings& NetworkSettings() const { return _networkSettings; }
  const Quintar::AdvertisementSettings& AdvertisementSettings() const { return _advertisementSettings; }
  const Quintar::RemoteConfigSettings& RemoteConfigSettings() const { return _remoteConfigSettings; }
  const Quintar::ExternalLinksSettings& ExternalLinksSettings() const { return _externalLinksSettings; }
};

}  // namespace Vornek::Quintar
