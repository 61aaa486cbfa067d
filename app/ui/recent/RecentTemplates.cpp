/*
 * Builds the activity screens in code. A template pairs a name with a builder function that lays
 * out the objects, adds the view component and fills in its handles. AddTo stores the two screen
 * templates, and each screen's view also gets an ActivityElement template, so that rows can be
 * built later under the rows root its builder made. No row exists when a screen is built, so a
 * rows root starts with height 0, and FitToRows gives it its height once rows are in it.
 */
#include "app/ui/recent/RecentTemplates.h"

#include <string>

#include "app/ui/menu/Switch.h"
#include "app/ui/recent/ActivitiesResultScreenView.h"
#include "app/ui/recent/ActivityElementView.h"
#include "app/ui/recent/LastActivityScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Vornek::Quintar::UI::RecentTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using UiBuild::Picture;
using UiBuild::TextStyle;

constexpr float ROW_HEIGHT = 200;
constexpr float ICON_SIZE = 130;
constexpr float HEADER_HEIGHT = 200;
constexpr float SWITCH_ROW_HEIGHT = 140;
constexpr float REFERENCE_WIDTH = 1080;  // the canvas's reference layout

// Anchors and pivot are both at the left edge and mid height, so x is the gap from the parent's
// left edge and y moves the label up or down from the parent's centre line.
Engine::UI::Text& LeftLabel(std::string name, GameObject& parent, std::string text, TextStyle style, const Theme& theme,
                            float x, float y, float width, float height) {
  auto& label = UiBuild::Label(std::move(name), parent, std::move(text), style, theme, width, height);
  auto& rect = RectTransform::Of(label.gameObject());
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({x, y});
  label.SetAlignment(Engine::UI::Text::Alignment::MiddleLeft);
  return label;
}

// The icons of a row are stacked in the same place and start inactive, so a new row shows none
// until one is switched on.
GameObjectHandle Icon(GameObject& place, const char* name, const char* label, Engine::Color color, const Theme& theme) {
  auto& icon = UiBuild::FullScreen(name, &place);
  Picture(icon, Engine::Sprites::Circle(static_cast<int>(ICON_SIZE)), color);
  auto& text = UiBuild::Label("Label", icon, label, TextStyle::Caption, theme, ICON_SIZE - 10, ICON_SIZE);
  text.SetColor(theme.colors.onPrimary);
  text.SetWrapping(false);  // one line, shrunk to fit
  icon.SetActive(false);
  return &icon;
}

// A reward at the row's right: a container with its text.
GameObjectHandle Reward(GameObject& row, const char* name, float y, Engine::Color color, const Theme& theme,
                        Engine::ComponentHandle<Engine::UI::Text>& text) {
  // The container is returned and the label goes out through `text`, so a view can hide the reward
  // as a whole and still change its amount.
  auto& holder = UiBuild::Sized(std::string(name) + "Container", row, 220, 60);
  auto& rect = RectTransform::Of(holder);
  rect.SetAnchors({1, 0.5f}, {1, 0.5f});
  rect.SetPivot({1, 0.5f});
  rect.SetAnchoredPosition({-theme.spacing.medium, y});
  auto& label = UiBuild::Label(std::string(name) + "Text", holder, "0", TextStyle::Heading, theme, 220, 60);
  label.SetAlignment(Engine::UI::Text::Alignment::MiddleRight);
  label.SetColor(color);
  text = &label;
  return &holder;
}

