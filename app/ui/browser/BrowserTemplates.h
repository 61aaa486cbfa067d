// The in-app browser's screen template (the editor prefab of an engine with an editor), in
// the theme's look: a title bar and, below it, the rectangle the web view covers, with a
// spinner showing through until the page draws.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::BrowserTemplates {

inline constexpr float TITLE_BAR_HEIGHT = 160;

// Sets the browser's template in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::BrowserTemplates
