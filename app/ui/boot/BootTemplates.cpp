#include "app/ui/boot/BootTemplates.h"

#include "app/ui/boot/UiBuild.h"
#include "app/ui/hub/GameNotConnectionScreenView.h"
#include "app/ui/hub/MandatoryUpdateScreenView.h"
#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "app/ui/hub/NotificationsRequestScreenView.h"
#include "app/ui/hub/WaitingScreenView.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/startup/DeletedAccountScreenView.h"
#include "framework/startup/LoadingImageRotation.h"

namespace Vornek::Quintar::UI::BootTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Framework::ViewTemplate;
using UiBuild::TextStyle;

void MoveBy(GameObject& object, float x, float y) {
  Engine::UI::RectTransform::Of(object).SetAnchoredPosition({x, y});
}

// A turning three-quarter ring.
GameObject& Spinner(GameObject& parent, Engine::Color color, float y) {
  constexpr int kSize = 160;
  auto& spinner = UiBuild::Sized("Spinner", parent, kSize, kSize);
  MoveBy(spinner, 0, y);
  auto* image = spinner.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::Ring(kSize, 18));
  image->SetImageType(Engine::UI::Image::Type::Filled);
  image->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
  image->SetFillAmount(0.75f);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  spinner.AddComponent<Framework::LoadingImageRotation>()->rotationSpeed = -360;
  return spinner;
}

// The dialog screens: a scrim, and a card with a title, a message and its buttons.
struct Dialog {
  GameObject& root;
  GameObject& card;
};

GameObject& TextCard(GameObject& parent, const Theme& theme, std::string title, std::string message) {
  auto& card = UiBuild::Card("Card", parent, theme);
  UiBuild::Label("Title", card, std::move(title), TextStyle::Heading, theme);
  UiBuild::Label("Message", card, std::move(message), TextStyle::Body, theme, 0, theme.fontSizes.body * 4);
  return card;
}

Dialog MakeDialog(std::string name, GameObject& parent, const Theme& theme, std::string title, std::string message) {
  auto& root = UiBuild::Backdrop(std::move(name), parent, theme);
  return {root, TextCard(root, theme, std::move(title), std::move(message))};
}

// A dialog whose one button is the view's `button` field.
template <class TView>
ViewTemplate OneButtonDialog(std::string name, const Theme& theme, std::string title, std::string message,
                             std::string buttonName, std::string label,
                             Engine::ComponentHandle<Engine::UI::Button> TView::*button) {
  return {name, [=](GameObject& parent) {
            auto d = MakeDialog(name, parent, theme, title, message);
            auto* view = d.root.AddComponent<TView>();
            view->*button = &UiBuild::Button(buttonName, d.card, label, theme);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

ViewTemplate WaitingTemplate(const Theme& theme) {
  return {"WaitingScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::FullScreen("WaitingScreenView", &parent);
            auto* view = root.AddComponent<WaitingScreenView>();
            auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
            group->SetModal(true);
            view->loadingScreenCanvasGroup = group;
            auto& variant = UiBuild::Backdrop("Default", root, theme);
            view->variants[WaitingScreenType::Default] = variant.AddComponent<WaitingScreenVariantView>();
            Spinner(variant, theme.colors.onPrimary, 0);
            return GameObjectHandle(&root);
          }};
}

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
            notAllow.SetActive(false);
            view->requestState = &request;
            view->notAllowState = &notAllow;
            auto& close = UiBuild::Button("CloseButton", root, "Close", theme, false, theme.sizes.cardWidth / 2);
            Engine::UI::RectTransform::Of(close.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            MoveBy(close.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
            view->closeButton = &close;
            return GameObjectHandle(&root);
          }};
}

}  // namespace

ScreenViewsContent Build(const Theme& theme) {
  ScreenViewsContent views;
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
  views.deletedAccountScreenView =
      OneButtonDialog("DeletedAccountScreenView", theme, "Account deleted",
                      "Your account has been removed. Continue to start again.", "ContinueButton", "Continue",
                      &Framework::DeletedAccountScreenView::continueButton);
  views.waitingScreenView = WaitingTemplate(theme);
  views.notificationsRequestScreenView = NotificationsRequestTemplate(theme);
  return views;
}

Framework::LoadingScreenView& BuildLoadingScreen(GameObject& uiRoot, const Theme& theme) {
  auto& root = UiBuild::FullScreen("LoadingScreen", &uiRoot);
  auto* view = root.AddComponent<Framework::LoadingScreenView>();
  auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
  // Blocks input to everything outside the overlay while it blocks raycasts.
  group->SetModal(true);
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  view->loadingScreenCanvasGroup = group;
  struct Variant {
    Framework::LoadingScreenType type;
    const char* name;
    const char* caption;
  };
  const Variant variants[] = {
      {Framework::LoadingScreenType::Default, "Default", "Loading..."},
      {Framework::LoadingScreenType::EnterTournament, "EnterTournament", "Entering the tournament..."},
      {Framework::LoadingScreenType::ExitTournament, "ExitTournament", "Leaving the tournament..."},
      {Framework::LoadingScreenType::WatchAds, "WatchAds", "Getting the ad ready..."},
  };
  for (const auto& v : variants) {
    auto& variant = UiBuild::ColorPanel(v.name, root, theme.colors.background);
    view->variants[v.type] = variant.AddComponent<Framework::LoadingScreenVariantView>();
    auto& title = UiBuild::Label("Title", variant, "Quintar", TextStyle::Title, theme, theme.sizes.cardWidth,
                                 theme.fontSizes.title * 2).gameObject();
    Engine::UI::RectTransform::Of(title).SetAnchors({0.5f, 1}, {0.5f, 1});
    MoveBy(title, 0, -theme.fontSizes.title * 4);
    title.GetComponent<Engine::UI::Text>()->SetColor(theme.colors.primary);
    Spinner(variant, theme.colors.primary, -120);
    auto& caption = UiBuild::Label("Caption", variant, v.caption, TextStyle::Body, theme, theme.sizes.cardWidth).gameObject();
    MoveBy(caption, 0, -120 - 80 - theme.spacing.large);
    if (v.type == Framework::LoadingScreenType::Default || v.type == Framework::LoadingScreenType::EnterTournament) {
      // The picture is square; a ring in the background's colour over its corners makes it
      // round (an empty one is a blank disc), and a thin ring frames it.
      auto& place = UiBuild::Sized("AvatarPlace", variant, 200, 200);
      MoveBy(place, 0, 180);
      auto& avatar = UiBuild::FullScreen("Avatar", &place);
      auto* avatarView = avatar.AddComponent<AvatarView>();
      auto* image = avatar.AddComponent<Engine::UI::Image>();
      image->SetSprite(Engine::Sprites::Circle(200));
      auto& corners = UiBuild::Sized("Corners", place, 300, 300);
      auto* cover = corners.AddComponent<Engine::UI::Image>();
      cover->SetSprite(Engine::Sprites::Ring(300, 52));
      cover->SetColor(theme.colors.background);
      cover->SetRaycastTarget(false);
      auto& frame = UiBuild::Sized("Frame", place, 216, 216);
      auto* ring = frame.AddComponent<Engine::UI::Image>();
      ring->SetSprite(Engine::Sprites::Ring(216, 10));
      ring->SetColor(theme.colors.secondary);
      ring->SetRaycastTarget(false);
      avatarView->avatarImage = image;
      view->avatarViews.push_back(avatarView);
    }
  }
  return *view;
}

}  // namespace Vornek::Quintar::UI::BootTemplates
