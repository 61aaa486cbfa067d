/*
 * Builds the settings, tournament, round result and pro tournament screens as templates: each
 * public function returns a name with a function that later creates the hierarchy, fills the
 * view's handles and returns the root's handle. The theme is copied into every such function,
 * since it may run long after the caller's reference is gone. The screens are made of a card or
 * dialog whose rows take their width from RowWidth, and the helpers place parts inside a row by
 * shifting them from its centre. FitCard comes after the card's rows have been added.
 */
#include "app/ui/extras/ExtrasTemplates.h"

#include "app/ui/extras/ProTournamentTabScreenView.h"
#include "app/ui/extras/RoundResultScreenView.h"
#include "app/ui/extras/SettingsScreenView.h"
#include "app/ui/extras/TournamentScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"

namespace Vornek::Quintar::UI::ExtrasTemplates {

namespace {

using UiBuild::TextStyle;

// Card width less one large gap on each side: a card of 900 with a large spacing of 40 gives rows
// of 820.
float RowWidth(const Theme& theme) { return theme.sizes.cardWidth - 2 * theme.spacing.large; }

// A rounded badge of `color` with a centred caption: a state image of the toggles.
Engine::UI::Image& Badge(std::string name, Engine::GameObject& parent, std::string caption, Engine::Color color,
                         const Theme& theme) {
  auto& badge = UiBuild::Sized(std::move(name), parent, 180, 100);
  auto* image = badge.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.card));
  // Sliced keeps the rounded corners at their own size while the middle stretches to 180 by 100.
  image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(color);
  auto& text = UiBuild::Label("Caption", badge, std::move(caption), TextStyle::Button, theme, 180, 100);
  text.SetColor(theme.colors.onPrimary);
  return *image;
}

// One toggle row: the button on the left, its two state badges (one shown) on the right.
void ToggleRow(Engine::GameObject& card, const Theme& theme, const std::string& name, const std::string& label,
               Engine::ComponentHandle<Engine::UI::Button>& button, Engine::ComponentHandle<Engine::UI::Image>& on,
               Engine::ComponentHandle<Engine::UI::Image>& off) {
  auto& row = UiBuild::Sized(name + "Row", card, RowWidth(theme), theme.sizes.buttonHeight);
  // The button is 220 narrower than the row and shifted left by half of that, so its left edge
  // meets the row's: for a row of 820 it is 600 wide, centred at -110, and runs from -410 to 190.
  button = &UiBuild::Button(name + "Button", row, label, theme, false, RowWidth(theme) - 220);
  UiBuild::MoveBy(button->gameObject(), -110, 0);
  on = &Badge(name + "EnabledState", row, "On", theme.colors.primary, theme);
  // Puts the 180 wide badge flush with the right edge: in a row of 820 its centre is at 320 and it
  // covers 230 to 410, 40 clear of the button.
  UiBuild::MoveBy(on.Get()->gameObject(), RowWidth(theme) / 2 - 90, 0);
  off = &Badge(name + "DisabledState", row, "Off", theme.colors.textMuted, theme);
  // Same spot as the enabled badge, so showing one means hiding the other.
  UiBuild::MoveBy(off.Get()->gameObject(), RowWidth(theme) / 2 - 90, 0);
}

// Shared by both settings screens; TView must have the six switch and state fields named below,
// which the compiler checks when the template is instantiated.
template <class TView>
Framework::ViewTemplate SettingsPanel(std::string name, const Theme& theme) {
  // The name is used twice, for the template and for the root object built later, so the function
  // keeps its own copy.
  return {name, [name, theme](Engine::GameObject& parent) {
            auto d = UiBuild::MakeDialog(name, parent, theme, "Settings", "Sound and vibration");
            auto* view = d.root.AddComponent<TView>();
            ToggleRow(d.card, theme, "Sound", "Sound", view->switchSoundState, view->soundEnabledState,
                      view->soundDisabledState);
            ToggleRow(d.card, theme, "Haptics", "Vibration", view->switchHapticsState, view->hapticsEnabledState,
                      view->hapticsDisabledState);
            UiBuild::FitCard(d.card);
            return Engine::GameObjectHandle(&d.root);
          }};
}

// A play button with its cost caption under it.
void PlayButton(Engine::GameObject& card, const Theme& theme, const std::string& name, const std::string& label,
                Engine::ComponentHandle<Engine::UI::Button>& button, Engine::ComponentHandle<Engine::UI::Text>& cost) {
  // Both handles are references to the view's fields, so the assignments here wire the view
  // directly.
  button = &UiBuild::Button(name, card, label, theme);
  cost = &UiBuild::Label(name + "CostText", card, "", TextStyle::Caption, theme);
}

