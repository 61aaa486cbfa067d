// The screen templates of the build (the editor prefabs of an engine with an editor): each
// builds its screen's hierarchy and wires its view's fields. Screens not built yet are
// left empty in the content storage.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "engine/GameObject.h"
#include "framework/startup/LoadingScreenView.h"

namespace Vornek::Quintar::UI::ScreenTemplates {

ScreenViewsContent Build();

// The loading overlay with its four variants, avatar place and spinner, under `uiRoot`.
Framework::LoadingScreenView& BuildLoadingScreen(Engine::GameObject& uiRoot);

}  // namespace Vornek::Quintar::UI::ScreenTemplates
