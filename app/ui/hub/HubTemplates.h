// The hub's screen templates (the editor prefabs of an engine with an editor), in the
// theme's look: the system overlays (no internet, game not connected, required update,
// waiting, push permission request). Each builds its screen's hierarchy and wires its
// view's fields.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::HubTemplates {

// Sets the hub's templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::HubTemplates
