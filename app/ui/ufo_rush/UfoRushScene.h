// The side-scroller's scene, built in code as the editor would have authored it, and
// registered under the scene name the backend sends for it, so the host can load it.
//
//   UfoRushScene::Register(theme);   // once per runtime
#pragma once

#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::UfoRushScene {

inline constexpr const char* SCENE_NAME = "UfoRush";

void Register(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::UfoRushScene
