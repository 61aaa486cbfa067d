/*
 * Assembles screens from code: a template pairs the screen's name with a function that builds the
 * hierarchy under a given parent, adds the view component, points its fields at the new children
 * and returns a handle to the root. Build only gathers these templates, so no object exists until
 * a template's function is run, and each run makes a new hierarchy. BuildLoadingScreen works
 * differently: it creates its overlay at once and returns the view. Panel and AddButton supply the
 * repeated pieces, with no caption, sprite or click handler set here.
 */
#include "app/ui/boot/ScreenTemplates.h"

#include "app/ui/boot/UiBuild.h"
#include "app/ui/hub/GameNotConnectionScreenView.h"
#include "app/ui/hub/MandatoryUpdateScreenView.h"
#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "app/ui/hub/NotificationsRequestScreenView.h"
#include "app/ui/hub/WaitingScreenView.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/startup/DeletedAccountScreenView.h"
#include "framework/startup/LoadingImageRotation.h"

namespace Vornek::Quintar::UI::ScreenTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Framework::ViewTemplate;

// The Image goes on the same object as the Button, so the button has a graphic of its own. The
// size is fixed at 600 by 140 and the position is the parent's centre, because Sized centres what
// it makes.
Engine::UI::Button* AddButton(GameObject& parent, std::string name) {
  auto& object = UiBuild::Sized(std::move(name), parent, 600, 140);
  object.AddComponent<Engine::UI::Image>();
  return object.AddComponent<Engine::UI::Button>();
}

GameObject& Panel(std::string name, GameObject& parent) {
  auto& object = UiBuild::FullScreen(std::move(name), &parent);
  object.AddComponent<Engine::UI::Image>();
  return object;
}

ViewTemplate NoInternetTemplate() {
  // The lambda captures nothing, so the template can be kept and run at any time after this
  // function has returned.
  return {"NoInternetConnectionScreenView", [](GameObject& parent) {
            auto& root = Panel("NoInternetConnectionScreenView", parent);
            auto* view = root.AddComponent<NoInternetConnectionScreenView>();
            view->closeButton = AddButton(root, "CloseButton");
            return GameObjectHandle(&root);
          }};
}

ViewTemplate GameNotConnectionTemplate() {
  return {"GameNotConnectionScreenView", [](GameObject& parent) {
            auto& root = Panel("GameNotConnectionScreenView", parent);
            auto* view = root.AddComponent<GameNotConnectionScreenView>();
            view->tryAgainButton = AddButton(root, "TryAgainButton");
            return GameObjectHandle(&root);
          }};
}

ViewTemplate MandatoryUpdateTemplate() {
  return {"MandatoryUpdateScreenView", [](GameObject& parent) {
            auto& root = Panel("MandatoryUpdateScreenView", parent);
            auto* view = root.AddComponent<MandatoryUpdateScreenView>();
            view->updateButton = AddButton(root, "UpdateButton");
            return GameObjectHandle(&root);
          }};
}

ViewTemplate DeletedAccountTemplate() {
  return {"DeletedAccountScreenView", [](GameObject& parent) {
            auto& root = Panel("DeletedAccountScreenView", parent);
            auto* view = root.AddComponent<Framework::DeletedAccountScreenView>();
            view->continueButton = AddButton(root, "ContinueButton");
            return GameObjectHandle(&root);
          }};
}

ViewTemplate WaitingTemplate() {
  return {"WaitingScreenView", [](GameObject& parent) {
            // FullScreen rather than Panel: the root carries the canvas group and no image, and
            // the drawing is left to the variant under it.
            auto& root = UiBuild::FullScreen("WaitingScreenView", &parent);
            auto* view = root.AddComponent<WaitingScreenView>();
            auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
            group->SetModal(true);
            view->loadingScreenCanvasGroup = group;
            auto& variant = Panel("Default", root);
            // Default is the one variant registered here; a lookup of another WaitingScreenType
            // finds no entry made by this template.
            view->variants[WaitingScreenType::Default] = variant.AddComponent<WaitingScreenVariantView>();
            auto& spinner = UiBuild::Sized("Spinner", variant, 160, 160);
            spinner.AddComponent<Engine::UI::Image>();
            spinner.AddComponent<Framework::LoadingImageRotation>()->rotationSpeed = -360;
            return GameObjectHandle(&root);
          }};
}

