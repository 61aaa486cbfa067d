/*
 * Builds the main menu's object tree in code and hands it out as view templates. A template is
 * only a name and a builder function: nothing is created until it is instantiated under a parent,
 * and the builder then returns the root it made. The builder adds the view component first, then
 * passes it or its handles to the helpers, which create the parts and store them in the view. The
 * pages and the tab buttons are added in the same order, tournament, recent and wallet, and that
 * order has to match the tab indexes of MainMenuScreenView. The top bar is a template of its own,
 * which the menu's view only carries.
 */
#include "app/ui/menu/MenuTemplates.h"

#include "app/ui/menu/AppBarScreenView.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/menu/MainMenuScreenView.h"
#include "app/ui/menu/RecentTabTemplates.h"
#include "app/ui/menu/TabsCarouselView.h"
#include "app/ui/menu/WithdrawTabScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/RectMask2D.h"

namespace Vornek::Quintar::UI::MenuTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using UiBuild::MoveBy;
using UiBuild::Picture;
using UiBuild::TextStyle;

// Also the size of the notifications button, so both ends of the top bar weigh the same.
constexpr float AVATAR_SIZE = 150;

// A band across the parent's top (or bottom) edge.
GameObject& Band(std::string name, GameObject& parent, bool top, float height) {
  auto& band = UiBuild::FullScreen(std::move(name), &parent);
  auto& rect = RectTransform::Of(band);
  // Both anchors share this y, so the band stretches with the parent's width while its height
  // comes from the size delta alone. The pivot lies on the same edge, which makes the band grow
  // inwards: the tab bar with y 0 and height 200 covers the lowest 200 units.
  float y = top ? 1.0f : 0.0f;
  rect.SetAnchors({0, y}, {1, y});
  rect.SetPivot({0.5f, y});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, 0});
  return band;
}

// A square place at the left (x > 0) or right (x < 0) edge of the parent, centred vertically.
GameObject& EdgePlace(std::string name, GameObject& parent, float x, float size) {
  auto& place = UiBuild::Sized(std::move(name), parent, size, size);
  // Both anchors are one point on the chosen edge, so the place keeps its size when the parent's
  // width changes. The sign of x picks the edge and is also the direction of the shift, which is
  // why callers pass a negative x for the right side.
  RectTransform::Of(place).SetAnchors({x > 0 ? 0.0f : 1.0f, 0.5f}, {x > 0 ? 0.0f : 1.0f, 0.5f});
  MoveBy(place, x, 0);
  return place;
}

// The whole square is the button, while the picture and the ring are children that fill it. The
// distance passed is the margin plus half the size, as it is measured to the centre of the place.
void BuildAvatar(GameObject& bar, AppBarScreenView& view, const Theme& theme) {
  auto& place = EdgePlace("OpenProfileSettingsButton", bar, theme.spacing.medium + AVATAR_SIZE / 2, AVATAR_SIZE);
  auto& avatar = UiBuild::FullScreen("Avatar", &place);
  auto* avatarView = avatar.AddComponent<AvatarView>();
  // The view keeps this image; the plain circle in the secondary colour is what shows until
  // another picture is set.
  avatarView->avatarImage =
      &Picture(avatar, Engine::Sprites::Circle(static_cast<int>(AVATAR_SIZE)), theme.colors.secondary, true);
  auto& frame = UiBuild::FullScreen("Frame", &place);
  Picture(frame, Engine::Sprites::Ring(static_cast<int>(AVATAR_SIZE), 8), theme.colors.primary);
  view.avatarView = avatarView;
  view.openProfileSettingsButton = place.AddComponent<Engine::UI::Button>();
}

