// The onboarding's screen templates (the editor prefabs of an engine with an editor), in the
// theme's look: the paged welcome, the create-profile screen and the tutorial tournament's
// result with its win pop-up and full ranking.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::OnboardingTemplates {

// Sets the onboarding's templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});
// The events-tab hint (a MenuEventsTabTutorialScreenView), for the menu that opens it.
Framework::ViewTemplate MenuEventsTabTutorialTemplate(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::OnboardingTemplates
