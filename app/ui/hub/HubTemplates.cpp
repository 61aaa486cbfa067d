/*
 * Fills the hub's part of the screen storage with templates. The three screens with a single
 * action share OneButtonDialog and differ in their texts and in the field that receives the
 * button; the waiting and notification screens have builders of their own here. Nothing is created
 * in AddTo itself: a builder runs when its template is instantiated, and returns the root with the
 * view's fields already set.
 */
#include "app/ui/hub/HubTemplates.h"

#include "app/ui/hub/GameNotConnectionScreenView.h"
#include "app/ui/hub/MandatoryUpdateScreenView.h"
#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "app/ui/hub/NotificationsRequestScreenView.h"
#include "app/ui/hub/WaitingScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/ui/CanvasGroup.h"

namespace Vornek::Quintar::UI::HubTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Framework::ViewTemplate;
using UiBuild::MoveBy;
using UiBuild::OneButtonDialog;
using UiBuild::Spinner;
using UiBuild::TextCard;

// The root carries the view and the canvas group, while the scrim and spinner belong to a variant.
// Another look would be a further child registered in `variants` under its own type.
ViewTemplate WaitingTemplate(const Theme& theme) {
  return {"WaitingScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::FullScreen("WaitingScreenView", &parent);
            auto* view = root.AddComponent<WaitingScreenView>();
            auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
            // Modal, so that input does not reach the screens underneath while the app waits.
            group->SetModal(true);
            view->loadingScreenCanvasGroup = group;
            auto& variant = UiBuild::Backdrop("Default", root, theme);
            view->variants[WaitingScreenType::Default] = variant.AddComponent<WaitingScreenVariantView>();
            Spinner(variant, theme.colors.onPrimary, 0);
            return GameObjectHandle(&root);
          }};
}

// Two full-screen states share one root, and the view gets both objects so it can switch between
// them.
ViewTemplate NotificationsRequestTemplate(const Theme& theme) {
  return {"NotificationsRequestScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("NotificationsRequestScreenView", parent, theme);
            auto* view = root.AddComponent<NotificationsRequestScreenView>();
            auto& request = UiBuild::FullScreen("RequestState", &root);
            auto& requestCard = TextCard(request, theme, "Stay in the game",
                                         "Allow notifications to hear when tournaments start and prizes are ready.");
            view->allowButton = &UiBuild::Button("AllowButton", requestCard, "Allow", theme);
            view->notAllowButton = &UiBuild::Button("NotAllowButton", requestCard, "Not now", theme, false);
            UiBuild::FitCard(requestCard);
            auto& notAllow = UiBuild::FullScreen("NotAllowState", &root);
            auto& notAllowCard = TextCard(notAllow, theme, "Notifications are off",
                                          "You can turn them on at any time in your device's settings.");
            UiBuild::FitCard(notAllowCard);
            // The request state is the one seen first; with both active the two cards would
            // overlap.
            notAllow.SetActive(false);
            view->requestState = &request;
            view->notAllowState = &notAllow;
            // A child of the root and not of a state, so it stays available in both.
            auto& close = UiBuild::Button("CloseButton", root, "Close", theme, false, theme.sizes.cardWidth / 2);
            Engine::UI::RectTransform::Of(close.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            // Measured from the bottom edge to the button's centre: a spacing of 32 and a height
            // of 96 give 32 + 48 = 80, which leaves 32 free below the button.
            MoveBy(close.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
            view->closeButton = &close;
            return GameObjectHandle(&root);
          }};
}

}  // namespace

// The last argument of OneButtonDialog is a pointer to member: it tells the shared builder which
// view class the dialog is for and which of its fields takes the button. A new one-button screen
// needs only such a field and its texts.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.noInternetConnectionScreenView =
      OneButtonDialog("NoInternetConnectionScreenView", theme, "No internet connection",
                      "Check your connection, then try again.", "CloseButton", "Try again",
                      &NoInternetConnectionScreenView::closeButton);
  views.gameNotConnectionScreenView =
      OneButtonDialog("GameNotConnectionScreenView", theme, "Game not connected",
                      "The game could not reach the server. Please try again.", "TryAgainButton", "Try again",
                      &GameNotConnectionScreenView::tryAgainButton);
  views.mandatoryUpdateScreenView =
      OneButtonDialog("MandatoryUpdateScreenView", theme, "Update required",
                      "A new version of Quintar is out. Update the app to keep playing.", "UpdateButton", "Update",
                      &MandatoryUpdateScreenView::updateButton);
  views.waitingScreenView = WaitingTemplate(theme);
  views.notificationsRequestScreenView = NotificationsRequestTemplate(theme);
}

}  // namespace Vornek::Quintar::UI::HubTemplates
