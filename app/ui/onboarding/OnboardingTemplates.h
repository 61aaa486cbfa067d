// The onboarding's screen templates (the editor prefabs of an engine with an editor), in the
// theme's look: the paged welcome, the create-profile screen and the tutorial tournament's
// result with its win pop-up and full ranking; and, as functions for whatever opens them,
// the hints over the menu and the onboarding screens nothing opens yet.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"

namespace Vornek::Quintar::UI::OnboardingTemplates {

// Sets the onboarding's templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});
// The events-tab hint (a MenuEventsTabTutorialScreenView), for the menu that opens it.
Framework::ViewTemplate MenuEventsTabTutorialTemplate(const Theme& theme = {});
// The recent-tab hint (a MenuRecentTabTutorialScreenView), over the menu's layout.
Framework::ViewTemplate MenuRecentTabTutorialTemplate(const Theme& theme = {});
// The one-button welcome with the terms links (a TutorialWelcomeScreenView).
Framework::ViewTemplate TutorialWelcomeTemplate(const Theme& theme = {});
// The one-button tutorial view (a TutorialScreenView).
Framework::ViewTemplate TutorialScreenTemplate(const Theme& theme = {});
// The two-step start of the first real game (a StartRealGameScreenView), its second step hidden.
Framework::ViewTemplate StartRealGameTemplate(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::OnboardingTemplates
