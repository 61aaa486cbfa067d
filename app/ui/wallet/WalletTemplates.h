// The wallet's screen templates (the editor prefabs of an engine with an editor), in the
// theme's look: the bank with its token packages, the no-money pop-up, the ad pop-ups, and
// the withdraw screen with its sub-screens and the age request.
#pragma once

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::WalletTemplates {

// The token packages the bank offers: the shop's product id and the package's label.
struct BankPackage {
  const char* productId;
  const char* label;
};
inline constexpr BankPackage BANK_PACKAGES[] = {
    {"tokens_5", "5 tokens  $4.99"},
    {"tokens_10", "10 tokens  $9.49"},
    {"tokens_25", "25 tokens  $22.99"},
    {"tokens_50", "50 tokens  $44.99"},
};

// Sets the wallet's templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

// The withdraw screen's sub-screens alone (the withdraw template carries them).
Framework::ViewTemplate AgeRequestTemplate(const Theme& theme = {});
Framework::ViewTemplate PayPalEmailTemplate(const Theme& theme = {});
Framework::ViewTemplate PrimaryAddressTemplate(const Theme& theme = {});
Framework::ViewTemplate WithdrawResultTemplate(const Theme& theme = {});

}  // namespace Vornek::Quintar::UI::WalletTemplates
