// The templates (the editor prefabs of an engine with an editor) of the screens no hub entry
// opens yet, in the theme's look: the two settings panels, the round-based tournament screen
// with its round row, the round result screen and the pro-tournament tab.
#pragma once

#include "app/ui/theme/Theme.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::ExtrasTemplates {

Framework::ViewTemplate SettingsScreenTemplate(const Theme& theme = {});
Framework::ViewTemplate ApplicationSettingsScreenTemplate(const Theme& theme = {});
Framework::ViewTemplate TournamentScreenTemplate(const Theme& theme = {});
Framework::ViewTemplate TournamentRoundTemplate(const Theme& theme = {});
Framework::ViewTemplate RoundResultScreenTemplate(const Theme& theme = {});
Framework::ViewTemplate ProTournamentTabTemplate(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::ExtrasTemplates
