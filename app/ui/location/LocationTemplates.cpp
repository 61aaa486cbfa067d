/*
 * Builds the location container's template and, inside it, the four message templates.
 * MessageTemplate returns a builder that makes a dialog, adds the view component and fills its
 * button fields; AddTo stores these builders in the container view's fields. A message screen's
 * objects are therefore made only when its template is opened, not together with the container.
 */
#include "app/ui/location/LocationTemplates.h"

#include <string>
#include <type_traits>

#include "app/ui/location/LocationCheckScreensView.h"
#include "app/ui/location/LocationScreenView.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "app/ui/theme/UiBuild.h"

namespace Vornek::Quintar::UI::LocationTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Framework::ViewTemplate;

// A message screen: a dialog whose buttons sit in one container (hidden on a hard check).
template <class TView>
ViewTemplate MessageTemplate(std::string name, const Theme& theme, std::string title, std::string message,
                             std::string closeLabel, bool withSettings = false) {
  // Captures by value, the theme included: the builder runs later, when the caller's references
  // may be gone.
  return {name, [=](GameObject& parent) {
            auto d = UiBuild::MakeDialog(name, parent, theme, title, message);
            auto* view = d.root.AddComponent<TView>();
            // Room for one or two buttons plus one medium gap. With a button height of 100 and a
            // gap of 20, that is 120 for one button and 220 for two.
            auto& buttons = UiBuild::Sized("ButtonsContainer", d.card, theme.sizes.cardWidth - 2 * theme.spacing.large,
                                           theme.sizes.buttonHeight * (withSettings ? 2 : 1) + theme.spacing.medium);
            // Only the settings view has `openSettingsButton`, so this branch must not be compiled
            // for the base view. `withSettings` has to agree with TView: the type adds the button,
            // while the flag makes the room and shifts the close button.
            if constexpr (std::is_same_v<TView, LocationNotAllowWithSettingsScreenView>) {
              auto& settings = UiBuild::Button("OpenSettingsButton", buttons, "Open settings", theme);
              // Half a button and half a gap up, with the close button the same distance down. At
              // height 100 and gap 20 the centres lie at +60 and -60, which leaves 20 between the
              // buttons.
              UiBuild::MoveBy(settings.gameObject(), 0, (theme.sizes.buttonHeight + theme.spacing.medium) / 2);
              view->openSettingsButton = &settings;
            }
            auto& close = UiBuild::Button("CloseButton", buttons, closeLabel, theme, !withSettings);
            if (withSettings)
              UiBuild::MoveBy(close.gameObject(), 0, -(theme.sizes.buttonHeight + theme.spacing.medium) / 2);
            view->buttonsContainer = &buttons;
            view->closeButton = &close;
            // Comes after the buttons are placed, so that they are part of the card being fitted.
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

}  // namespace

void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.locationCheckView = {
      "LocationCheckView", [theme](GameObject& parent) {
        // Transparent and without a raycast target: it blocks nothing
        // until a message screen opens in it.
        auto& root = UiBuild::FullScreen("LocationCheckView", &parent);
        auto* view = root.AddComponent<LocationCheckScreensView>();
        // This and the three assignments below store builders only; no message screen exists under
        // the container yet.
        view->locationRequestScreenViewTemplate = MessageTemplate<LocationScreenView>(
            "LocationRequestScreenView", theme, "Where are you playing from?",
            "Prize play is open in some places only. Allow location access so we can check.", "Continue");
        view->locationNotAllowScreenViewTemplate =
            MessageTemplate<LocationScreenView>("LocationNotAllowScreenView", theme, "Location needed",
                                                "Turn on location access to play for prizes.", "Close");
        view->locationNotAllowWithSettingsScreenViewTemplate = MessageTemplate<LocationNotAllowWithSettingsScreenView>(
            "LocationNotAllowWithSettingsScreenView", theme, "Location needed",
            "Location access is off for Quintar. Turn it on in the settings.", "Close", true);
        view->locationRejectedScreenViewTemplate =
            MessageTemplate<LocationScreenView>("LocationRejectedScreenView", theme, "Not available here",
                                                "Prize play is not available where you are.", "Close");
        // The link id in the text must equal LocationCheckScreensView::SUPPORT_LINK_ID, or a click
        // on it opens no mail.
        auto& support = UiBuild::Label("SupportText", root, "Questions? <link=\"support\">Write to support</link>",
                                       UiBuild::TextStyle::Caption, theme, theme.sizes.cardWidth);
        support.SetColor(theme.colors.onPrimary);
        // The label has to receive pointer hits for its link to be clickable; it is the only part
        // of the container that does so while no message is open.
        support.SetRaycastTarget(true);
        // Both anchors sit at the middle of the bottom edge, so the line keeps its distance from
        // that edge at any screen height.
        Engine::UI::RectTransform::Of(support.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
        UiBuild::MoveBy(support.gameObject(), 0, theme.spacing.large);
        // Without this handle the entity could neither show nor hide the line, and the view could
        // not hook its link.
        view->hyperlinks = support.gameObject().AddComponent<RichTextHyperlinks>();
        return GameObjectHandle(&root);
      }};
}

}  // namespace Vornek::Quintar::UI::LocationTemplates