// The amount and the round shop button share one pill of 420 by 120. The label is 420 - 120 - 20 =
// 280 wide and moves 60 to the left, which frees the right end for the button.
void BuildBalance(GameObject& bar, AppBarScreenView& view, const Theme& theme) {
  constexpr float width = 420, height = 120;
  auto& pill = UiBuild::Sized("Balance", bar, width, height);
  auto& pillImage = Picture(pill, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.secondary);
  // Sliced drawing stretches only the middle of the sprite, so the rounded corners keep their
  // shape at this width.
  pillImage.SetImageType(Engine::UI::Image::Type::Sliced);
  auto& tokens = UiBuild::Label("TokensText", pill, "$0.00", TextStyle::Heading, theme, width - height - 20, height);
  tokens.SetColor(theme.colors.text);
  MoveBy(tokens.gameObject(), -height / 2, 0);
  view.tokensText = &tokens;
  // The button is 104 across and its centre lies 60 from the pill's right end, which leaves a rim
  // of 8 around it.
  auto& shop = UiBuild::Sized("OpenShopButton", pill, height - 16, height - 16);
  RectTransform::Of(shop).SetAnchors({1, 0.5f}, {1, 0.5f});
  MoveBy(shop, -height / 2, 0);
  Picture(shop, Engine::Sprites::Circle(static_cast<int>(height)), theme.colors.primary, true);
  UiBuild::Label("Plus", shop, "+", TextStyle::Title, theme, height, height).SetColor(theme.colors.onPrimary);
  view.openShopButton = shop.AddComponent<Engine::UI::Button>();
}

// The bell has two looks, empty and not empty, stacked on the same area, and a count badge on its
// corner. It is built in the state without notifications; the view gets handles to all the parts
// so that it can switch them.
void BuildNotifications(GameObject& bar, AppBarScreenView& view, const Theme& theme) {
  auto& bell = EdgePlace("OpenNotificationsScreenButton", bar, -(theme.spacing.medium + AVATAR_SIZE / 2), AVATAR_SIZE);
  Picture(bell, Engine::Sprites::Circle(static_cast<int>(AVATAR_SIZE)), theme.colors.secondary, true);
  view.openNotificationsScreenButton = bell.AddComponent<Engine::UI::Button>();
  auto& empty = UiBuild::FullScreen("EmptyNotifications", &bell);
  UiBuild::Label("Icon", empty, "Inbox", TextStyle::Caption, theme, AVATAR_SIZE, AVATAR_SIZE)
      .SetColor(theme.colors.textMuted);
  auto& notEmpty = UiBuild::FullScreen("NotEmptyNotifications", &bell);
  UiBuild::Label("Icon", notEmpty, "Inbox", TextStyle::Caption, theme, AVATAR_SIZE, AVATAR_SIZE)
      .SetColor(theme.colors.primary);
  // Hidden at first, as it covers the same area as the empty look.
  notEmpty.SetActive(false);
  constexpr float badge = 64;
  auto& count = UiBuild::Sized("NewActivitiesCount", bell, badge, badge);
  RectTransform::Of(count).SetAnchors({1, 1}, {1, 1});
  // The badge is anchored to the upper right corner and moves in by 64 / 4 = 16 on both axes, so a
  // part of it still sticks out over the button's edge.
  MoveBy(count, -badge / 4, -badge / 4);
  Picture(count, Engine::Sprites::Circle(static_cast<int>(badge)), theme.colors.accent);
  auto& countText = UiBuild::Label("NewActivitiesCountText", count, "0", TextStyle::Caption, theme, badge, badge);
  countText.SetColor(theme.colors.onPrimary);
  // Hiding the container hides the number with it, so the "0" placed in the text does not show.
  count.SetActive(false);
  view.emptyNotificationsContainer = &empty;
  view.notEmptyNotificationsContainer = &notEmpty;
  view.newActivitiesCountContainer = &count;
  view.newActivitiesCountText = &countText;
}

// The label is 280 wide inside a group of 300, which keeps 10 free on each side of the text.
Engine::UI::Text& TabLabel(GameObject& parent, const char* label, const Theme& theme) {
  auto& text = UiBuild::Label("Label", parent, label, TextStyle::Body, theme, 280, theme.sizes.buttonHeight - 20);
  text.SetWrapping(false);  // one line, shrunk to fit
  return text;
}