RoundPlacementView* PlacementRow(Engine::GameObject& parent, const Theme& theme, const std::string& name) {
  auto& row = UiBuild::Sized(name, parent, RowWidth(theme), 70);
  auto* view = row.AddComponent<RoundPlacementView>();
  const float width = RowWidth(theme);
  view->placeText = &UiBuild::Label("PlaceText", row, "", TextStyle::Body, theme, 100, 70);
  // Place is 100 wide and score 200 wide; shifting each by half the row less half its own width
  // sets them flush left and right. In a row of 820 the centres are at -360 and 310.
  UiBuild::MoveBy(view->placeText.Get()->gameObject(), -width / 2 + 50, 0);
  view->userNameText = &UiBuild::Label("UserNameText", row, "", TextStyle::Body, theme, width - 340, 70);
  view->scoreText = &UiBuild::Label("ScoreText", row, "", TextStyle::Body, theme, 200, 70);
  UiBuild::MoveBy(view->scoreText.Get()->gameObject(), width / 2 - 100, 0);
  return view;
}

}  // namespace

Framework::ViewTemplate SettingsScreenTemplate(const Theme& theme) {
  return SettingsPanel<SettingsScreenView>("SettingsScreenView", theme);
}

Framework::ViewTemplate ApplicationSettingsScreenTemplate(const Theme& theme) {
  return SettingsPanel<ApplicationSettingsScreenView>("ApplicationSettingsScreenView", theme);
}

Framework::ViewTemplate TournamentRoundTemplate(const Theme& theme) {
  return {
      "TournamentRoundView", [theme](Engine::GameObject& parent) {
        const float width = RowWidth(theme);
        auto& row = UiBuild::Sized("TournamentRoundView", parent, width, 110);
        auto* image = row.AddComponent<Engine::UI::Image>();
        image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.card));
        image->SetImageType(Engine::UI::Image::Type::Sliced);
        image->SetColor(theme.colors.secondary);
        auto* view = row.AddComponent<TournamentRoundView>();
        view->roundTitleText = &UiBuild::Label("RoundTitleText", row, "", TextStyle::Heading, theme, width - 260, 110);
        // In a row of 820 the text is 560 wide and centred at -100, so it runs from -380 to 180
        // and stays clear of the modifier badge, which starts at 190.
        UiBuild::MoveBy(view->roundTitleText.Get()->gameObject(), -100, 0);
        // Takes the same place and size as the title, so the two are alternatives for one spot.
        view->roundStatusText =
            &UiBuild::Label("RoundStatusText", row, "", TextStyle::Heading, theme, width - 260, 110);
        UiBuild::MoveBy(view->roundStatusText.Get()->gameObject(), -100, 0);
        auto& modifier = UiBuild::Sized("ScoreModifierContainer", row, 200, 80);
        UiBuild::MoveBy(modifier, width / 2 - 120, 0);
        auto* badge = modifier.AddComponent<Engine::UI::Image>();
        badge->SetSprite(Engine::Sprites::RoundedRect(theme.radii.card));
        badge->SetImageType(Engine::UI::Image::Type::Sliced);
        badge->SetColor(theme.colors.accent);
        // The container is handed over as well as its text, so the view can hide the badge's
        // background and caption together.
        view->scoreModifierContainer = modifier.Handle();
        view->scoreModifierText = &UiBuild::Label("ScoreModifierText", modifier, "", TextStyle::Button, theme, 200, 80);
        return row.Handle();
      }};
}

Framework::ViewTemplate TournamentScreenTemplate(const Theme& theme) {
  return {"TournamentScreenView", [theme](Engine::GameObject& parent) {
            auto& root = UiBuild::ColorPanel("TournamentScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<TournamentScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Tournament", TextStyle::Title, theme);
            // Starts with no height and no children; round rows are not made here.
            auto& rounds = UiBuild::Sized("RoundViewsRoot", card, RowWidth(theme), 0);
            auto* group = rounds.AddComponent<Engine::UI::VerticalLayoutGroup>();
            group->SetSpacing(theme.spacing.small);
            view->roundViewsRoot = rounds.Handle();
            // Stores the recipe for a row and creates none, as the number of rounds is not known
            // while the screen is built.
            view->roundViewTemplate = TournamentRoundTemplate(theme);
            PlayButton(card, theme, "PlayFirstRoundButton", "Play", view->playFirstRoundButton,
                       view->playFirstRoundCostText);
            PlayButton(card, theme, "ContinueNextRoundButton", "Next round", view->continueNextRoundButton,
                       view->continueNextRoundCostText);
            PlayButton(card, theme, "RetryCurrentRoundButton", "Retry", view->retryCurrentRoundButton,
                       view->retryRoundCostText);
            view->showRoundLeaderboardButton =
                &UiBuild::Button("ShowRoundLeaderboardButton", card, "Leaderboard", theme, false);
            UiBuild::FitCard(card);
            return root.Handle();
          }};
}

