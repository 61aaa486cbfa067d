// Development builds only, until the gaming state is built: a stand-in for it that shows
// the main menu after start-up (quintar --dev-screen menu). It loads the player's profile
// ("profile/info", so the top bar shows the real balances), takes the loading screen down
// and builds the screen hub. Not part of a release build.
//
//   std::make_shared<QuintarRootHandOver>(DevMenu::GamingStateFactory());
#pragma once

#ifdef DEBUG_ENABLE_LOG

#include "app/profile/states/ProfileEntity.h"

namespace Vornek::Quintar::UI::DevMenu {

ProfileEntity::GamingStateFactory GamingStateFactory();

}  // namespace Vornek::Quintar::UI::DevMenu

#endif