// The last three parameters are outputs: the caller passes the view's own handles and they are
// filled here. The label also becomes part of the object's name, so "Wallet" gives
// "SelectWalletTabButton", and a changed label renames the object too.
void BuildTabButton(GameObject& tabBar, int index, const char* label, const Theme& theme,
                    Engine::ComponentHandle<Engine::UI::Button>& button, GameObjectHandle& selected,
                    GameObjectHandle& deselected) {
  auto& place = UiBuild::FullScreen(std::string("Select") + label + "TabButton", &tabBar);
  // Each button takes a third of the bar: index 1 spans from 1/3 to 2/3 of its width. The divisor
  // is the number of tabs, so a fourth tab needs another one here.
  RectTransform::Of(place).SetAnchors({index / 3.0f, 0}, {(index + 1) / 3.0f, 1});
  // An invisible picture that takes input, so a tap anywhere in the third counts and not just one
  // on the visible label.
  Picture(place, "", {1, 1, 1, 0}, true);
  button = place.AddComponent<Engine::UI::Button>();
  auto& on = UiBuild::Sized("Selected", place, 300, theme.sizes.buttonHeight - 20);
  Picture(on, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.primary)
      .SetImageType(Engine::UI::Image::Type::Sliced);
  TabLabel(on, label, theme).SetColor(theme.colors.onPrimary);
  auto& off = UiBuild::Sized("Deselected", place, 300, theme.sizes.buttonHeight - 20);
  TabLabel(off, label, theme).SetColor(theme.colors.textMuted);
  // The first tab starts out selected. The two conditions are opposites, so a button never starts
  // with both looks or with none.
  on.SetActive(index == 0);
  off.SetActive(index != 0);
  selected = &on;
  deselected = &off;
}

// The page fills the carousel area. Its title hangs from the top edge, with its centre one large
// spacing plus half the title's font size below it; the content is left to the caller.
GameObject& TabPage(GameObject& carousel, const char* name, const char* title, const Theme& theme) {
  auto& page = UiBuild::FullScreen(name, &carousel);
  auto& heading = UiBuild::Label("Title", page, title, TextStyle::Title, theme, theme.sizes.cardWidth);
  RectTransform::Of(heading.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
  MoveBy(heading.gameObject(), 0, -theme.spacing.large - theme.fontSizes.title / 2);
  return page;
}

// The withdraw tab's page: balance and minimum on a card, then the way to the withdraw
// screen (or to saving the profile first) and the fee page.
GameObject& WithdrawPage(GameObject& carousel, const Theme& theme) {
  auto& page = TabPage(carousel, "WithdrawTab", "Wallet", theme);
  // The view sits on the page object itself, so it can be reached through the page handle that the
  // menu keeps.
  auto* view = page.AddComponent<WithdrawTabScreenView>();
  auto& card = UiBuild::Card("WalletCard", page, theme);
  UiBuild::Label("BalanceLabel", card, "Your balance", TextStyle::Caption, theme);
  // The amounts here and below are only starting texts; the view holds the labels so that they can
  // be replaced.
  view->balanceText = &UiBuild::Label("BalanceText", card, "$ 0.00", TextStyle::Title, theme);
  UiBuild::Label("MinimumLabel", card, "Minimum withdrawal", TextStyle::Caption, theme);
  view->minimumWithdrawalAmountText =
      &UiBuild::Label("MinimumWithdrawalAmountText", card, "$ 1.00", TextStyle::Heading, theme);
  auto& message = UiBuild::Label("SaveProfileMessage", card, "Save your profile to withdraw your winnings.",
                                 TextStyle::Body, theme);
  // The message is held as an object and not as a text, since it is only shown or hidden and its
  // wording stays.
  view->saveProfileMessage = &message.gameObject();
  view->saveProfileButton = &UiBuild::Button("SaveProfileButton", card, "Save profile", theme);
  // Built as a player without a validated e-mail sees it; the card fits that.
  view->showWithdrawScreenButton = &UiBuild::Button("ShowWithdrawScreenButton", card, "Withdraw", theme);
  view->showWithdrawScreenButton->gameObject().SetActive(false);
  auto& locked = UiBuild::Button("ShowWithdrawScreenButtonLocked", card, "Withdraw", theme, false);
  // This is just the look of a withdraw button that is not available yet: it takes no taps. It has
  // the same label as the real one, so only one of the two should be visible.
  locked.SetInteractable(false);
  view->showWithdrawScreenButtonLocked = &locked;
  view->showPayPalFeesButton = &UiBuild::Button("ShowPayPalFeesButton", card, "PayPal fees", theme, false);
  // Comes after the last child and after the hidden button was switched off, as the card is fitted
  // to what it holds at this moment.
  UiBuild::FitCard(card);
  // Below the page's title.
  UiBuild::MoveBy(card, 0, -theme.spacing.large);
  return page;
}

}  // namespace

