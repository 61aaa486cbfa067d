/*
 * Builds the objects of the results screens in code and wires them to their views. Each template
 * pairs a name with a function that takes a parent, creates the object tree, stores handles to its
 * parts in the view component and returns the root. The trees hold layout and fixed captions;
 * player names, scores and places start empty for the views to fill. Screens carry the templates
 * of their rows, so a row is built only when its template runs. AddTo hands out three screens, and
 * the functions after the unnamed namespace open shared pieces to other code.
 */
#include "app/ui/results/ResultsTemplates.h"

#include <string>

#include "app/ui/results/BasePlayerLeaderboardElementView.h"
#include "app/ui/results/DetailedParticipationLeaderboardElementView.h"
#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"
#include "app/ui/results/ParticipationLeaderboardScreenView.h"
#include "app/ui/results/ParticipationResultScreenView.h"
#include "app/ui/results/ParticipationResultWaitingScreenView.h"
#include "app/ui/results/ParticipationWinScreenView.h"
#include "app/ui/results/RoundLeaderboardElementView.h"
#include "app/ui/results/RoundLeaderboardPedestalElementView.h"
#include "app/ui/results/TutorialPlayNewWaitingResultScreenView.h"
#include "app/ui/results/TutorialWaitingResultScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Vornek::Quintar::UI::ResultsTemplates {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using Align = Engine::UI::Text::Alignment;
using UiBuild::MoveBy;
using UiBuild::TextStyle;

const Color kGold{0.98f, 0.76f, 0.18f, 1};
const Color kSilver{0.72f, 0.76f, 0.82f, 1};
const Color kBronze{0.82f, 0.52f, 0.30f, 1};
// Indexed by place - 1, so an index must stay below 3. It copies the three colors above and has to
// be defined after them, since objects of one file are initialized in order.
const Color kPlaceColors[] = {kGold, kSilver, kBronze};

// Height left free at the top of a full screen for the title and the close button; both sit at
// -TOP_BAR / 2 = -100, and the content below is placed from it.
constexpr float TOP_BAR = 200;
constexpr float PEDESTAL_WIDTH = 300;

// Adds a new Image at each call, so it is meant for an object that has none yet. Raycasts are off
// unless asked for, which keeps decoration from taking the taps meant for what lies under it.
Engine::UI::Image& Picture(GameObject& object, std::string sprite, Color color, bool raycast = false) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return *image;
}

// The sliced type stretches only the middle of the sprite, so the corners keep their radius
// whatever size the object has.
Engine::UI::Image& Rounded(GameObject& object, Color color, int radius) {
  auto& image = Picture(object, Engine::Sprites::RoundedRect(radius), color);
  image.SetImageType(Engine::UI::Image::Type::Sliced);
  return image;
}

// A row of the lists: LIST_WIDTH x ROW_HEIGHT with its backgrounds.
GameObject& Row(std::string name, GameObject& parent, const Theme& theme, RowBackgrounds& backgrounds) {
  // `backgrounds` is an output: it is overwritten with handles to this row's three panels, and the
  // caller passes them on to the row's view.
  auto& row = UiBuild::Sized(std::move(name), parent, LIST_WIDTH, ROW_HEIGHT);
  // With the pivot on the top edge, a row's position is that of its top, and a change of height
  // moves only its bottom.
  RectTransform::Of(row).SetPivot({0.5f, 1});
  backgrounds = BuildRowBackgrounds(row, theme);
  return row;
}

// Anchored to the parent's top left corner. The 120 in the offset is half of the 240 width, which
// leaves the theme's medium spacing between the button and the screen's edge.
Engine::UI::Button& CloseButton(GameObject& parent, const Theme& theme) {
  auto& button = UiBuild::Button("CloseScreenButton", parent, "Close", theme, false, 240);
  auto& rect = RectTransform::Of(button.gameObject());
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetAnchoredPosition({theme.spacing.medium + 120, -TOP_BAR / 2});
  return button;
}

// As tall as the top bar and anchored to the middle of the top edge, so the text is centered in
// the bar whatever the screen's width.
void Title(GameObject& parent, const Theme& theme, const char* text) {
  auto& title = UiBuild::Label("Title", parent, text, TextStyle::Title, theme, 560, TOP_BAR);
  auto& rect = RectTransform::Of(title.gameObject());
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetAnchoredPosition({0, -TOP_BAR / 2});
}

// The prize cell of a detailed row, with its left edge at `x`. Tokens and medals each get a
// container of their own, so the view can hide one without touching the other.
RewardElementView& BuildReward(GameObject& row, const Theme& theme, float x) {
  auto& place = UiBuild::Sized("Reward", row, 260, ROW_HEIGHT);
  auto& rect = RectTransform::Of(place);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({x, 0});
  auto* view = place.AddComponent<RewardElementView>();
  auto& tokens = UiBuild::FullScreen("Tokens", &place);
  // The 260 width is split at 55%: 143 for tokens, whose label takes 140, and 117 for medals,
  // whose label takes 110. A wider label needs the split moved as well.
  RectTransform::Of(tokens).SetAnchors({0, 0}, {0.55f, 1});
  view->tokensContainer = &tokens;
  view->rewardTokensText = &RowLabel("TokensText", tokens, theme, 0, 140, Align::MiddleRight);
  view->rewardTokensText->SetColor(theme.colors.primary);
  auto& medals = UiBuild::FullScreen("Medals", &place);
  RectTransform::Of(medals).SetAnchors({0.55f, 0}, {1, 1});
  view->medalsContainer = &medals;
  view->rewardMedalsText = &RowLabel("MedalsText", medals, theme, 0, 110, Align::MiddleRight);
  view->rewardMedalsText->SetColor(kBronze);
  return *view;
}

