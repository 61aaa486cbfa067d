#include "app/ui/tournaments/TournamentTemplates.h"

#include <string>

#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/FreeModeLockScreenView.h"
#include "app/ui/tournaments/HowToPlayScreenView.h"
#include "app/ui/tournaments/RewardsScreenView.h"
#include "app/ui/tournaments/TournamentRewardElementView.h"
#include "app/ui/tournaments/TournamentRewardPedestalView.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace Vornek::Quintar::UI::TournamentTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using Framework::ViewTemplate;
using UiBuild::MoveBy;
using UiBuild::TextStyle;

constexpr float ROW_HEIGHT = 88;
constexpr int TABLE_ROWS = 6;  // the rows a table shows; more are cut off

Engine::UI::Image& Picture(GameObject& object, std::string sprite, Engine::Color color) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(std::move(sprite));
  if (!image->Sprite().empty()) image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return *image;
}

// A text at a horizontal share of its row, left (x 0) to right (x 1).
Engine::UI::Text& Column(std::string name, GameObject& row, float x, float width, std::string text, const Theme& theme,
                         TextStyle style = TextStyle::Body) {
  auto& label = UiBuild::Label(std::move(name), row, std::move(text), style, theme, width, ROW_HEIGHT);
  RectTransform::Of(label.gameObject()).SetAnchors({x, 0.5f}, {x, 0.5f});
  return label;
}

// The rows' parent: a column of at most TABLE_ROWS rows.
GameObject& RowsRoot(GameObject& parent, float width) {
  auto& rows = UiBuild::Sized("RewardElementsRoot", parent, width, ROW_HEIGHT * TABLE_ROWS);
  rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
  rows.AddComponent<Engine::UI::RectMask2D>();
  return rows;
}