// A scrolled column under `parent` from `top` to the bottom; returns the scroll view's object
// and puts the column (a vertical layout group) in `rows`.
GameObject& ScrollColumn(GameObject& parent, float top, const Theme& theme, GameObjectHandle& rows) {
  auto& list = UiBuild::FullScreen("ActivitiesScrollView", &parent);
  auto& rect = RectTransform::Of(list);
  // Hung from the parent's top edge and stretched across its width: a size delta of 0 in x adds
  // nothing to that width, and -top moves the list down. For the activities screen `top` is 200 +
  // 140 = 340, so the height is 1920 - 340 = 1580.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, 1920 - top});
  rect.SetAnchoredPosition({0, -top});
  // Clips the rows to the list's rectangle; without it, rows scrolled out at the top would still
  // be drawn there, over the header area.
  list.AddComponent<Engine::UI::RectMask2D>();
  Picture(list, "", {1, 1, 1, 0}, true);
  auto* scroll = list.AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  auto& content = UiBuild::TopBand("ActivityElements", list, 0, 0);
  auto* layout = content.AddComponent<Engine::UI::VerticalLayoutGroup>();
  layout->SetSpacing(theme.spacing.small);
  // Rows of the card width, centred.
  const float side = (REFERENCE_WIDTH - theme.sizes.cardWidth) / 2;
  // With a card width of 960, for instance, `side` is (1080 - 960) / 2 = 60, which leaves exactly
  // 960 for a row.
  layout->SetPadding({side, side, theme.spacing.small, theme.spacing.small});
  scroll->SetContent(&RectTransform::Of(content));
  // The caller gets the column here, not the scroll view, because rows must be children of the
  // layout group to be stacked by it.
  rows = &content;
  return list;
}

Engine::UI::Button& CornerClose(GameObject& parent, const Theme& theme) {
  auto& close = UiBuild::Button("CloseScreenButton", parent, "Close", theme, false, 260);
  auto& rect = RectTransform::Of(close.gameObject());
  rect.SetAnchors({1, 0.5f}, {1, 0.5f});
  rect.SetPivot({1, 0.5f});
  rect.SetAnchoredPosition({-theme.spacing.medium, 0});
  return close;
}

Framework::ViewTemplate LastActivityTemplate(const Theme& theme) {
  // `theme` is captured by copy because the builder runs after this function has returned. AddTo's
  // default theme is a temporary that is gone by then, so a reference would dangle.
  return {"LastActivityScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("LastActivityScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<LastActivityScreenView>();
            view->activityElementViewTemplate = ActivityElement(theme);

            auto& header = UiBuild::TopBand("Header", root, HEADER_HEIGHT, 0);
            Picture(header, "", theme.colors.surface);
            LeftLabel("Title", header, "Notifications", TextStyle::Title, theme, theme.spacing.large, 0, 600, 100);
            view->closeScreenButton = &CornerClose(header, theme);

            auto& push = UiBuild::TopBand("NotificationsSwitchRow", root, SWITCH_ROW_HEIGHT, HEADER_HEIGHT);
            LeftLabel("Label", push, "Push notifications", TextStyle::Body, theme, theme.spacing.large, 0, 600, 80);
            auto& place = UiBuild::Sized("NotificationsSwitch", push, 170, 90);
            auto& placeRect = RectTransform::Of(place);
            placeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
            placeRect.SetPivot({1, 0.5f});
            placeRect.SetAnchoredPosition({-theme.spacing.large, 0});
            // On and Off cover the same 170 by 90 place; the two lists given to the Switch below
            // tell it which one belongs to which state.
            auto& on = UiBuild::FullScreen("On", &place);
            Picture(on, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.primary, true)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            UiBuild::Label("Label", on, "On", TextStyle::Caption, theme, 170, 90).SetColor(theme.colors.onPrimary);
            auto& off = UiBuild::FullScreen("Off", &place);
            Picture(off, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.secondary, true)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            UiBuild::Label("Label", off, "Off", TextStyle::Caption, theme, 170, 90);
            // The whole row is the switch: it is what the list replaces when notifications are on.
            auto* toggle = push.AddComponent<Switch>();
            Picture(push, "", {1, 1, 1, 0}, true);
            toggle->activeStateObjects = {&on};
            toggle->disabledStateObjects = {&off};
            view->notificationsSwitch = toggle;

            // Fills two handles of the view: the column rows go under is written to
            // activityElementsRoot, and the returned outer object becomes activitiesScrollView.
            auto& list = ScrollColumn(root, HEADER_HEIGHT + SWITCH_ROW_HEIGHT, theme, view->activityElementsRoot);
            view->activitiesScrollView = &RectTransform::Of(list);
            return GameObjectHandle(&root);
          }};
}