// The round tables' columns: a cell's left edge and width (the header's labels share them).
struct Column {
  float x, width;
};
// Cells run left to right without overlap: place 20-100, name 225-555, score 560-730, tokens
// 740-860, medals 870-980. The gap between 100 and 225 is for the avatar, which has no column
// here.
constexpr Column PLACE_COLUMN{20, 80}, NAME_COLUMN{225, 330}, SCORE_COLUMN{560, 170}, TOKENS_COLUMN{740, 120},
    MEDALS_COLUMN{870, 110};

Engine::UI::Text& CellLabel(std::string name, GameObject& row, const Theme& theme, Column column, Align alignment,
                            float fontSize = 0) {
  return RowLabel(std::move(name), row, theme, column.x, column.width, alignment, fontSize);
}

// The round tables' row: place, avatar, name, score, tokens, medals.
template <class TRow>
TRow& BuildRoundRow(GameObject& row, const Theme& theme, const RowBackgrounds& backgrounds) {
  // TRow needs the members assigned below under these names; the template checks nothing else. The
  // handles in `backgrounds` must come from the same `row`, so Row has to run first.
  auto* view = row.AddComponent<TRow>();
  view->background = backgrounds.background;
  view->evenBackground = backgrounds.evenBackground;
  view->playerBackground = backgrounds.playerBackground;
  view->placeText = &CellLabel("PlaceText", row, theme, PLACE_COLUMN, Align::MiddleCenter);
  view->avatarView = &BuildAvatar(row, theme, 160, 90);
  view->nameText = &CellLabel("NameText", row, theme, NAME_COLUMN, Align::MiddleLeft);
  view->scoreText = &CellLabel("ScoreText", row, theme, SCORE_COLUMN, Align::MiddleRight);
  view->tokensRewardText = &CellLabel("TokensRewardText", row, theme, TOKENS_COLUMN, Align::MiddleRight);
  view->tokensRewardText->SetColor(theme.colors.primary);
  view->medalsRewardText = &CellLabel("MedalsRewardText", row, theme, MEDALS_COLUMN, Align::MiddleRight);
  view->medalsRewardText->SetColor(kBronze);
  return *view;
}

// The theme is captured by value because the function runs later, when the reference passed in
// here may no longer be valid. Each run builds a separate row with its own backgrounds.
Framework::ViewTemplate RoundRowTemplate(const Theme& theme) {
  return {"RoundLeaderboardElementView", [theme](GameObject& parent) {
            RowBackgrounds backgrounds;
            auto& row = Row("RoundLeaderboardElementView", parent, theme, backgrounds);
            BuildRoundRow<RoundLeaderboardElementView>(row, theme, backgrounds);
            return GameObjectHandle(&row);
          }};
}

// Takes a view that is already attached, so the list row and the inner row of the sticky copy
// share one layout. The rank ends at 120, the name starts at 240, and the avatar goes between
// them.
void BuildDetailedRow(GameObject& row, DetailedParticipationLeaderboardElementView& view, const Theme& theme,
                      const RowBackgrounds& backgrounds) {
  view.background = backgrounds.background;
  view.evenBackground = backgrounds.evenBackground;
  view.playerBackground = backgrounds.playerBackground;
  view.rankElementView = &BuildRank(row, theme, 20, 100);
  view.avatarView = &BuildAvatar(row, theme, 175, 90);
  view.nameText = &RowLabel("NameText", row, theme, 240, 330, Align::MiddleLeft);
  view.scoreText = &RowLabel("ScoreText", row, theme, 560, 160, Align::MiddleRight);
  view.rewardElementView = &BuildReward(row, theme, 730);
}

Framework::ViewTemplate DetailedRowTemplate(const Theme& theme) {
  return {"DetailedParticipationLeaderboardElementView", [theme](GameObject& parent) {
            RowBackgrounds backgrounds;
            auto& row = Row("DetailedParticipationLeaderboardElementView", parent, theme, backgrounds);
            auto* view = row.AddComponent<DetailedParticipationLeaderboardElementView>();
            BuildDetailedRow(row, *view, theme, backgrounds);
            return GameObjectHandle(&row);
          }};
}

