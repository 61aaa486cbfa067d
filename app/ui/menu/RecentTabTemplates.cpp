/*
 * Builds the recent tab's page and the templates of its rows. The page is a fixed header with the
 * hide-history switch and, below it, a vertical scroll view with one content object that holds the
 * running list, a title and the history list. The content and both lists are built with height 0
 * and no rows: RecentTabScreenEntity creates the rows from the two templates, places the title and
 * the history list, and sets the content's height. What it needs for that is stored as handles in
 * the RecentTabScreenView on the page.
 */
#include "app/ui/menu/RecentTabTemplates.h"

#include <string>

#include "app/ui/menu/Switch.h"
#include "app/ui/menu/TabsCarouselChildScrollRectView.h"
#include "app/ui/menu/TabsCarouselView.h"
#include "app/ui/menu/TournamentActivityElementView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Vornek::Quintar::UI::RecentTabTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using UiBuild::Picture;
using UiBuild::TextStyle;

constexpr float HISTORY_TITLE_HEIGHT = 120;
constexpr float SWITCH_WIDTH = 300, SWITCH_HEIGHT = 80;
// Used to work out the side margins that centre the cards, so it has to match the width the canvas
// is laid out for.
constexpr float REFERENCE_WIDTH = 1080;  // the canvas's reference layout

Engine::UI::Text& EdgeLabel(std::string name, GameObject& parent, std::string text, TextStyle style, const Theme& theme,
                            float width, float height, bool left, float y) {
  auto& label = UiBuild::Label(std::move(name), parent, std::move(text), style, theme, width, height);
  auto& rect = RectTransform::Of(label.gameObject());
  // The anchor, the pivot and the text's alignment all use the same edge, so a longer text grows
  // towards the middle of the row and its outer end stays put. The margin changes its sign with
  // the side, and y counts from the row's vertical centre.
  const float x = left ? 0.0f : 1.0f;
  rect.SetAnchors({x, 0.5f}, {x, 0.5f});
  rect.SetPivot({x, 0.5f});
  rect.SetAnchoredPosition({left ? theme.spacing.medium : -theme.spacing.medium, y});
  label.SetAlignment(left ? Engine::UI::Text::Alignment::MiddleLeft : Engine::UI::Text::Alignment::MiddleRight);
  return label;
}

// A status pill at the row's lower right: its background, and a container with the text.
void StatusPill(GameObject& row, const Theme& theme, const char* name, Engine::Color color, Engine::Color textColor,
                Engine::GameObjectHandle& background, Engine::GameObjectHandle& container,
                Engine::ComponentHandle<Engine::UI::Text>& text) {
  // A row gets two pills at the same place, so the caller has to leave just one of them active.
  // The last three parameters are outputs that receive the view's handles.
  constexpr float width = 440, height = 70;
  auto& pill = UiBuild::Sized(std::string(name) + "Background", row, width, height);
  auto& rect = RectTransform::Of(pill);
  rect.SetAnchors({1, 0.5f}, {1, 0.5f});
  rect.SetPivot({1, 0.5f});
  // The same height as the date on the left, so both read as the row's lower line.
  rect.SetAnchoredPosition({-theme.spacing.medium, -45});
  Picture(pill, Engine::Sprites::RoundedRect(theme.radii.button), color).SetImageType(Engine::UI::Image::Type::Sliced);
  auto& holder = UiBuild::FullScreen(std::string(name) + "Container", &pill);
  auto& label = UiBuild::Label(std::string(name) + "Text", holder, "", TextStyle::Caption, theme, width - 20, height);
  label.SetColor(textColor);
  // The text is filled in later; it stays on one line, as the pill has no room for a second one.
  label.SetWrapping(false);
  // The container lies inside the background, so switching the background off hides the text as
  // well.
  background = &pill;
  container = &holder;
  text = &label;
}

}  // namespace

// Running and finished tournaments share this one layout; only the object's name and the pill that
// starts active differ. The theme is copied into the builder, which may run long after this call.
Framework::ViewTemplate TournamentActivityElement(const Theme& theme, bool completed) {
  const char* name = completed ? "TournamentActivityElementCompletedView" : "TournamentActivityElementView";
  return {name, [theme, name, completed](GameObject& parent) {
            auto& row = UiBuild::Sized(name, parent, theme.sizes.cardWidth, ROW_HEIGHT - 20);
            Picture(row, Engine::Sprites::RoundedRect(theme.radii.card), theme.colors.surface, true)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            auto* view = row.AddComponent<TournamentActivityElementView>();
            // The button sits on the row itself, so the whole card opens the result.
            view->showResultButton = row.AddComponent<Engine::UI::Button>();
            const float textWidth = theme.sizes.cardWidth / 2;
            // Title and reward form the upper line at 40, date and status the lower one at -45.
            // The title gets 80 more than half the card, as the reward beside it needs only 300.
            view->titleText =
                &EdgeLabel("TitleText", row, "Tournament", TextStyle::Heading, theme, textWidth + 80, 70, true, 40);
            view->dateText =
                &EdgeLabel("DateText", row, "#01.01 - 1", TextStyle::Caption, theme, textWidth, 50, true, -45);
            view->dateText->SetColor(theme.colors.textMuted);
            view->rewardText = &EdgeLabel("RewardText", row, "$0", TextStyle::Heading, theme, 300, 70, false, 40);
            view->rewardText->SetColor(theme.colors.primary);
            StatusPill(row, theme, "WaitingStatus", theme.colors.secondary, theme.colors.onSecondary,
                       view->waitingStatusBackground, view->waitingStatusContainer, view->waitingStatusText);
            StatusPill(row, theme, "CompletedStatus", theme.colors.primary, theme.colors.onPrimary,
                       view->completedStatusBackground, view->completedStatusContainer, view->completedStatusText);
            // Exactly one pill starts active: the waiting one for a running row, the completed one
            // for a finished row.
            const bool open = !completed;
            view->waitingStatusBackground->SetActive(open);
            view->completedStatusBackground->SetActive(!open);
            return GameObjectHandle(&row);
          }};
}

