// The onboarding screens' terms text: its "Privacy", "Terms" and "Legal" links open the
// addresses of the external-links settings; other ids do nothing. Added to any handler the
// label has already.
#pragma once

#include <memory>

#include "app/profile/settings/ExternalLinksSettings.h"
#include "app/ui/menu/RichTextHyperlinks.h"

namespace Vornek::Quintar::UI::TermsLinks {

// `alive` tells whether the screen that owns the label is still open.
void Bind(RichTextHyperlinks* links, ExternalLinksSettings settings, std::weak_ptr<const void> alive);

}  // namespace Vornek::Quintar::UI::TermsLinks