// A sticky copy: the wrapped row as a child at the copy's own size, pivot at the top.
template <class TSticky, class BuildInner>
Framework::ViewTemplate StickyTemplate(const char* name, const Theme& theme, BuildInner buildInner) {
  // `name` is captured as a bare pointer, so it must outlive the template; the callers pass string
  // literals. `buildInner` is copied along with the theme and may run many times.
  return {name, [name, theme, buildInner](GameObject& parent) {
            auto& sticky = UiBuild::Sized(name, parent, LIST_WIDTH, ROW_HEIGHT);
            auto& rect = RectTransform::Of(sticky);
            rect.SetAnchors({0.5f, 1}, {0.5f, 1});
            rect.SetPivot({0.5f, 1});
            // The sticky component sits on the outer object and the row's own view on the inner
            // one; `elementView` links them. TSticky must have that member, of a type that matches
            // what `buildInner` returns.
            auto* view = sticky.AddComponent<TSticky>();
            RowBackgrounds backgrounds;
            // Row fills `backgrounds` before `buildInner` reads it; swapped, the inner view would
            // get empty handles.
            auto& row = Row("Row", sticky, theme, backgrounds);
            RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
            view->elementView = &buildInner(row, backgrounds);
            return GameObjectHandle(&sticky);
          }};
}

// `index` is the place less one and picks the color, so it must be 0 to 2. `x` is the offset from
// the middle of the parent, and `height` is that of the colored block only; the column itself is
// 520 for each place.
RoundLeaderboardPedestalElementView& BuildPedestal(GameObject& parent, const Theme& theme, size_t index, float x,
                                                   float height) {
  auto& column = UiBuild::Sized("Pedestal" + std::to_string(index + 1), parent, PEDESTAL_WIDTH, 520);
  auto& rect = RectTransform::Of(column);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({x, 0});
  auto* view = column.AddComponent<RoundLeaderboardPedestalElementView>();
  auto& block = UiBuild::Sized("Background", column, PEDESTAL_WIDTH - 20, height);
  auto& blockRect = RectTransform::Of(block);
  blockRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  blockRect.SetPivot({0.5f, 0});
  // The place color is stored twice: on the image as its first look, and in the view next to the
  // own color. Both are read from kPlaceColors, so a change there reaches both.
  view->backgroundImage = &Rounded(block, kPlaceColors[index], theme.radii.card / 2);
  view->backgroundColor = kPlaceColors[index];
  view->ownBackgroundColor = theme.colors.primary;
  // Re-anchors an object to the middle of its parent's bottom edge, so that `y` counts upward from
  // there. It replaces the left anchors that BuildAvatar sets.
  auto stack = [&](GameObject& object, float y) {
    RectTransform::Of(object).SetAnchors({0.5f, 0}, {0.5f, 0});
    MoveBy(object, 0, y);
  };
  auto& avatar = BuildAvatar(column, theme, 0, 120);
  // Avatar, name and score stand above the block, hence `height` in each offset. For the first
  // place, 260 high, the avatar is at 430; with its size of 120 it reaches 490 and stays inside
  // the column's 520.
  stack(avatar.gameObject(), height + 170);
  auto& name = UiBuild::Label("NameText", column, "", TextStyle::Body, theme, PEDESTAL_WIDTH, 60);
  stack(name.gameObject(), height + 85);
  view->nameText = &name;
  auto& score = UiBuild::Label("ScoreText", column, "", TextStyle::Caption, theme, PEDESTAL_WIDTH, 50);
  stack(score.gameObject(), height + 35);
  view->scoreText = &score;
  auto& tokens = UiBuild::Sized("TokensRewardContainer", block, PEDESTAL_WIDTH - 40, 60);
  // The prizes are children of the block, not of the column, so their offsets leave out `height`:
  // 105 and 50 are measured from the block's own bottom. Both fit even in the lowest block, 150
  // high.
  stack(tokens, 105);
  view->tokensRewardContainer = &tokens;
  view->tokensRewardText =
      &UiBuild::Label("TokensRewardText", tokens, "", TextStyle::Heading, theme, PEDESTAL_WIDTH - 40, 60);
  view->tokensRewardText->SetColor(theme.colors.onPrimary);
  auto& medals = UiBuild::Sized("MedalsRewardContainer", block, PEDESTAL_WIDTH - 40, 50);
  stack(medals, 50);
  view->medalsRewardContainer = &medals;
  view->medalsRewardText =
      &UiBuild::Label("MedalsRewardText", medals, "", TextStyle::Body, theme, PEDESTAL_WIDTH - 40, 50);
  view->medalsRewardText->SetColor(theme.colors.onPrimary);
  view->avatarView = &avatar;
  return *view;
}

// Three pedestals in a band `top` below the parent's top: second, first, third.
std::array<RoundLeaderboardPedestalElementView*, 3> BuildPedestals(GameObject& parent, const Theme& theme, float top) {
  // The returned array is ordered by place, not by position on screen: element 0 is the first
  // place in the middle, element 1 the second at -320, element 2 the third at 320. Callers index
  // it by place.
  auto& band = Band("Pedestals", parent, top, LIST_WIDTH, 520);
  return {&BuildPedestal(band, theme, 0, 0, 260), &BuildPedestal(band, theme, 1, -PEDESTAL_WIDTH - 20, 200),
          &BuildPedestal(band, theme, 2, PEDESTAL_WIDTH + 20, 150)};
}

