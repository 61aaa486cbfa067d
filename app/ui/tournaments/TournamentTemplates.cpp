/*
 * Builds the tournament screens' object trees in code and stores the created widgets in the fields
 * of their view components. Functions that return a ViewTemplate create nothing yet: they pack a
 * name and a builder that makes the tree under a given parent when the template is instantiated.
 * BuildTournamentTab and BuildPlayButton work at once on the object they are given. Templates
 * nest, so a rewards screen carries the template of its table rows and the tab carries those of
 * its pop-ups, and AddTo puts the stand-alone screens into the shared set of views.
 */
#include "app/ui/tournaments/TournamentTemplates.h"

#include <string>

#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/FreeModeLockScreenView.h"
#include "app/ui/tournaments/HowToPlayScreenView.h"
#include "app/ui/tournaments/RewardsScreenView.h"
#include "app/ui/tournaments/TournamentEntryOptionView.h"
#include "app/ui/tournaments/TournamentEntryOptionsScreenView.h"
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenView.h"
#include "app/ui/tournaments/TournamentRewardElementView.h"
#include "app/ui/tournaments/TournamentRewardPedestalView.h"
#include "app/ui/tournaments/TournamentTabLeaderboardActivityView.h"
#include "app/ui/tournaments/TournamentTabMedalsVfxView.h"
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
// Six rows of 88 make the table 528 high; the tables and the clipped rows' root both use this
// product, so they stay equal.
constexpr int TABLE_ROWS = 6;  // the rows a table shows; more are cut off

// The theme's picture, its rounded sprites stretched without distorting their corners.
Engine::UI::Image& Picture(GameObject& object, std::string sprite, Engine::Color color) {
  auto& image = UiBuild::Picture(object, std::move(sprite), color);
  // Slicing works on a sprite's borders, so an image that ended up without a sprite keeps its
  // type.
  if (image.HasSprite()) image.SetImageType(Engine::UI::Image::Type::Sliced);
  return image;
}

// A text at a horizontal share of its row, left (x 0) to right (x 1).
Engine::UI::Text& Column(std::string name, GameObject& row, float x, float width, std::string text, const Theme& theme,
                         TextStyle style = TextStyle::Body) {
  auto& label = UiBuild::Label(std::move(name), row, std::move(text), style, theme, width, ROW_HEIGHT);
  // Equal minimum and maximum anchors pin the label to a point instead of stretching it with the
  // row: 0.22 in a row 960 wide lies 211 from the left edge. The label's own width stays as given.
  RectTransform::Of(label.gameObject()).SetAnchors({x, 0.5f}, {x, 0.5f});
  return label;
}

// The rows' parent: a column of at most TABLE_ROWS rows.
GameObject& RowsRoot(GameObject& parent, float width) {
  auto& rows = UiBuild::Sized("RewardElementsRoot", parent, width, ROW_HEIGHT * TABLE_ROWS);
  rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
  // The mask does the cutting off. The root keeps its fixed height however many rows are added, so
  // with rows stacked from the top a seventh would start at 528, right at the lower edge, and stay
  // out of sight.
  rows.AddComponent<Engine::UI::RectMask2D>();
  return rows;
}

// Builds one step of the podium and enters it in the view's list. `index` is the zero-based place,
// not the position in the row: the step labelled "2" has index 1 although it is built first and
// stands on the left.
GameObject& Pedestal(GameObject& row, const char* place, float x, float height, RewardsScreenView& view, size_t index,
                     const Theme& theme) {
  constexpr float width = 220;
  auto& pedestal = UiBuild::Sized(std::string("Pedestal") + place, row, width, height);
  RectTransform::Of(pedestal).SetAnchors({x, 0}, {x, 0});
  // With anchor and pivot both at the bottom, the steps stand on a common floor and a greater
  // height grows upwards.
  RectTransform::Of(pedestal).SetPivot({0.5f, 0});
  Picture(pedestal, Engine::Sprites::RoundedRect(theme.radii.button),
          index == 0 ? theme.colors.accent : theme.colors.secondary);
  auto* pedestalView = pedestal.AddComponent<TournamentRewardPedestalView>();
  auto& placeLabel = UiBuild::Label("Place", pedestal, place, TextStyle::Heading, theme, width, 80);
  // The place is pinned to the top edge and so follows the step's height. The prize texts below
  // are pinned to the floor, 110 up for tokens and 50 for medals, which lines them up across steps
  // of different height.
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
  // The list grows on demand because the steps don't arrive in index order: index 1 makes it two
  // long with slot 0 still empty, index 0 fills that slot, and index 2 extends it to three.
  if (view.rewardPedestalViews.size() <= index) view.rewardPedestalViews.resize(index + 1);
  view.rewardPedestalViews[index] = pedestalView;
  return pedestal;
}

