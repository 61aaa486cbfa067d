// The location screens' templates (the editor prefabs of an engine with an editor), in the
// theme's look: the container with its four message screens and the support line.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::LocationTemplates {

// Sets the location container's template in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::LocationTemplates
