// The editor's part of the recent tab: its page content (a scrolled column with the running
// rows, the history title with the hide-history switch, and the history rows) and the two
// tournament row templates, which the recent-tab tutorial can reuse.
#pragma once

#include "app/ui/menu/RecentTabScreenView.h"
#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::RecentTabTemplates {

// Row height of both tournament row templates.
inline constexpr float ROW_HEIGHT = 220;
// The page's own title above the list.
inline constexpr float TITLE_AREA = 150;

// A TournamentActivityElementView row: running (waiting status) or finished (place) look.
Framework::ViewTemplate TournamentActivityElement(const Theme& theme, bool completed);
// Fills the tab's page below its title and puts the RecentTabScreenView on it.
RecentTabScreenView& BuildRecentTab(Engine::GameObject& page, const Theme& theme);

}  // namespace Vornek::Quintar::UI::RecentTabTemplates
