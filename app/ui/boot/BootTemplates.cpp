/*
 * Builds the start-up UI in code. The deleted-account dialog is only stored as a template in the
 * given views, while the loading overlay becomes a live object under the UI root straight away.
 * The overlay is one root whose canvas group controls visibility and input for everything below
 * it, with one coloured panel per loading type as its children. The view gets its references here:
 * the group, a map from loading type to panel, and a list of avatar views.
 */
#include "app/ui/boot/BootTemplates.h"

#include "app/ui/menu/AvatarView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/startup/DeletedAccountScreenView.h"

namespace Vornek::Quintar::UI::BootTemplates {

using Engine::GameObject;
using UiBuild::MoveBy;
using UiBuild::Spinner;
using UiBuild::TextStyle;

void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.deletedAccountScreenView =
      UiBuild::OneButtonDialog("DeletedAccountScreenView", theme, "Account deleted",
                               "Your account has been removed. Continue to start again.", "ContinueButton", "Continue",
                               &Framework::DeletedAccountScreenView::continueButton);
}

Framework::LoadingScreenView& BuildLoadingScreen(GameObject& uiRoot, const Theme& theme) {
  auto& root = UiBuild::FullScreen("LoadingScreen", &uiRoot);
  auto* view = root.AddComponent<Framework::LoadingScreenView>();
  auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
  // Blocks input to everything outside the overlay while it blocks raycasts.
  group->SetModal(true);
  // The overlay starts invisible and lets input through. Because the group is modal, blocking
  // raycasts from the start would cut off the rest of the UI behind something nobody can see.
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
    // Anchored to the middle of the top edge, so the negative offset hangs the title down from the
    // top whatever the panel's height.
    Engine::UI::RectTransform::Of(title).SetAnchors({0.5f, 1}, {0.5f, 1});
    MoveBy(title, 0, -theme.fontSizes.title * 4);
    title.GetComponent<Engine::UI::Text>()->SetColor(theme.colors.primary);
    Spinner(variant, theme.colors.primary, -120);
    auto& caption = UiBuild::Label("Caption", variant, v.caption, TextStyle::Body, theme, theme.sizes.cardWidth).gameObject();
    // Keeps the caption below the spinner, which sits at -120: with a large spacing of 24 the
    // caption lands at -224. Moving the spinner means changing the -120 here too.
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
      // The cover must reach past the picture's corners: those of a 200 square lie about 141 from
      // its centre, and a 300 wide ring extends to 150.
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
      // Two variants have an avatar, so the list ends with two entries, and a new picture has to
      // be set on both.
      view->avatarViews.push_back(avatarView);
    }
  }
  return *view;
}

}  // namespace Vornek::Quintar::UI::BootTemplates