GameObject& Pedestal(GameObject& row, const char* place, float x, float height, RewardsScreenView& view, size_t index,
                     const Theme& theme) {
  constexpr float width = 220;
  auto& pedestal = UiBuild::Sized(std::string("Pedestal") + place, row, width, height);
  RectTransform::Of(pedestal).SetAnchors({x, 0}, {x, 0});
  RectTransform::Of(pedestal).SetPivot({0.5f, 0});
  Picture(pedestal, Engine::Sprites::RoundedRect(theme.radii.button),
          index == 0 ? theme.colors.accent : theme.colors.secondary);
  auto* pedestalView = pedestal.AddComponent<TournamentRewardPedestalView>();
  auto& placeLabel = UiBuild::Label("Place", pedestal, place, TextStyle::Heading, theme, width, 80);
  RectTransform::Of(placeLabel.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
  MoveBy(placeLabel.gameObject(), 0, -50);
  auto& tokens = UiBuild::Label("RewardTokensText", pedestal, "$0", TextStyle::Body, theme, width - 20, 60);
  RectTransform::Of(tokens.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
  MoveBy(tokens.gameObject(), 0, 110);
  auto& medals = UiBuild::Label("RewardMedalsText", pedestal, "0", TextStyle::Caption, theme, width - 20, 50);
  RectTransform::Of(medals.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
  MoveBy(medals.gameObject(), 0, 50);
  pedestalView->rewardTokensText = &tokens;
  pedestalView->rewardMedalsText = &medals;
  if (view.rewardPedestalViews.size() <= index) view.rewardPedestalViews.resize(index + 1);
  view.rewardPedestalViews[index] = pedestalView;
  return pedestal;
}

ViewTemplate RewardsTemplate(std::string name, std::string title, const Theme& theme) {
  return {name, [name, title, theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop(name, parent, theme);
            auto* view = root.AddComponent<RewardsScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, title, TextStyle::Heading, theme);
            const float width = theme.sizes.cardWidth - 2 * theme.spacing.large;
            auto& pedestals = UiBuild::Sized("Pedestals", card, width, 360);
            // Second, first, third: the winner stands in the middle, highest.
            Pedestal(pedestals, "2", 0.2f, 280, *view, 1, theme);
            Pedestal(pedestals, "1", 0.5f, 360, *view, 0, theme);
            Pedestal(pedestals, "3", 0.8f, 240, *view, 2, theme);
            auto& table = UiBuild::Sized("RewardsTable", card, width, ROW_HEIGHT * TABLE_ROWS);
            view->rewardsTable = &table;
            view->rewardElementsRoot = &RowsRoot(table, width);
            view->rewardElementViewTemplate = RewardRowTemplate(theme, width);
            view->closeButtonScreen = &UiBuild::Button("CloseButtonScreen", card, "Close", theme, false);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

}  // namespace

ViewTemplate RewardRowTemplate(const Theme& theme, float width) {
  return {
      "TournamentRewardElementView", [theme, width](GameObject& parent) {
        auto& row = UiBuild::Sized("TournamentRewardElementView", parent, width, ROW_HEIGHT);
        auto* view = row.AddComponent<TournamentRewardElementView>();
        auto& odd = UiBuild::FullScreen("Background", &row);
        view->background = &Picture(odd, Engine::Sprites::RoundedRect(theme.radii.button / 2), theme.colors.surface);
        auto& even = UiBuild::FullScreen("EvenBackground", &row);
        view->evenBackground =
            &Picture(even, Engine::Sprites::RoundedRect(theme.radii.button / 2), theme.colors.secondary);
        view->placeText = &Column("PlaceText", row, 0.22f, width * 0.4f, "1st", theme);
        view->rewardMedalsText = &Column("RewardMedalsText", row, 0.55f, width * 0.2f, "0", theme, TextStyle::Caption);
        view->rewardTokensText = &Column("RewardTokensText", row, 0.8f, width * 0.35f, "-", theme);
        return GameObjectHandle(&row);
      }};
}

ViewTemplate HowToPlayTemplate(const Theme& theme) {
  return {"HowToPlayScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("HowToPlayScreenView", parent, theme);
            auto* view = root.AddComponent<HowToPlayScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "How to play", TextStyle::Heading, theme);
            UiBuild::Label("Message", card, "Beat the other players of your room: the best scores win the prizes.",
                           TextStyle::Body, theme, 0, theme.fontSizes.body * 3);
            const float width = theme.sizes.cardWidth - 2 * theme.spacing.large;
            auto& table = UiBuild::Sized("RewardsTable", card, width, ROW_HEIGHT * TABLE_ROWS);
            view->rewardsTable = &table;
            view->rewardElementsRoot = &RowsRoot(table, width);
            view->rewardElementViewTemplate = RewardRowTemplate(theme, width);
            auto& win = UiBuild::Label("WinText", card, "", TextStyle::Body, theme);
            win.SetColor(theme.colors.primary);
            view->winText = &win;
            view->closeButton = &UiBuild::Button("CloseButton", card, "Got it", theme);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

ViewTemplate FreeModeLockTemplate(const Theme& theme) {
  return UiBuild::OneButtonDialog("FreeModeLockScreenView", theme, "Free entry locked",
                                  "You have as many open games as allowed. Wait for their results, or choose a paid "
                                  "entry.",
                                  "CloseButton", "OK", &FreeModeLockScreenView::closeButton);
}

TournamentPlayButtonView& BuildPlayButton(GameObject& parent, const Theme& theme, float width) {
  auto& button = UiBuild::Button("PlayButton", parent, "", theme, true, width);
  auto& object = button.gameObject();
  // The button's own label is replaced by the two states.
  if (auto* label = object.FindChild("Label")) Engine::DestroyImmediate(label);
  auto* view = object.AddComponent<TournamentPlayButtonView>();
  view->playButton = &button;
  const float height = theme.sizes.buttonHeight;
  auto& enabled = UiBuild::FullScreen("EnabledState", &object);
  auto& play = UiBuild::Label("Label", enabled, "Play again", TextStyle::Button, theme, width * 0.55f, height);
  play.SetColor(theme.colors.onPrimary);
  RectTransform::Of(play.gameObject()).SetAnchors({0.3f, 0.5f}, {0.3f, 0.5f});
  auto& price = UiBuild::Sized("PriceLabel", enabled, width * 0.35f, height - 40);
  RectTransform::Of(price).SetAnchors({0.78f, 0.5f}, {0.78f, 0.5f});
  Picture(price, Engine::Sprites::RoundedRect(theme.radii.button / 2), theme.colors.onPrimary);
  auto& priceText = UiBuild::Label("PriceLabelText", price, "$0", TextStyle::Button, theme, width * 0.3f, height - 40);
  priceText.SetColor(theme.colors.primary);
  auto& ads = UiBuild::Sized("AdsLabel", enabled, width * 0.35f, height - 40);
  RectTransform::Of(ads).SetAnchors({0.78f, 0.5f}, {0.78f, 0.5f});
  Picture(ads, Engine::Sprites::RoundedRect(theme.radii.button / 2), theme.colors.accent);
  UiBuild::Label("Label", ads, "Free", TextStyle::Button, theme, width * 0.3f, height - 40)
      .SetColor(theme.colors.onPrimary);
  ads.SetActive(false);
  price.SetActive(false);
  auto& disabled = UiBuild::FullScreen("DisabledState", &object);
  Picture(disabled, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.secondary);
  UiBuild::Label("Label", disabled, "Not available", TextStyle::Button, theme, width - 40, height)
      .SetColor(theme.colors.textMuted);
  disabled.SetActive(false);
  view->enabledState = &enabled;
  view->disabledState = &disabled;
  view->adsLabel = &ads;
  view->priceLabel = &price;
  view->priceLabelText = &priceText;
  return *view;
}

void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.tournamentRewardsScreenView = RewardsTemplate("TournamentRewardsScreenView", "Tournament prizes", theme);
  views.leagueRewardsScreenView = RewardsTemplate("LeagueRewardsScreenView", "League prizes", theme);
}

}  // namespace Vornek::Quintar::UI::TournamentTemplates