Framework::ViewTemplate ActivitiesResultTemplate(const Theme& theme) {
  return {"ActivitiesResultScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("ActivitiesResultScreenView", parent, theme);
            auto* view = root.AddComponent<ActivitiesResultScreenView>();
            // With a card width of 960 and a large spacing of 40, this is 960 - 2 * 40 = 880. Rows
            // and rows root both use it, so they line up inside the card.
            const float inside = theme.sizes.cardWidth - 2 * theme.spacing.large;  // the card's padding
            view->activityElementViewTemplate = ActivityElement(theme, inside);
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Your results", TextStyle::Heading, theme);
            auto& rows = UiBuild::Sized("ActivityElements", card, inside, 0);
            auto* layout = rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
            layout->SetSpacing(theme.spacing.small);
            view->activityElementsRoot = &rows;
            view->closeScreenButton = &UiBuild::Button("CloseScreenButton", card, "Close", theme);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

}  // namespace

Framework::ViewTemplate ActivityElement(const Theme& theme, float width) {
  // Zero or a negative width means the card width. It is settled here so that the builder captures
  // the final value.
  if (width <= 0) width = theme.sizes.cardWidth;
  return {"ActivityElementView", [theme, width](GameObject& parent) {
            auto& row = UiBuild::Sized("ActivityElementView", parent, width, ROW_HEIGHT);
            Picture(row, Engine::Sprites::RoundedRect(theme.radii.card), theme.colors.surface, true)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            auto* view = row.AddComponent<ActivityElementView>();
            view->showActivityDetailsButton = row.AddComponent<Engine::UI::Button>();
            auto& place = UiBuild::Sized("Icon", row, ICON_SIZE, ICON_SIZE);
            auto& placeRect = RectTransform::Of(place);
            placeRect.SetAnchors({0, 0.5f}, {0, 0.5f});
            placeRect.SetPivot({0, 0.5f});
            placeRect.SetAnchoredPosition({theme.spacing.medium, 0});
            view->ufoGameIcon = Icon(place, "UfoGameIcon", "UFO", theme.colors.accent, theme);
            view->blocksGameIcon = Icon(place, "BlocksGameIcon", "Blocks", theme.colors.primary, theme);
            view->proLeagueIcon = Icon(place, "ProLeagueIcon", "Pro", theme.colors.onSecondary, theme);
            view->ultimateLeagueIcon = Icon(place, "UltimateLeagueIcon", "Ultimate", theme.colors.textMuted, theme);
            // From the left: a medium margin, the icon, a medium gap, then the text. With a medium
            // spacing of 20, x is 130 + 40 = 170, and a row 960 wide leaves 960 - 170 - 240 = 550
            // for the text.
            const float x = ICON_SIZE + 2 * theme.spacing.medium;
            const float textWidth = width - x - 240;  // the rewards' column at the right
            view->titleText =
                &LeftLabel("TitleText", row, "Tournament", TextStyle::Heading, theme, x, 35, textWidth, 70);
            view->placeText = &LeftLabel("PlaceText", row, "", TextStyle::Caption, theme, x, -40, textWidth, 50);
            // Medals share the lower line with the place text, tokens the upper line with the
            // title. The boxes are 60 high and centred at -40 and 35, so they span -70 to -10 and
            // 5 to 65 and do not overlap.
            view->medalsRewardContainer =
                Reward(row, "MedalsReward", -40, theme.colors.accent, theme, view->medalsRewardText);
            view->tokensRewardContainer =
                Reward(row, "TokensReward", 35, theme.colors.primary, theme, view->tokensRewardText);
            return GameObjectHandle(&row);
          }};
}

// Sets these two templates and leaves the rest of `views` alone; no object is built until a
// template's builder runs.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.lastActivityScreenView = LastActivityTemplate(theme);
  views.activitiesResultScreenView = ActivitiesResultTemplate(theme);
}

// The height is computed once per call, so call it again when rows are added or removed. A root
// without a layout group or a rect is left unchanged.
void FitToRows(Engine::GameObject& root) {
  auto* group = root.GetComponent<Engine::UI::VerticalLayoutGroup>();
  auto* rect = root.GetComponent<RectTransform>();
  if (!group || !rect) return;
  // The width is kept and the height follows the rows. It is set before Arrange so that the rows
  // are laid out in the new rectangle.
  rect->SetSizeDelta({rect->SizeDelta().x, group->PreferredSize().y});
  group->Arrange();
}

}  // namespace Vornek::Quintar::UI::RecentTemplates
