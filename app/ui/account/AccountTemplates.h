// The account screens' templates (the editor prefabs of an engine with an editor), in the
// theme's look: sign-up, enter password, sign-in, forgot and reset password, and profile
// settings with its profile-edit, account, change-password and delete-account sub-screens.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::AccountTemplates {

// Sets the account screens' templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

// The sub-screens profile settings carries (also for suites that open them alone).
Framework::ViewTemplate ProfileEditTemplate(const Theme& theme = {});
Framework::ViewTemplate AccountTemplate(const Theme& theme = {});
Framework::ViewTemplate ChangePasswordTemplate(const Theme& theme = {});
Framework::ViewTemplate DeleteAccountTemplate(const Theme& theme = {});
// One avatar choice (a SelectAvatarButtonView), also the create-profile screen's.
Framework::ViewTemplate SelectAvatarButtonTemplate(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::AccountTemplates
