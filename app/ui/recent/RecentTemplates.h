// The editor's part of the activity screens: the last-activities screen, the new-results
// pop-up and the history row both list.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::RecentTemplates {

// A history row, `width` wide (the card width when 0).
Framework::ViewTemplate ActivityElement(const Theme& theme, float width = 0);
void AddTo(ScreenViewsContent& views, const Theme& theme = Theme{});
// Sets a list root's height to what its vertical layout group's rows need (its scroll view
// then scrolls over all of them).
void FitToRows(Engine::GameObject& root);

}  // namespace Vornek::Quintar::UI::RecentTemplates
