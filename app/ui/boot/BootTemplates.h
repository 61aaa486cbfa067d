// The start-up screens' templates (the editor prefabs of an engine with an editor), in the
// theme's look: the loading overlay, built straight into the boot scene, and the
// deleted-account screen. The other areas contribute their own (HubTemplates, ...).
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "framework/startup/LoadingScreenView.h"

namespace Vornek::Quintar::UI::BootTemplates {

// Sets the start-up screens' templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

// The loading overlay with its four variants, avatar place and spinner, under `uiRoot`.
Framework::LoadingScreenView& BuildLoadingScreen(Engine::GameObject& uiRoot, const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::BootTemplates