// Serves both the tournament and the league prizes, which differ in name and title. The builder
// copies name, title and theme because it runs later, when the references and arguments of this
// call may be gone.
ViewTemplate RewardsTemplate(std::string name, std::string title, const Theme& theme) {
  return {name, [name, title, theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop(name, parent, theme);
            auto* view = root.AddComponent<RewardsScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, title, TextStyle::Heading, theme);
            // The card's width less a large spacing on both sides. The podium, the table and the
            // row template share it, so the columns of a row fit the table.
            const float width = theme.sizes.cardWidth - 2 * theme.spacing.large;
            // As high as the tallest step, 360, so the winner's step just fills the row.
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

constexpr float OPTION_WIDTH = 960;
constexpr float OPTION_HEIGHT = 200;
// The entry options' top on the tournament tab's page.
constexpr float OPTIONS_TOP = 620;

// A plain button: a rounded picture of `color` taking the clicks.
Engine::UI::Button& PlainButton(std::string name, GameObject& parent, float width, float height, Engine::Color color,
                                const Theme& theme) {
  // Makes no label; callers add their own texts as children, whereas UiBuild::Button brings a
  // child named "Label" with it.
  auto& object = UiBuild::Sized(std::move(name), parent, width, height);
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.button));
  image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(color);
  return *object.AddComponent<Engine::UI::Button>();
}

// A column of entry-option rows under the given top offset of `parent`.
GameObject& OptionsColumn(GameObject& parent, float top, int rows) {
  // Rows plus the gaps between them: three rows give 3 * 200 + 2 * 24 = 648, one row gives 200
  // with no gap. The 24 has to match the spacing set on the layout group below, or the column and
  // its rows no longer agree in height.
  const float height = rows * OPTION_HEIGHT + (rows - 1) * 24.0f;
  auto& column = UiBuild::Sized("OptionsViewContainer", parent, OPTION_WIDTH, height);
  RectTransform::Of(column).SetAnchors({0.5f, 1}, {0.5f, 1});
  // Anchor and pivot at the top make `top` the distance from the parent's top edge to the
  // column's, whatever the number of rows. Offsets count upwards, hence the minus sign below.
  RectTransform::Of(column).SetPivot({0.5f, 1});
  MoveBy(column, 0, -top);
  column.AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(24);
  return column;
}

// Builds one league card whose whole surface is the button and returns the view placed on the same
// object. `x` shifts the card from the page's middle: at -255 and 255, with a width of 480, the
// inner edges lie 15 from the middle, which leaves a gap of 30 between the two cards.
TournamentTabLeaderboardActivityView& LeagueEntry(GameObject& page, const char* name, const char* title, float x,
                                                  const Theme& theme) {
  constexpr float width = 480, height = 300;
  auto& button = PlainButton(name, page, width, height, theme.colors.surface, theme);
  auto& object = button.gameObject();
  RectTransform::Of(object).SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Of(object).SetPivot({0.5f, 1});
  // The card reaches from 190 to 490 below the page's top. The medals effect is placed relative to
  // that lower edge, so moving the card means moving the effect as well.
  MoveBy(object, x, -190);
  auto* view = object.AddComponent<TournamentTabLeaderboardActivityView>();
  view->showLeaderboardButton = &button;
  auto& heading = UiBuild::Label("Title", object, title, TextStyle::Body, theme, width - 40, 60);
  MoveBy(heading.gameObject(), 0, 95);
  // The $0 here and the 00h 00m below are placeholders; the view overwrites both when it receives
  // a league.
  auto& prize = UiBuild::Label("PrizeValueText", object, "$0", TextStyle::Title, theme, width - 40, 90);
  prize.SetColor(theme.colors.primary);
  MoveBy(prize.gameObject(), 0, 10);
  auto& time = UiBuild::Label("RemainingTimeValueText", object, "00h 00m", TextStyle::Caption, theme, width - 40, 60);
  MoveBy(time.gameObject(), 0, -90);
  view->prizeValueText = &prize;
  view->remainingTimeValueText = &time;
  constexpr float dot = 44;
  auto& notification = UiBuild::Sized("Notification", object, dot, dot);
  RectTransform::Of(notification).SetAnchors({1, 1}, {1, 1});
  // Pinned to the card's upper right corner and then moved inwards by its own size on both axes,
  // so it stays inside the card.
  MoveBy(notification, -dot, -dot);
  Picture(notification, Engine::Sprites::Circle(static_cast<int>(dot)), theme.colors.accent);
  // Starts hidden. TournamentTabScreenEntity passes this object on to
  // LeaderboardViewNotificationPm through the view's `notification` handle.
  notification.SetActive(false);
  view->notification = &notification;
  return *view;
}

