// The main menu's templates (the editor prefabs of an engine with an editor), in the theme's
// look: the menu's layout with its top bar template, the tab carousel with the three tab
// pages and the tab bar.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "app/ui/theme/UiBuild.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::MenuTemplates {

// The heights of the layout's top bar and tab bar (hints over the menu point into them).
inline constexpr float BAR_HEIGHT = UiBuild::MENU_BAR_HEIGHT;
inline constexpr float TAB_BAR_HEIGHT = 200;

// Sets the menu's templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

// The top bar alone (the menu's layout carries it as its bar template).
Framework::ViewTemplate AppBarTemplate(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::MenuTemplates
