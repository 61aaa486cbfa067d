/*
 * Chains a handler for the terms links onto whatever click handler the label already has, and
 * leaves a null label alone.
 */
#include "app/ui/onboarding/TermsLinks.h"

#include "app/ui/hub/ExternalUrl.h"

namespace Vornek::Quintar::UI::TermsLinks {

void Bind(RichTextHyperlinks* links, ExternalLinksSettings settings, std::weak_ptr<const void> alive) {
  if (!links) return;
  auto previous = std::move(links->onLinkClick);
  links->onLinkClick = [previous, settings, alive](const std::string& id) {
    if (previous) previous(id);
    // Once the owner has reset its token, a click still reaches the earlier handler but opens no
    // page.
    if (alive.expired()) return;
    if (id == "Privacy") ExternalUrl::Open(settings.privacyPolicyUrl);
    if (id == "Terms") ExternalUrl::Open(settings.termsUrl);
    if (id == "Legal") ExternalUrl::Open(settings.legalUrl);
  };
}

}  // namespace Vornek::Quintar::UI::TermsLinks