// The theme is copied into the builder. The template may be used long after this call, when the
// caller's theme, perhaps just the default argument's temporary, is gone.
Framework::ViewTemplate AppBarTemplate(const Theme& theme) {
  return {"AppBarScreenView", [theme](GameObject& parent) {
            auto& bar = UiBuild::ColorPanel("AppBarScreenView", parent, theme.colors.surface);
            auto* view = bar.AddComponent<AppBarScreenView>();
            BuildAvatar(bar, *view, theme);
            BuildBalance(bar, *view, theme);
            BuildNotifications(bar, *view, theme);
            return GameObjectHandle(&bar);
          }};
}

// Replaces only the menu's entry in the views and leaves the others as they are. Here too the
// builder keeps its own copy of the theme.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.mainMenuScreenView = {
      "MainMenuScreenView", [theme](GameObject& parent) {
        auto& root = UiBuild::ColorPanel("MainMenuScreenView", parent, theme.colors.background);
        auto* view = root.AddComponent<MainMenuScreenView>();
        auto& carouselArea = UiBuild::FullScreen("TabsCarousel", &root);
        auto& carouselRect = RectTransform::Of(carouselArea);
        // The carousel fills what is left between the two bars. The upper offset is negative
        // because it is measured from the parent's top edge, so a change to either bar height
        // moves the pages along with it.
        carouselRect.SetOffsetMin({0, TAB_BAR_HEIGHT});
        carouselRect.SetOffsetMax({0, -BAR_HEIGHT});
        // Cuts the pages off at the area's edges, so that a page moved sideways or a long one does
        // not draw outside it.
        carouselArea.AddComponent<Engine::UI::RectMask2D>();
        // The carousel takes drags over its whole area, empty pages included.
        Picture(carouselArea, "", {1, 1, 1, 0}, true);
        view->tabsCarouselView = carouselArea.AddComponent<TabsCarouselView>();
        // The pages are added in tab order, this one being index 0. The menu keeps the tournament
        // tab's view here, but only the page objects of the other two.
        view->fastTournamentTabView = &TournamentTemplates::BuildTournamentTab(
            TabPage(carouselArea, "TournamentTab", "Tournaments", theme), theme);
        auto& recentTab = TabPage(carouselArea, "RecentTab", "Recent", theme);
        RecentTabTemplates::BuildRecentTab(recentTab, theme);
        view->recentTabView = &recentTab;
        view->withdrawTabView = &WithdrawPage(carouselArea, theme);

        auto& topBar = Band("AppBar", root, true, BAR_HEIGHT);
        view->subscreensRoot = &RectTransform::Of(topBar);
        // Only stored here: the band above stays empty until the bar is instantiated into it.
        view->appBarScreenViewTemplate = AppBarTemplate(theme);

        auto& tabBar = Band("TabBar", root, false, TAB_BAR_HEIGHT);
        Picture(tabBar, "", theme.colors.surface, true);
        // The index picks the third of the bar and the starting look, and has to be the tab's
        // MainMenuTabType value.
        BuildTabButton(tabBar, 0, "Tournament", theme, view->selectFreeTournamentTabButton,
                       view->selectedFreeTournamentTabButtonGroup, view->deselectedFreeTournamentTabButtonGroup);
        BuildTabButton(tabBar, 1, "Recent", theme, view->selectRecentTabButton, view->selectedRecentTabButtonGroup,
                       view->deselectedRecentTabButtonGroup);
        BuildTabButton(tabBar, 2, "Wallet", theme, view->selectWithdrawTabButton, view->selectedWithdrawTabButtonGroup,
                       view->deselectedWithdrawTabButtonGroup);
        return GameObjectHandle(&root);
      }};
}

}  // namespace Vornek::Quintar::UI::MenuTemplates