// The view's `image` and `amountText` are the two graphics that fade, so a further picture or text
// added to this tree would stay opaque until the object is destroyed.
ViewTemplate MedalsEffectTemplate(const Theme& theme) {
  return {"TournamentTabMedalsVfxView", [theme](GameObject& parent) {
            auto& root = UiBuild::Sized("TournamentTabMedalsVfxView", parent, 300, 100);
            RectTransform::Of(root).SetAnchors({0.5f, 1}, {0.5f, 1});
            // 255 is the horizontal position of the ultimate league's card and 520 lies 30 below
            // its lower edge, so the effect starts just under the medals league's entry and rises
            // over it.
            MoveBy(root, 255, -520);
            auto* view = root.AddComponent<TournamentTabMedalsVfxView>();
            auto& icon = UiBuild::Sized("Image", root, 80, 80);
            RectTransform::Of(icon).SetAnchors({0, 0.5f}, {0, 0.5f});
            MoveBy(icon, 50, 0);
            view->image = &Picture(icon, Engine::Sprites::Circle(80), theme.colors.accent);
            auto& amount = UiBuild::Label("AmountText", root, "+0", TextStyle::Title, theme, 200, 100);
            amount.SetColor(theme.colors.accent);
            MoveBy(amount.gameObject(), 40, 0);
            view->amountText = &amount;
            return GameObjectHandle(&root);
          }};
}

}  // namespace