// Fills a page that already has its title and returns the view added to it, which belongs to the
// page.
RecentTabScreenView& BuildRecentTab(GameObject& page, const Theme& theme) {
  auto* view = page.AddComponent<RecentTabScreenView>();
  view->tournamentActivityElementView = TournamentActivityElement(theme, false);
  view->tournamentActivityElementCompletedView = TournamentActivityElement(theme, true);
  // The tab multiplies this by the number of rows to get a list's height, so it has to change
  // together with the row templates.
  view->elementHeight = ROW_HEIGHT;

  auto& list = UiBuild::FullScreen("ScrollView", &page);
  // Keeps the strip with the page's title and the switch free; the header below uses the same
  // height.
  RectTransform::Of(list).SetOffsetMax({0, -TITLE_AREA});
  list.AddComponent<Engine::UI::RectMask2D>();
  Picture(list, "", {1, 1, 1, 0}, true);  // takes drags between the rows
  auto* scroll = list.AddComponent<Engine::UI::ScrollRect>();
  // The list moves only up and down; sideways drags are for changing tabs.
  scroll->SetHorizontal(false);
  list.AddComponent<TabsCarouselChildScrollRectView>();
  // The height is 0 until the tab sets it from the number of rows, and without that there would be
  // nothing to scroll.
  auto& content = UiBuild::TopBand("Content", list, 0);
  scroll->SetContent(&RectTransform::Of(content));
  view->scrollRect = scroll;
  view->scrollViewContent = &RectTransform::Of(content);

  // Makes one of the two lists and stores its layout group in the handle passed in. The root keeps
  // height 0, since the tab works out the lists' extent from its row counts.
  const auto column = [&](const char* name, Engine::ComponentHandle<Engine::UI::VerticalLayoutGroup>& group) {
    auto& root = UiBuild::TopBand(name, content, 0);
    auto* layout = root.AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(0);
    // Half of what the card leaves free: a card 920 wide would get (1080 - 920) / 2 = 80 on each
    // side.
    const float side = (REFERENCE_WIDTH - theme.sizes.cardWidth) / 2;  // rows centred
    layout->SetPadding({side, side, 0, 0});
    group = layout;
    return GameObjectHandle(&root);
  };
  view->recentActivityElementsRoot = column("RecentActivityElements", view->recentActivityElementsLayoutGroup);

  // Built at the top of the content; the tab moves it below the running rows and reads its height
  // to place the history list under it.
  auto& title = UiBuild::TopBand("HistoryActivityElementsTitle", content, HISTORY_TITLE_HEIGHT);
  auto& titleText = EdgeLabel("Text", title, "Finished tournaments", TextStyle::Heading, theme, theme.sizes.cardWidth,
                              HISTORY_TITLE_HEIGHT, true, 0);
  // Replaces the margin set by EdgeLabel, so that the title starts exactly at the left edge of the
  // cards.
  RectTransform::Of(titleText.gameObject()).SetAnchoredPosition({(REFERENCE_WIDTH - theme.sizes.cardWidth) / 2, 0});
  view->historyActivityElementsTitle = &RectTransform::Of(title);
  view->historyActivityElementsRoot = column("HistoryActivityElements", view->historyActivityElementsLayoutGroup);

  // The hide-history switch sits in the page's header, beside its title: it is on while the
  // history is hidden.
  auto& header = UiBuild::TopBand("HideHistoryTournaments", page, TITLE_AREA);
  // The header is a child of the page and not of the scrolled content, so the switch stays in
  // reach while the list moves.
  auto& place = UiBuild::Sized("HideHistoryTournamentsSwitch", header, SWITCH_WIDTH, SWITCH_HEIGHT);
  auto& placeRect = RectTransform::Of(place);
  placeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  placeRect.SetPivot({1, 0.5f});
  placeRect.SetAnchoredPosition({-theme.spacing.medium, 0});
  auto* hide = place.AddComponent<Switch>();
  // The two faces fill the same place and both take input, so the switch can be tapped in either
  // state.
  auto& on = UiBuild::FullScreen("On", &place);
  Picture(on, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.primary, true)
      .SetImageType(Engine::UI::Image::Type::Sliced);
  // On while the history is hidden: a tap shows it.
  UiBuild::Label("Label", on, "Show history", TextStyle::Caption, theme, SWITCH_WIDTH, SWITCH_HEIGHT)
      .SetColor(theme.colors.onPrimary);
  auto& off = UiBuild::FullScreen("Off", &place);
  Picture(off, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.secondary, true)
      .SetImageType(Engine::UI::Image::Type::Sliced);
  UiBuild::Label("Label", off, "Hide history", TextStyle::Caption, theme, SWITCH_WIDTH, SWITCH_HEIGHT)
      .SetColor(theme.colors.onSecondary);
  // The label names what a tap will do and not the present state, so the face for the active
  // switch, with the history hidden, says "Show history". Neither face is switched off here; the
  // tab sets the first state from the stored choice.
  hide->activeStateObjects = {&on};
  hide->disabledStateObjects = {&off};
  view->hideHistoryTournamentsSwitch = hide;
  return *view;
}

}  // namespace Vornek::Quintar::UI::RecentTabTemplates
