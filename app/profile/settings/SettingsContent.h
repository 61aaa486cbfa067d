// The settings assets of the build (backend addresses, ad timings, remote-config keys,
// outside links, the push and ad SDKs' ids, the analytics providers' keys), as the content storage carries them.
#pragma once

#include "app/profile/settings/AdvertisementSettings.h"
#include "app/profile/settings/AnalyticsSettings.h"
#include "app/profile/settings/ExternalLinksSettings.h"
#include "app/profile/settings/NetworkSettings.h"
#include "app/profile/settings/NotificationsSettings.h"
#include "app/profile/settings/RemoteConfigSettings.h"
#include "framework/ads/IronSourceSettings.h"

namespace Vornek::Quintar {

struct SettingsContent {
  Quintar::NetworkSettings _networkSettings;
  Quintar::AdvertisementSettings _advertisementSettings;
  Quintar::RemoteConfigSettings _remoteConfigSettings;
  Quintar::ExternalLinksSettings _externalLinksSettings;
  Quintar::NotificationsSettings _notificationsSettings;
  Framework::Advertisements::IronSourceSettings _ironSourceSettings;
  Quintar::AnalyticsSettings _analyticsSettings;

  const Quintar::NetworkSettings& NetworkSettings() const { return _networkSettings; }
  const Quintar::AdvertisementSettings& AdvertisementSettings() const { return _advertisementSettings; }
  const Quintar::RemoteConfigSettings& RemoteConfigSettings() const { return _remoteConfigSettings; }
  const Quintar::ExternalLinksSettings& ExternalLinksSettings() const { return _externalLinksSettings; }
  const Quintar::NotificationsSettings& NotificationsSettings() const { return _notificationsSettings; }
  const Framework::Advertisements::IronSourceSettings& IronSourceSettings() const { return _ironSourceSettings; }
  const Quintar::AnalyticsSettings& AnalyticsSettings() const { return _analyticsSettings; }
};

}  // namespace Vornek::Quintar