// The tab and the tutorials both use this row, so a change of layout shows in both and the
// tutorial's free entry keeps matching the tab's.
ViewTemplate EntryOptionRowTemplate(const Theme& theme) {
  return {"TournamentEntryOptionView", [theme](GameObject& parent) {
            auto& row = UiBuild::Sized("TournamentEntryOptionView", parent, OPTION_WIDTH, OPTION_HEIGHT);
            Picture(row, Engine::Sprites::RoundedRect(theme.radii.card), theme.colors.surface);
            auto* view = row.AddComponent<TournamentEntryOptionView>();
            // Built before the reward because later siblings are drawn on top. Against the
            // reward's offset of 0, 30 it sits 3 to the right and 3 lower, which leaves a thin
            // edge showing as a shadow.
            auto& shadow = Column("RewardShadowText", row, 0.22f, 380, "$ 0.0", theme, TextStyle::Title);
            shadow.SetColor(theme.colors.secondary);
            MoveBy(shadow.gameObject(), 3, 27);
            auto& reward = Column("RewardText", row, 0.22f, 380, "$ 0.0", theme, TextStyle::Title);
            reward.SetColor(theme.colors.primary);
            MoveBy(reward.gameObject(), 0, 30);
            auto& players = Column("ParticipantCountText", row, 0.22f, 380, "", theme, TextStyle::Caption);
            MoveBy(players.gameObject(), 0, -50);
            auto& medal = UiBuild::Sized("MedalIcon", row, 56, 56);
            RectTransform::Of(medal).SetAnchors({0.47f, 0.5f}, {0.47f, 0.5f});
            Picture(medal, Engine::Sprites::Circle(56), theme.colors.accent);
            auto& medals = Column("MedalsMultiplayerText", row, 0.58f, 130, "x1", theme, TextStyle::Heading);
            view->rewardText = &reward;
            view->rewardShadowText = &shadow;
            view->participantCountText = &players;
            view->medalsMultiplayerText = &medals;

            constexpr float buttonWidth = 300, buttonHeight = 120;
            // The unlocked and the locked state both span the whole row, so the 0.8 anchor means
            // the same place in each and the button doesn't jump when the view switches between
            // them.
            auto& unlocked = UiBuild::FullScreen("UnlockedState", &row);
            auto& play =
                PlainButton("EnabledPlayButton", unlocked, buttonWidth, buttonHeight, theme.colors.primary, theme);
            RectTransform::Of(play.gameObject()).SetAnchors({0.8f, 0.5f}, {0.8f, 0.5f});
            // The free and the paid text have the same place and size on the button, and the view
            // holds a handle to both so that one can be shown without the other.
            auto& free = UiBuild::Label("FreeEntryText", play.gameObject(), "Free", TextStyle::Button, theme,
                                        buttonWidth - 20, buttonHeight);
            free.SetColor(theme.colors.onPrimary);
            auto& paid = UiBuild::Label("PayedEntryText", play.gameObject(), "$ 0.0", TextStyle::Button, theme,
                                        buttonWidth - 20, buttonHeight);
            paid.SetColor(theme.colors.onPrimary);
            auto& locked = UiBuild::FullScreen("LockedState", &row);
            auto& lockedButton =
                PlainButton("DisabledPlayButton", locked, buttonWidth, buttonHeight, theme.colors.secondary, theme);
            RectTransform::Of(lockedButton.gameObject()).SetAnchors({0.8f, 0.5f}, {0.8f, 0.5f});
            UiBuild::Label("Label", lockedButton.gameObject(), "Locked", TextStyle::Button, theme, buttonWidth - 20,
                           buttonHeight)
                .SetColor(theme.colors.textMuted);
            // A new row starts unlocked, with this state hidden; with both active the two buttons
            // would lie on top of each other.
            locked.SetActive(false);
            constexpr float help = 64;
            // Built after the two states, which cover the whole row, so that it is drawn over them
            // and gets its own clicks.
            auto& howTo = PlainButton("ShowHowToPlayButton", row, help, help, theme.colors.secondary, theme);
            RectTransform::Of(howTo.gameObject()).SetAnchors({1, 1}, {1, 1});
            // Half the button plus a margin of 8, so 40 inwards from the corner on both axes.
            MoveBy(howTo.gameObject(), -help / 2 - 8, -help / 2 - 8);
            UiBuild::Label("Label", howTo.gameObject(), "?", TextStyle::Button, theme, help, help);
            view->unlockedState = &unlocked;
            view->lockedState = &locked;
            view->enabledPlayButton = &play;
            view->disabledPlayButton = &lockedButton;
            view->freeEntryText = &free;
            view->payedEntryText = &paid;
            view->showHowToPlayButton = &howTo;
            return GameObjectHandle(&row);
          }};
}