Framework::ViewTemplate RoomLeaderboardTemplate(const Theme& theme) {
  return {"ParticipationLeaderboardScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("ParticipationLeaderboardScreenView", parent, theme.colors.background);
            Picture(root, "", theme.colors.background, true);
            auto* view = root.AddComponent<ParticipationLeaderboardScreenView>();
            Title(root, theme, "Leaderboard");
            view->closeScreenButton = &CloseButton(root, theme);
            // The offsets have to be set before BuildScrollList, which reads the area's size once
            // to size the content. They keep the list below the top bar and off the bottom edge.
            auto& area = UiBuild::FullScreen("List", &root);
            RectTransform::Of(area).SetOffsetMax({0, -TOP_BAR});
            RectTransform::Of(area).SetOffsetMin({0, theme.spacing.medium});
            // The content holds the pedestals above the rows; it is not a column itself.
            auto& content = BuildScrollList(area, theme, false);
            // Keeps the width and replaces the height. 560 is where the rows begin: the pedestals
            // start at 20 and are 520 high, which leaves 20 between them and the first row.
            RectTransform::Of(content).SetSize({RectTransform::Of(content).Size().x, 560});
            view->contentContainer = &RectTransform::Of(content);
            // Indexes follow the places: 0 is the first.
            auto pedestals = BuildPedestals(content, theme, 20);
            view->pedestalFistPlaceView = pedestals[0];
            view->pedestalSecondPlaceView = pedestals[1];
            view->pedestalThirdPlaceView = pedestals[2];
            auto& rows = Band("Rows", content, 560, LIST_WIDTH, ROW_HEIGHT);
            rows.AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(0);
            view->leaderboardElementsRoot = &rows;
            // A child of the area rather than of the content, so scrolling the list does not move
            // it, while the area's mask still clips it.
            auto& sticky = UiBuild::FullScreen("PlayerRows", &area);
            RectTransform::Of(sticky).SetPivot({0.5f, 1});  // the sticky rows measure from the top
            view->playerLeaderboardElementsRoot = &sticky;
            view->leaderboardElementViewTemplate = RoundRowTemplate(theme);
            // The inner row is built by the same BuildRoundRow as the list's rows, which keeps the
            // columns of the sticky copy in line with the row it stands for.
            view->playerLeaderboardElementViewTemplate = StickyTemplate<PlayerRoundLeaderboardElementView>(
                "PlayerRoundLeaderboardElementView", theme,
                [theme](GameObject& row, const RowBackgrounds& backgrounds) -> RoundLeaderboardElementView& {
                  return BuildRoundRow<RoundLeaderboardElementView>(row, theme, backgrounds);
                });
            // Built hidden; it shows only after something activates it.
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

Framework::ViewTemplate ResultScreenTemplate(const Theme& theme) {
  return {"ParticipationResultScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("ParticipationResultScreenView", parent, theme.colors.background);
            // The background takes raycasts so that a tap beside the buttons stops here and does
            // not reach a screen behind.
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<ParticipationResultScreenView>();
            Title(root, theme, "Results");
            view->closeScreenButton = &CloseButton(root, theme);
            // Pushed in order of place, so pedestalViews[0] is the first place. The band takes 220
            // to 740 from the top; the header follows at 760 and the rows at 840.
            for (auto* pedestal : BuildPedestals(root, theme, TOP_BAR + 20)) view->pedestalViews.push_back(pedestal);
            auto& header = Band("LeaderboardHeader", root, TOP_BAR + 560, LIST_WIDTH, 70);
            // The numbers repeat the round columns by hand: 20/80, 225/330 and 560/170 are place,
            // name and score, and 740/240 spans tokens and medals up to 980. A column moved above
            // has to be moved here too. The first entry names std::tuple so that the braces after
            // it get their type.
            for (auto [name, x, width, align] : {std::tuple{"Place", 20.0f, 80.0f, Align::MiddleCenter},
                                                 {"Player", 225.0f, 330.0f, Align::MiddleLeft},
                                                 {"Score", 560.0f, 170.0f, Align::MiddleRight},
                                                 {"Prize", 740.0f, 240.0f, Align::MiddleRight}}) {
              auto& label = RowLabel(name, header, theme, x, width, align, theme.fontSizes.caption);
              label.SetText(name);
              label.SetColor(theme.colors.textMuted);
            }
            view->leaderboardHeaderContainer = &header;
            // Room for three rows exactly; the complete table is on the leaderboard screen behind
            // the button below.
            auto& rows = Band("Rows", root, TOP_BAR + 640, LIST_WIDTH, 3 * ROW_HEIGHT);
            rows.AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(0);
            view->leaderboardElementsRoot = &rows;
            view->leaderboardElementViewTemplate = RoundRowTemplate(theme);
            auto& full = UiBuild::Button("ShowFullLeaderboardButton", root, "Full leaderboard", theme, false, 600);
            RectTransform::Of(full.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            // Leaves room for the play button underneath. That one covers `large` to `large +
            // buttonHeight`; another `large` of gap and half a button more give this center, 2 *
            // large + 1.5 * buttonHeight.
            MoveBy(full.gameObject(), 0, 2 * theme.spacing.large + theme.sizes.buttonHeight * 1.5f);
            view->showFullLeaderboardButton = &full;
            auto& play = TournamentTemplates::BuildPlayButton(root, theme, 600);
            RectTransform::Of(play.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            MoveBy(play.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
            view->playNewParticipationButton = &play;
            // Only the template is stored: no object of the leaderboard screen exists until this
            // template is run.
            view->leaderboardScreenView = RoomLeaderboardTemplate(theme);
            return GameObjectHandle(&root);
          }};
}

// A tutorial pop-up: a scrim and a card with a message and a close button.
template <class TView>
TView& TutorialPopup(const char* name, GameObject& parent, const Theme& theme, const char* title, const char* text,
                     const char* close) {
  // TView needs `content` and `closeScreenButton`. The pop-up is created hidden under `parent`,
  // and the view is returned so that the caller can add to the card.
  auto& root = UiBuild::Backdrop(name, parent, theme);
  // The scrim covers the parent and takes raycasts, so the screen's buttons cannot be pressed
  // while the pop-up is open.
  root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
  auto* view = root.AddComponent<TView>();
  auto& card = UiBuild::TextCard(root, theme, title, text);
  view->content = &card;
  view->closeScreenButton = &UiBuild::Button("CloseScreenButton", card, close, theme, false);
  root.SetActive(false);
  return *view;
}

Framework::ViewTemplate WaitingScreenTemplate(const Theme& theme) {
  return {"ParticipationResultWaitingScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("ParticipationResultWaitingScreenView", parent, theme.colors.background);
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<ParticipationResultWaitingScreenView>();
            Title(root, theme, "Your game");
            view->closeScreenButton = &CloseButton(root, theme);
            // From the top: this header takes 200 to 400, the waiting text is at 460 with a height
            // of 90, and the list starts at 530. Changing one height means moving what follows it.
            auto& header = Band("PlayerHeader", root, TOP_BAR, LIST_WIDTH, 200);
            Rounded(header, theme.colors.surface, theme.radii.card);
            view->playerAvatarHeader = &BuildAvatar(header, theme, 110, 150);
            view->playerNicknameHeaderText = &RowLabel("PlayerNicknameHeaderText", header, theme, 210, 500,
                                                       Align::MiddleLeft, theme.fontSizes.heading);
            MoveBy(view->playerNicknameHeaderText->gameObject(), 210, 35);
            view->playerScoreHeaderText =
                &RowLabel("PlayerScoreHeaderText", header, theme, 210, 500, Align::MiddleLeft);
            MoveBy(view->playerScoreHeaderText->gameObject(), 210, -40);
            auto& waiting = UiBuild::Label("WaitingPlayersText", root, "", TextStyle::Body, theme, LIST_WIDTH, 90);
            RectTransform::Of(waiting.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
            MoveBy(waiting.gameObject(), 0, -(TOP_BAR + 260));
            view->waitingPlayersText = &waiting;
            auto& area = UiBuild::FullScreen("List", &root);
            // As on the leaderboard screen, these offsets come before BuildScrollList reads the
            // size. The lower one is the play button's top plus one more `large`, so the rows
            // never run under the button.
            RectTransform::Of(area).SetOffsetMax({0, -(TOP_BAR + 330)});
            RectTransform::Of(area).SetOffsetMin({0, 2 * theme.spacing.large + theme.sizes.buttonHeight});
            view->leaderboardElementsRoot = &BuildScrollList(area, theme);
            auto& sticky = UiBuild::FullScreen("PlayerRows", &area);
            RectTransform::Of(sticky).SetPivot({0.5f, 1});  // the sticky rows measure from the top
            view->playerLeaderboardElementsRoot = &sticky;
            view->leaderboardElementViewTemplate = DetailedRowTemplate(theme);
            view->emptyLeaderboardElementViewTemplate = EmptyRowTemplate(theme);
            // The sticky copy gets a complete detailed row: the view component is added here and
            // BuildDetailedRow fills it, as DetailedRowTemplate does for the list.
            view->playerLeaderboardElementViewTemplate = StickyTemplate<PlayerParticipationLeaderboardElementView>(
                "PlayerParticipationLeaderboardElementView", theme,
                [theme](GameObject& row,
                        const RowBackgrounds& backgrounds) -> DetailedParticipationLeaderboardElementView& {
                  auto* inner = row.AddComponent<DetailedParticipationLeaderboardElementView>();
                  BuildDetailedRow(row, *inner, theme, backgrounds);
                  return *inner;
                });
            auto& play = TournamentTemplates::BuildPlayButton(root, theme, 600);
            RectTransform::Of(play.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            MoveBy(play.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
            view->playNewParticipationButton = &play;
            // Both tutorials are built at once as hidden children of this screen, not as
            // templates, so their handles are valid as soon as the screen exists.
            view->tutorialWaitingResultScreenView = &TutorialPopup<TutorialWaitingResultScreenView>(
                "TutorialWaitingResultScreenView", root, theme, "Waiting for players",
                "Your score is in. The room closes when every seat is taken; your prize is paid then.", "Got it");
            auto& playNew = TutorialPopup<TutorialPlayNewWaitingResultScreenView>(
                "TutorialPlayNewWaitingResultScreenView", root, theme, "Play again",
                "Each game is a new seat in a room: play again while you wait.", "Later");
            // TutorialPopup has just set `content`, so it can be dereferenced without a check.
            auto& card = *playNew.content.Get();
            playNew.playNewParticipationButton = &TournamentTemplates::BuildPlayButton(card, theme, 0);
            // FitCard comes after the play button is added, so that it works on the card's final
            // contents. The other card gets nothing more and is fitted here as well.
            UiBuild::FitCard(card);
            UiBuild::FitCard(*view->tutorialWaitingResultScreenView->content.Get());
            view->tutorialPlayNewWaitingResultScreenView = &playNew;
            return GameObjectHandle(&root);
          }};
}

Framework::ViewTemplate WinScreenTemplate(const Theme& theme) {
  return {"ParticipationWinScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("ParticipationWinScreenView", parent, theme);
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<ParticipationWinScreenView>();
            auto& card = UiBuild::Sized("Card", root, theme.sizes.cardWidth, 1100);
            Rounded(card, theme.colors.surface, theme.radii.card);
            // The order is a contract with ParticipationWinScreenView: 0 to 2 are the places, 3 is
            // TOKENS_PRIZE_BG_INDEX and 4 is PRIZE_BG_INDEX. Reordering the colors would show the
            // wrong background.
            const Color backgrounds[] = {kGold, kSilver, kBronze, theme.colors.primary, theme.colors.secondary};
            // All five bands lie on the same spot, the top 560 of the card, and are left active
            // here; choosing one is up to the view.
            for (size_t i = 0; i < 5; ++i) {
              auto& band = Band("Background" + std::to_string(i), card, 0, theme.sizes.cardWidth, 560);
              Rounded(band, backgrounds[i], theme.radii.card);
              view->backgrounds.push_back(&band);
            }
            auto& avatar = BuildAvatar(card, theme, 0, 220);
            RectTransform::Of(avatar.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
            MoveBy(avatar.gameObject(), 0, -170);
            view->avatarView = &avatar;
            auto& caption = UiBuild::Label("YourPlace", card, "Your place", TextStyle::Heading, theme, 700, 80);
            RectTransform::Of(caption.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
            MoveBy(caption.gameObject(), 0, -340);
            auto& place = UiBuild::Label("PlaceText", card, "", TextStyle::Title, theme, 700, 140);
            // Starts at 120 and may shrink to 60, so that a long localized ordinal still fits the
            // 700 width.
            place.SetFontSize(120);
            place.SetBestFitSizes(60, 120);
            RectTransform::Of(place.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
            MoveBy(place.gameObject(), 0, -460);
            view->placeText = &place;
            // Makes one prize line, a holder with its value, and returns both: the view needs the
            // holder to hide the whole line and the text to write the amount. `y` is measured from
            // the card's top; -650 and -770 put the two lines below the 560 high background with
            // 10 between them.
            auto prize = [&](const char* name, float y, Color color) -> std::pair<GameObject*, Engine::UI::Text*> {
              auto& holder = UiBuild::Sized(name, card, 700, 110);
              RectTransform::Of(holder).SetAnchors({0.5f, 1}, {0.5f, 1});
              MoveBy(holder, 0, y);
              auto& value = UiBuild::Label("Value", holder, "", TextStyle::Title, theme, 700, 110);
              value.SetColor(color);
              return {&holder, &value};
            };
            auto [tokensRoot, tokensValue] = prize("TokensRoot", -650, theme.colors.primary);
            view->tokensRoot = tokensRoot;
            view->tokensValue = tokensValue;
            auto [medalsRoot, medalsValue] = prize("MedalsRoot", -770, kBronze);
            view->medalsRoot = medalsRoot;
            view->medalsValue = medalsValue;
            auto& close = UiBuild::Button("CloseScreenButton", card, "Collect", theme, true, 600);
            RectTransform::Of(close.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            MoveBy(close.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
            view->closeScreenButton = &close;
            return GameObjectHandle(&root);
          }};
}

// A prize-only row; `tokensWidth` > 0: tokens alone, in a column that wide at `rewardX`.
Framework::ViewTemplate FreeSeatRowTemplate(const Theme& theme, float rewardX, float tokensWidth) {
  // `rewardX` and `tokensWidth` are captured by value too, so one function serves several tables,
  // each with its own prize column.
  return {"EmptyParticipationLeaderboardElementView", [theme, rewardX, tokensWidth](GameObject& parent) {
            RowBackgrounds backgrounds;
            auto& row = Row("EmptyParticipationLeaderboardElementView", parent, theme, backgrounds);
            auto* view = row.AddComponent<EmptyParticipationLeaderboardElementView>();
            // A free seat has no player, so the third panel is not handed to the view and stays
            // hidden as BuildRowBackgrounds left it.
            view->background = backgrounds.background;
            view->evenBackground = backgrounds.evenBackground;
            view->rankElementView = &BuildRank(row, theme, 20, 100);
            auto& free = RowLabel("FreeSeat", row, theme, 240, 330, Align::MiddleLeft);
            free.SetText("Free seat");
            free.SetColor(theme.colors.textMuted);
            // Zero or a negative width selects the two-part prize of the detailed rows.
            if (tokensWidth <= 0) {
              view->rewardElementView = &BuildReward(row, theme, rewardX);
              return GameObjectHandle(&row);
            }
            auto& tokens = UiBuild::Sized("Reward", row, tokensWidth, ROW_HEIGHT);
            auto* reward = tokens.AddComponent<RewardElementView>();
            // The container is the object that carries the view itself, so hiding the tokens hides
            // the whole prize cell. The medals handles stay unset in this form.
            reward->tokensContainer = &tokens;
            reward->rewardTokensText = &RowLabel("TokensText", tokens, theme, 0, tokensWidth, Align::MiddleRight);
            reward->rewardTokensText->SetColor(theme.colors.primary);
            auto& rect = RectTransform::Of(tokens);
            rect.SetAnchors({0, 0.5f}, {0, 0.5f});
            rect.SetPivot({0, 0.5f});
            rect.SetAnchoredPosition({rewardX, 0});
            view->rewardElementView = reward;
            return GameObjectHandle(&row);
          }};
}

}  // namespace

// Places a strip by its top edge, centered across the parent. `top` counts downward and is negated
// for the engine's upward y: 760 becomes -760.
GameObject& Band(std::string name, GameObject& parent, float top, float width, float height) {
  auto& band = UiBuild::Sized(std::move(name), parent, width, height);
  auto& rect = RectTransform::Of(band);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -top});
  return band;
}

// 730 is the reward's x in BuildDetailedRow too, so prizes of free and taken seats line up in the
// waiting list.
Framework::ViewTemplate EmptyRowTemplate(const Theme& theme) { return FreeSeatRowTemplate(theme, 730, 0); }
// `width` has to be above zero; otherwise the row falls back to tokens and medals in a cell 260
// wide.
Framework::ViewTemplate TokensEmptyRowTemplate(const Theme& theme, float x, float width) {
  return FreeSeatRowTemplate(theme, x, width);
}
// Like the next two functions, a public name for a builder in the unnamed namespace, which other
// source files cannot call directly.
Framework::ViewTemplate RoomRowTemplate(const Theme& theme) { return RoundRowTemplate(theme); }
Framework::ViewTemplate RoomLeaderboardScreenTemplate(const Theme& theme) { return RoomLeaderboardTemplate(theme); }
std::array<RoundLeaderboardPedestalElementView*, 3> BuildRoomPedestals(GameObject& parent, const Theme& theme,
                                                                      float top) {
  return BuildPedestals(parent, theme, top);
}

// Cells are measured from the band's left edge, so the band must be as wide as the rows and
// aligned with them for the captions to stand over their columns.
void BuildRoomHeader(GameObject& band, const Theme& theme) {
  const float size = theme.fontSizes.caption;
  const auto label = [&](const char* name, const char* text, Column column, Align alignment) {
    auto& header = CellLabel(name, band, theme, column, alignment, size);
    header.SetText(text);
    header.SetColor(theme.colors.textMuted);
  };
  label("PlaceLabel", "Place", PLACE_COLUMN, Align::MiddleCenter);
  label("PlayerLabel", "Player", NAME_COLUMN, Align::MiddleLeft);
  label("ScoreLabel", "Score", SCORE_COLUMN, Align::MiddleRight);
  // The prize is two cells, tokens and medals: its label spans both.
  label("PrizeLabel", "Prize", {TOKENS_COLUMN.x, MEDALS_COLUMN.x + MEDALS_COLUMN.width - TOKENS_COLUMN.x},
        Align::MiddleCenter);
}

// `x` is the left edge, counted from the parent's left side, and the text is centered vertically
// on the parent. The label is ROW_HEIGHT tall even in a lower parent such as a header, where it
// sticks out equally above and below.
Engine::UI::Text& RowLabel(std::string name, GameObject& parent, const Theme& theme, float x, float width,
                           Align alignment, float fontSize) {
  auto& label = UiBuild::Label(std::move(name), parent, "", TextStyle::Body, theme, width, ROW_HEIGHT);
  auto& rect = RectTransform::Of(label.gameObject());
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({x, 0});
  label.SetAlignment(alignment);
  // One line only: a wrapped name would spill over the neighboring rows.
  label.SetWrapping(false);
  // Zero keeps the size of the body style. A given size is the upper limit and half of it the
  // lower one: 40 may shrink to 20.
  if (fontSize > 0) {
    label.SetFontSize(fontSize);
    label.SetBestFitSizes(fontSize / 2, fontSize);
  }
  return label;
}

// Unlike RowLabel it does not set the pivot to the left edge, so `x` should not be read as one.
// Callers that place the avatar elsewhere pass 0 and change the anchors afterwards.
AvatarView& BuildAvatar(GameObject& parent, const Theme& theme, float x, float size) {
  auto& place = UiBuild::Sized("Avatar", parent, size, size);
  auto& rect = RectTransform::Of(place);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetAnchoredPosition({x, 0});
  auto* view = place.AddComponent<AvatarView>();
  // Until its picture loads: a shade that shows on every row background.
  const Color placeholder{theme.colors.textMuted.r, theme.colors.textMuted.g, theme.colors.textMuted.b, 0.3f};
  view->avatarImage = &Picture(place, Engine::Sprites::Circle(static_cast<int>(size)), placeholder);
  return *view;
}

RankElementView& BuildRank(GameObject& parent, const Theme& theme, float x, float width) {
  auto& place = UiBuild::Sized("Rank", parent, width, ROW_HEIGHT);
  auto& rect = RectTransform::Of(place);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({x, 0});
  auto* view = place.AddComponent<RankElementView>();
  // The number of icons decides which places get one: RankElementView compares the place with
  // icons.size(), so three icons mean places 1 to 3. More of them would need more entries in
  // kPlaceColors.
  for (size_t i = 0; i < 3; ++i) {
    auto& icon = UiBuild::Sized("Icon" + std::to_string(i + 1), place, 84, 84);
    Picture(icon, Engine::Sprites::Circle(84), kPlaceColors[i]);
    view->icons.push_back(&icon);
  }
  // Two labels share the same area, one styled for the icon and one for the bare row. Both are
  // active here, as are the icons, until RankElementView::SetCtx picks a form.
  auto& iconText = UiBuild::Label("IconRankText", place, "", TextStyle::Heading, theme, width, ROW_HEIGHT);
  iconText.SetColor(theme.colors.onPrimary);
  view->iconRankText = &iconText;
  view->rankText = &UiBuild::Label("RankText", place, "", TextStyle::Body, theme, width, ROW_HEIGHT);
  return *view;
}

// The three panels fill the row and are created before its labels and avatar, since Row calls this
// before the caller adds any cell.
RowBackgrounds BuildRowBackgrounds(GameObject& row, const Theme& theme) {
  RowBackgrounds backgrounds;
  const std::pair<const char*, Color> looks[] = {
      {"Background", theme.colors.surface},
      {"EvenBackground", theme.colors.secondary},
      {"PlayerBackground", Color{theme.colors.primary.r, theme.colors.primary.g, theme.colors.primary.b, 0.25f}}};
  // Runs parallel to `looks`: entry i there ends up in the handle i points to here. A new look
  // needs an entry in both and a higher loop bound.
  GameObjectHandle* targets[] = {&backgrounds.background, &backgrounds.evenBackground, &backgrounds.playerBackground};
  for (size_t i = 0; i < 3; ++i) {
    auto& panel = UiBuild::FullScreen(looks[i].first, &row);
    Rounded(panel, looks[i].second, theme.radii.button / 2);
    // Each panel starts hidden, so a row shows no background until its view turns one on.
    panel.SetActive(false);
    *targets[i] = &panel;
  }
  return backgrounds;
}

// Turns `area` into a scrolling viewport and returns the content to put the rows in. Call it once
// per area, after the area has its final size.
GameObject& BuildScrollList(GameObject& area, const Theme& theme, bool column) {
  area.AddComponent<Engine::UI::RectMask2D>();
  // Invisible but a raycast target, so a drag that starts in an empty part of the list still
  // reaches the scroll.
  Picture(area, "", {1, 1, 1, 0}, true);
  auto* scroll = area.AddComponent<Engine::UI::ScrollRect>();
  auto& content = UiBuild::FullScreen("Content", &area);
  auto& rect = RectTransform::Of(content);
  // Anchors and pivot meet in the top left corner, so the content grows downward when its height
  // changes. With the anchors in a single point, the size delta below is the full size.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  const auto size = RectTransform::Of(area).Size();
  rect.SetSizeDelta({size.x, size.y});
  rect.SetAnchoredPosition({0, 0});
  if (column) {
    auto* group = content.AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The left padding centers the rows: an area 40 wider than LIST_WIDTH gets 20. Without a
    // column the caller places the children itself, as the leaderboard does with its bands.
    group->SetPadding({(size.x - LIST_WIDTH) / 2, 0, 0, 0});
    group->SetSpacing(theme.spacing.small / 2);
  }
  scroll->SetViewport(&RectTransform::Of(area));
  scroll->SetContent(&rect);
  scroll->SetHorizontal(false);
  return content;
}

// Stores templates only and builds nothing. The leaderboard screen is not listed, as it travels
// inside the result screen's view.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.participationResultWaitingScreenView = WaitingScreenTemplate(theme);
  views.participationResultScreenView = ResultScreenTemplate(theme);
  views.participationWinScreenView = WinScreenTemplate(theme);
}

}  // namespace Vornek::Quintar::UI::ResultsTemplates