Framework::ViewTemplate RoundResultScreenTemplate(const Theme& theme) {
  return {"RoundResultScreenView", [theme](Engine::GameObject& parent) {
            auto d = UiBuild::MakeDialog("RoundResultScreenView", parent, theme, "Round result", "");
            auto* view = d.root.AddComponent<RoundResultScreenView>();
            // 230 leaves room for three rows of 70, 210 together; the layout group stacks them.
            auto& win = UiBuild::Sized("RoundWinResultView", d.card, RowWidth(theme), 230);
            win.AddComponent<Engine::UI::VerticalLayoutGroup>();
            auto* winView = win.AddComponent<RoundWinResultView>();
            winView->firstPlacementView = PlacementRow(win, theme, "FirstPlacementView");
            winView->secondPlacementView = PlacementRow(win, theme, "SecondPlacementView");
            winView->thirdPlacementView = PlacementRow(win, theme, "ThirdPlacementView");
            view->roundWinResultView = winView;
            // Four rows of 70 need 280 of the 300, the fourth being ownPlacementView, which the
            // win block is not given.
            auto& lose = UiBuild::Sized("RoundLoseResultView", d.card, RowWidth(theme), 300);
            lose.AddComponent<Engine::UI::VerticalLayoutGroup>();
            auto* loseView = lose.AddComponent<RoundLoseResultView>();
            loseView->firstPlacementView = PlacementRow(lose, theme, "FirstPlacementView");
            loseView->secondPlacementView = PlacementRow(lose, theme, "SecondPlacementView");
            loseView->thirdPlacementView = PlacementRow(lose, theme, "ThirdPlacementView");
            loseView->ownPlacementView = PlacementRow(lose, theme, "OwnPlacementView");
            view->roundLoseResultView = loseView;
            UiBuild::FitCard(d.card);
            return Engine::GameObjectHandle(&d.root);
          }};
}

Framework::ViewTemplate ProTournamentTabTemplate(const Theme& theme) {
  return {"ProTournamentTabScreenView", [theme](Engine::GameObject& parent) {
            auto& root = UiBuild::FullScreen("ProTournamentTabScreenView", &parent);
            auto* view = root.AddComponent<ProTournamentTabScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Pro tournament", TextStyle::Title, theme);
            // The two states share the card's middle; the buttons stay in both.
            auto& active = UiBuild::Sized("ActiveStateContainer", card, RowWidth(theme), 280);
            // The captions and values take 50, 70, 50 and 70, 240 in all, which leaves 40 of the
            // 280 for the three gaps.
            active.AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(theme.spacing.small);
            UiBuild::Label("PrizeCaption", active, "Prize pool", TextStyle::Caption, theme, RowWidth(theme), 50);
            view->prizeValueText =
                &UiBuild::Label("PrizeValueText", active, "", TextStyle::Heading, theme, RowWidth(theme), 70);
            UiBuild::Label("CostCaption", active, "Entry", TextStyle::Caption, theme, RowWidth(theme), 50);
            view->costValueText =
                &UiBuild::Label("CostValueText", active, "", TextStyle::Heading, theme, RowWidth(theme), 70);
            view->activeStateContainer = active.Handle();
            // Has to be as tall as the active container, because the shift at the end counts on
            // 280.
            auto& disabled = UiBuild::Sized("DisabledStateContainer", card, RowWidth(theme), 280);
            UiBuild::Label("Message", disabled, "No pro tournament is running now.", TextStyle::Body, theme,
                           RowWidth(theme), 280);
            view->disabledStateContainer = disabled.Handle();
            view->playTournamentButton = &UiBuild::Button("PlayTournamentButton", card, "Play", theme);
            view->rulesButton = &UiBuild::Button("RulesButton", card, "Rules", theme, false);
            // Runs before the overlay shift, so the card is fitted with the two containers still
            // in their own rows.
            UiBuild::FitCard(card);
            // Both states take the same place: the disabled one overlays the active one.
            UiBuild::MoveBy(disabled, 0, 280 + theme.spacing.medium);
            return root.Handle();
          }};
}

}  // namespace Vornek::Quintar::UI::ExtrasTemplates