// Adds the view to the page itself and fills its fields, including the templates from which
// TournamentTabScreenEntity later opens the pop-ups and the medals effect. The entity checks the
// handles for null, so a field left out here makes its part of the tab silently disappear.
TournamentTabScreenView& BuildTournamentTab(GameObject& page, const Theme& theme) {
  auto* view = page.AddComponent<TournamentTabScreenView>();
  view->proLeagueActivityView = &LeagueEntry(page, "ProLeagueActivityView", "Pro league", -255, theme);
  view->ultimateLeagueActivityView = &LeagueEntry(page, "UltimateLeagueActivityView", "Ultimate league", 255, theme);
  auto& heading =
      UiBuild::Label("EntryOptionsTitle", page, "Choose your entry", TextStyle::Heading, theme, OPTION_WIDTH, 80);
  RectTransform::Of(heading.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
  // Places the title between the league cards, which end at 490, and the first option, which
  // starts at OPTIONS_TOP, 620.
  MoveBy(heading.gameObject(), 0, -560);
  auto& options = UiBuild::FullScreen("EntryCostOptionsScreenView", &page);
  auto* optionsView = options.AddComponent<TournamentEntryOptionsScreenView>();
  // This object spans the page, so the offset counts from the page's top: the three rows take the
  // space from 620 to 1268.
  optionsView->optionsViewContainer = &OptionsColumn(options, OPTIONS_TOP, 3);
  optionsView->startOptionViewTemplate = EntryOptionRowTemplate(theme);
  view->entryCostOptionsScreenView = optionsView;
  view->howToPlayScreenView = HowToPlayTemplate(theme);
  view->freeModeLockScreenView = FreeModeLockTemplate(theme);
  view->medalsTemplate = MedalsEffectTemplate(theme);
  return *view;
}

// Builds a pop-up of two steps, a text card and then a hint, around a copy of the tab's free
// entry. Both steps exist from the start and the view gets a handle to each.
ViewTemplate EntryOptionsTutorialTemplate(std::string name, std::string title, std::string message,
                                          const Theme& theme) {
  return {name, [name, title, message, theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop(name, parent, theme);
            auto* view = root.AddComponent<TournamentEntryOptionsTutorialScreenView>();
            auto& step1 = UiBuild::FullScreen("Step1Content", &root);
            UiBuild::FitCard(UiBuild::TextCard(step1, theme, title, message));
            auto& step2 = UiBuild::FullScreen("Step2Content", &root);
            // The free entry lies exactly over the tab's own free entry; the hint is a bubble just
            // above it, over the tab's heading.
            constexpr float optionsTop = UiBuild::MENU_BAR_HEIGHT + OPTIONS_TOP;
            constexpr float hintHeight = 100;
            auto& bubble = UiBuild::Sized("HintBubble", step2, OPTION_WIDTH, hintHeight);
            RectTransform::Of(bubble).SetAnchors({0.5f, 1}, {0.5f, 1});
            // With its pivot at the bottom, the bubble's lower edge stays a small spacing above
            // the free entry and a taller bubble grows upwards, away from it.
            RectTransform::Of(bubble).SetPivot({0.5f, 0});
            MoveBy(bubble, 0, -optionsTop + theme.spacing.small);
            Picture(bubble, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.accent)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            UiBuild::Label("Hint", bubble, "Tap the free entry to play", TextStyle::Heading, theme,
                           OPTION_WIDTH - 2 * theme.spacing.medium, hintHeight)
                .SetColor(theme.colors.onPrimary);
            // The pop-up opens on the text card; the hint stays hidden until its step is switched
            // on.
            step2.SetActive(false);
            // Belongs to the root and not to a step, so hiding either step leaves it in place. It
            // is built last and therefore drawn above them. The offset includes the menu bar's
            // height because it counts from the pop-up's top and not from the top of the tab's
            // page.
            auto& options = OptionsColumn(root, optionsTop, 1);
            view->step1Content = &step1;
            view->step2Content = &step2;
            view->optionsViewContainer = &options;
            view->startOptionViewTemplate = EntryOptionRowTemplate(theme);
            view->howToPlayScreenView = HowToPlayTemplate(theme);
            view->freeModeLockScreenView = FreeModeLockTemplate(theme);
            return GameObjectHandle(&root);
          }};
}

// Positions and widths are shares of `width`, so the row suits a card of another size: at 800 the
// place text is 320 wide at 176, the medals 160 wide at 440 and the tokens 280 wide at 640.
ViewTemplate RewardRowTemplate(const Theme& theme, float width) {
  return {
      "TournamentRewardElementView", [theme, width](GameObject& parent) {
        auto& row = UiBuild::Sized("TournamentRewardElementView", parent, width, ROW_HEIGHT);
        auto* view = row.AddComponent<TournamentRewardElementView>();
        auto& odd = UiBuild::FullScreen("Background", &row);
        // Both backgrounds come before the texts, which are drawn over them. The even one is the
        // later of the two and hides this one while both are active.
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

// The tab and the tutorials open the same explanation. Its prize table has the size and row
// template of the rewards screens, so a change to RewardRowTemplate reaches it too.
ViewTemplate HowToPlayTemplate(const Theme& theme) {
  return {"HowToPlayScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("HowToPlayScreenView", parent, theme);
            auto* view = root.AddComponent<HowToPlayScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "How to play", TextStyle::Heading, theme);
            // Reserves a height of three times the body font size for the message; a longer text
            // needs a larger factor.
            UiBuild::Label("Message", card, "Beat the other players of your room: the best scores win the prizes.",
                           TextStyle::Body, theme, 0, theme.fontSizes.body * 3);
            const float width = theme.sizes.cardWidth - 2 * theme.spacing.large;
            auto& table = UiBuild::Sized("RewardsTable", card, width, ROW_HEIGHT * TABLE_ROWS);
            view->rewardsTable = &table;
            view->rewardElementsRoot = &RowsRoot(table, width);
            view->rewardElementViewTemplate = RewardRowTemplate(theme, width);
            // Starts empty, and the view's `winText` handle is the way to fill it.
            auto& win = UiBuild::Label("WinText", card, "", TextStyle::Body, theme);
            win.SetColor(theme.colors.primary);
            view->winText = &win;
            view->closeButton = &UiBuild::Button("CloseButton", card, "Got it", theme);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

// The shared dialog helper builds the tree. The pointer to member at the end tells it which field
// of FreeModeLockScreenView receives the button.
ViewTemplate FreeModeLockTemplate(const Theme& theme) {
  return UiBuild::OneButtonDialog("FreeModeLockScreenView", theme, "Free entry locked",
                                  "You have as many open games as allowed. Wait for their results, or choose a paid "
                                  "entry.",
                                  "CloseButton", "OK", &FreeModeLockScreenView::closeButton);
}

// Builds a button with an enabled and a disabled state stacked on the same area and returns the
// view that holds both. The object is made at once under `parent`, not packed into a template.
TournamentPlayButtonView& BuildPlayButton(GameObject& parent, const Theme& theme, float width) {
  auto& button = UiBuild::Button("PlayButton", parent, "", theme, true, width);
  // The label that UiBuild::Button made is removed immediately, not at the end of the frame, so it
  // is gone before the states are built and doesn't show through them.
  auto& object = button.gameObject();
  // The button's own label is replaced by the two states.
  if (auto* label = object.FindChild("Label")) Engine::DestroyImmediate(label);
  auto* view = object.AddComponent<TournamentPlayButtonView>();
  view->playButton = &button;
  const float height = theme.sizes.buttonHeight;
  auto& enabled = UiBuild::FullScreen("EnabledState", &object);
  // Text and price stand side by side as shares of the width: at 600 the label is 330 wide at 180
  // and the price box 210 wide at 468.
  auto& play = UiBuild::Label("Label", enabled, "Play again", TextStyle::Button, theme, width * 0.55f, height);
  play.SetColor(theme.colors.onPrimary);
  RectTransform::Of(play.gameObject()).SetAnchors({0.3f, 0.5f}, {0.3f, 0.5f});
  auto& price = UiBuild::Sized("PriceLabel", enabled, width * 0.35f, height - 40);
  RectTransform::Of(price).SetAnchors({0.78f, 0.5f}, {0.78f, 0.5f});
  Picture(price, Engine::Sprites::RoundedRect(theme.radii.button / 2), theme.colors.onPrimary);
  auto& priceText = UiBuild::Label("PriceLabelText", price, "$0", TextStyle::Button, theme, width * 0.3f, height - 40);
  priceText.SetColor(theme.colors.primary);
  // Takes exactly the place and size of the price box, so showing one instead of the other doesn't
  // shift the layout.
  auto& ads = UiBuild::Sized("AdsLabel", enabled, width * 0.35f, height - 40);
  RectTransform::Of(ads).SetAnchors({0.78f, 0.5f}, {0.78f, 0.5f});
  Picture(ads, Engine::Sprites::RoundedRect(theme.radii.button / 2), theme.colors.accent);
  UiBuild::Label("Label", ads, "Free", TextStyle::Button, theme, width * 0.3f, height - 40)
      .SetColor(theme.colors.onPrimary);
  ads.SetActive(false);
  // The price and the free badge both start hidden, so until the view picks one the button shows
  // just its text.
  price.SetActive(false);
  // Brings its own background, which is drawn over the button's picture while this state is
  // active.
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

// Stores templates and creates no objects. The two builders serve two screens each, told apart by
// name and texts; the name also becomes that of the root object.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.tournamentRewardsScreenView = RewardsTemplate("TournamentRewardsScreenView", "Tournament prizes", theme);
  views.leagueRewardsScreenView = RewardsTemplate("LeagueRewardsScreenView", "League prizes", theme);
  views.tournamentEntryOptionsTutorialScreenView =
      EntryOptionsTutorialTemplate("TournamentEntryOptionsTutorialScreenView", "Your first real game",
                                   "Enter a tournament for free: watch an ad and play against real players.", theme);
  views.tournamentEntryOptionsTutorialThirdGameScreenView =
      EntryOptionsTutorialTemplate("TournamentEntryOptionsTutorialThirdGameScreenView", "Ready for another round?",
                                   "Your next entry is free too: play now and climb the leagues.", theme);
}

}  // namespace Vornek::Quintar::UI::TournamentTemplates