ViewTemplate NotificationsRequestTemplate() {
  return {"NotificationsRequestScreenView", [](GameObject& parent) {
            auto& root = Panel("NotificationsRequestScreenView", parent);
            auto* view = root.AddComponent<NotificationsRequestScreenView>();
            auto& request = UiBuild::FullScreen("RequestState", &root);
            auto& notAllow = UiBuild::FullScreen("NotAllowState", &root);
            // Only the request state starts active; the two states fill the same rectangle, so
            // showing one means hiding the other.
            notAllow.SetActive(false);
            view->requestState = &request;
            view->notAllowState = &notAllow;
            view->allowButton = AddButton(request, "AllowButton");
            view->notAllowButton = AddButton(request, "NotAllowButton");
            // A child of the root and not of a state, so switching the states leaves it in place.
            view->closeButton = AddButton(root, "CloseButton");
            return GameObjectHandle(&root);
          }};
}

}  // namespace

ScreenViewsContent Build() {
  ScreenViewsContent views;
  views.noInternetConnectionScreenView = NoInternetTemplate();
  views.gameNotConnectionScreenView = GameNotConnectionTemplate();
  views.mandatoryUpdateScreenView = MandatoryUpdateTemplate();
  views.deletedAccountScreenView = DeletedAccountTemplate();
  views.waitingScreenView = WaitingTemplate();
  views.notificationsRequestScreenView = NotificationsRequestTemplate();
  return views;
}

Framework::LoadingScreenView& BuildLoadingScreen(GameObject& uiRoot) {
  auto& root = UiBuild::FullScreen("LoadingScreen", &uiRoot);
  auto* view = root.AddComponent<Framework::LoadingScreenView>();
  auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
  // Blocks input to everything outside the overlay while it blocks raycasts.
  group->SetModal(true);
  // Starts hidden: alpha 0 makes it invisible, and with raycasts and interaction off the still
  // active overlay takes no input until the group is changed.
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  view->loadingScreenCanvasGroup = group;
  // One row per variant, giving its key in the view's map and its object name; a type without a
  // row here gets no panel.
  const std::pair<Framework::LoadingScreenType, const char*> variants[] = {
      {Framework::LoadingScreenType::Default, "Default"},
      {Framework::LoadingScreenType::EnterTournament, "EnterTournament"},
      {Framework::LoadingScreenType::ExitTournament, "ExitTournament"},
      {Framework::LoadingScreenType::WatchAds, "WatchAds"},
  };
  for (auto [type, name] : variants) {
    auto& variant = Panel(name, root);
    view->variants[type] = variant.AddComponent<Framework::LoadingScreenVariantView>();
    auto& spinner = UiBuild::Sized("Spinner", variant, 160, 160);
    spinner.AddComponent<Engine::UI::Image>();
    spinner.AddComponent<Framework::LoadingImageRotation>()->rotationSpeed = -360;
    // Two of the four variants get an avatar, so avatarViews ends with two entries, Default's
    // first and EnterTournament's second.
    if (type == Framework::LoadingScreenType::Default || type == Framework::LoadingScreenType::EnterTournament) {
      auto& avatar = UiBuild::Sized("Avatar", variant, 200, 200);
      auto* avatarView = avatar.AddComponent<AvatarView>();
      avatarView->avatarImage = avatar.AddComponent<Engine::UI::Image>();
      view->avatarViews.push_back(avatarView);
    }
  }
  return *view;
}

}  // namespace Vornek::Quintar::UI::ScreenTemplates
