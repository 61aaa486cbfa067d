// The screen templates of the build (the editor prefabs of an engine with an editor): each
// builds its screen's hierarchy in the theme's look and wires its view's fields. Screens not
// built yet are left empty in the content storage.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "framework/startup/LoadingScreenView.h"

namespace Vornek::Quintar::UI::BootTemplates {

ScreenViewsContent Build(const Theme& theme = {});

// The loading overlay with its four variants, avatar place and spinner, under `uiRoot`.
Framework::LoadingScreenView& BuildLoadingScreen(Engine::GameObject& uiRoot, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::BootTemplates
