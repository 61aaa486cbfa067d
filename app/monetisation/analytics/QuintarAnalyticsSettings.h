// The analytics providers' keys: the build's settings asset, as the facade takes them.
#pragma once

#include "app/profile/settings/AnalyticsSettings.h"

namespace Vornek::Quintar::Analytics {

using QuintarAnalyticsSettings = Quintar::AnalyticsSettings;

}  // namespace Vornek::Quintar::Analytics
