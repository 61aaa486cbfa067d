// The league screens' templates (the editor prefabs of an engine with an editor), in the
// theme's look: the game-score and medals league screens with their lists, rows, sticky own
// rows, empty state and how-to-play pop-up.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::LeaguesTemplates {

// Sets the league screens' templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::LeaguesTemplates
