/*
 * Registers the templates of the two league screens, which differ in their list container, their
 * row types and the game-score hint. AddTo stores one ScreenTemplate for each; running it builds
 * the whole widget tree under a parent and puts each widget into the view field that the screen
 * code later reads. Texts that depend on the league start empty, to be filled by
 * LeaderboardScreenView::SetCtx. BuildList adds the scrolling list together with two further
 * templates, for a ranked row and for the player's own row, so rows are created later from the
 * data. Positions set here matter to the view code, which moves the date and grows the list
 * content.
 */
#include "app/ui/leagues/LeaguesTemplates.h"

#include <string>
#include <type_traits>

#include "app/ui/leagues/LeaderboardContainerView.h"
#include "app/ui/leagues/LeaderboardScreenView.h"
#include "app/ui/results/ResultsTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"

namespace Vornek::Quintar::UI::LeaguesTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using Align = Engine::UI::Text::Alignment;
using ResultsTemplates::Band;
using ResultsTemplates::LIST_WIDTH;
using ResultsTemplates::ROW_HEIGHT;
using ResultsTemplates::RowLabel;
using UiBuild::MoveBy;
using UiBuild::TextStyle;

// The list's top inset in ScreenTemplate is the sum of these two heights and a medium gap, so a
// change here moves the list and the empty state as well.
constexpr float TOP_BAR = 200;
constexpr float INFO_HEIGHT = 420;
// The prize column, in the ranked rows and in the free-seat rows among them.
constexpr float PRIZE_X = 820, PRIZE_WIDTH = 150;

// Lays out one ranked row and returns its view. TRow can be any row component with these fields,
// which is how both leagues share one layout; a field renamed in just one of the row types stops
// this from compiling.
template <class TRow>
TRow& BuildRow(GameObject& row, const Theme& theme) {
  auto backgrounds = ResultsTemplates::BuildRowBackgrounds(row, theme);
  auto* view = row.AddComponent<TRow>();
  view->background = backgrounds.background;
  view->evenBackground = backgrounds.evenBackground;
  view->playerBackground = backgrounds.playerBackground;
  view->rankView = &ResultsTemplates::BuildRank(row, theme, 20, 100);
  view->avatarView = &ResultsTemplates::BuildAvatar(row, theme, 175, 90);
  view->nameText = &RowLabel("NameText", row, theme, 240, 380, Align::MiddleLeft);
  view->scoreText = &RowLabel("ScoreText", row, theme, 630, 170, Align::MiddleRight);
  view->tokensRewardText = &RowLabel("TokensRewardText", row, theme, PRIZE_X, PRIZE_WIDTH, Align::MiddleRight);
  view->tokensRewardText->SetColor(theme.colors.primary);
  return *view;
}

GameObject& RowObject(const char* name, GameObject& parent) {
  auto& row = UiBuild::Sized(name, parent, LIST_WIDTH, ROW_HEIGHT);
  // With the pivot at the top centre, a row's position is that of its top edge and the row extends
  // downwards from there.
  RectTransform::Of(row).SetPivot({0.5f, 1});
  return row;
}

// Builds the ranked list inside the area. The container type names its own Row and Sticky
// components, so the two leagues get the same structure with different row views.
template <class TContainer>
TContainer& BuildList(GameObject& area, const Theme& theme) {
  auto* list = area.AddComponent<TContainer>();
  using Row = typename TContainer::Row;
  using Sticky = typename TContainer::Sticky;
  auto& viewport = UiBuild::FullScreen("Viewport", &area);
  list->leaderboardElementsRoot = &ResultsTemplates::BuildScrollList(viewport, theme);
  GameObject& content = *list->leaderboardElementsRoot.Get();
  // The content starts at height 0 because UpdateContentContainerSize adds the rows' height to
  // what is already there; any starting height would remain as blank space in the list.
  RectTransform::Of(content).SetSize({RectTransform::Of(content).Size().x, 0});
  // UpdateContentContainerSize counts row heights without gaps, so any spacing here would make the
  // rows taller than the content that holds them.
  content.GetComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(0);
  list->leaderboardContainer = &area;
  auto& stickyArea = UiBuild::FullScreen("PlayerRowArea", &area);
  auto& stickyRect = RectTransform::Of(stickyArea);
  stickyRect.SetPivot({0.5f, 1});
  list->playerLeaderboardElementRoot = &stickyArea;
  // The theme is captured by value because the template runs after this function has returned,
  // when the caller's reference may be gone.
  list->leaderboardElementViewTemplate = {"LeaderboardElementView", [theme](GameObject& parent) {
                                            auto& row = RowObject("LeaderboardElementView", parent);
                                            BuildRow<Row>(row, theme);
                                            return GameObjectHandle(&row);
                                          }};
  // The player's row is wrapped: the outer band carries the Sticky component, and its
  // leaderboardElementView points to an ordinary row inside. That inner row comes from the same
  // BuildRow as the list's, so both look alike. The returned handle is the band, not the row.
  list->playerLeaderboardElementViewTemplate = {"PlayerLeaderboardElementView", [theme](GameObject& parent) {
                                                  auto& sticky = Band("PlayerLeaderboardElementView", parent, 0,
                                                                      LIST_WIDTH, ROW_HEIGHT);
                                                  auto* view = sticky.AddComponent<Sticky>();
                                                  auto& row = RowObject("Row", sticky);
                                                  RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
                                                  view->leaderboardElementView = &BuildRow<Row>(row, theme);
                                                  return GameObjectHandle(&sticky);
                                                }};
  return *list;
}

// Places a label of height 80 by its top-left corner, measured from the parent's top-left corner.
// y counts downwards and is negated for the engine: x 170 and y 0 give {170, 0}, while y 290 gives
// -290.
Engine::UI::Text& InfoLabel(const char* name, GameObject& parent, const Theme& theme, float x, float y, float width,
                            TextStyle style, Align align) {
  auto& label = UiBuild::Label(name, parent, "", style, theme, width, 80);
  auto& rect = RectTransform::Of(label.gameObject());
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({x, -y});
  label.SetAlignment(align);
  return label;
}

// The game-score league's hint: four steps over the screen, the second and the fourth with a
// button; hidden until the screen starts it.
LeaderboardTutorialScreenView& BuildTutorial(GameObject& screen, const Theme& theme) {
  auto& root = UiBuild::Backdrop("LeaderboardTutorialScreenView", screen, theme);
  // The backdrop takes the touches itself, so the screen under the hint cannot be pressed while
  // the hint is shown.
  root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
  auto* view = root.AddComponent<LeaderboardTutorialScreenView>();
  // Pointers to members let one loop fill a different pair of view fields for each step.
  struct Step {
    const char* title;
    const char* message;
    const char* button;
    Engine::GameObjectHandle LeaderboardTutorialScreenView::*content;
    Engine::ComponentHandle<Engine::UI::Button> LeaderboardTutorialScreenView::*buttonField;
  };
  // The order is that of LeaderboardTutorialScreenView::ShowStep. Steps without a button are left
  // by a timer, so button and buttonField are either both set or both null.
  const Step steps[] = {
      {"Your best score counts", "Every tournament game you play can set your score in this league.", nullptr,
       &LeaderboardTutorialScreenView::step1Content, nullptr},
      {"Climb the ranking", "The higher your best score, the higher your place.", "Next",
       &LeaderboardTutorialScreenView::step2Content, &LeaderboardTutorialScreenView::step2Button},
      {"Win a prize", "When the league ends, the top places share the prize pool.", nullptr,
       &LeaderboardTutorialScreenView::step3Content, nullptr},
      {"Good luck!", "Play a tournament to set your score.", "Got it", &LeaderboardTutorialScreenView::step4Content,
       &LeaderboardTutorialScreenView::step4Button},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto& step = steps[i];
    auto& content = UiBuild::FullScreen("Step" + std::to_string(i + 1) + "Content", &root);
    auto& card = UiBuild::TextCard(content, theme, step.title, step.message);
    // This check also guards buttonField, which must not be dereferenced when null.
    if (step.button)
      view->*step.buttonField = &UiBuild::Button("Step" + std::to_string(i + 1) + "Button", card, step.button, theme);
    UiBuild::FitCard(card);
    content.SetActive(false);
    view->*step.content = &content;
  }
  // ShowStep switches just the step contents, so starting the hint also takes activating this
  // root.
  root.SetActive(false);
  return *view;
}

// Makes the template of one league screen. The container argument names the field of TView that
// receives the list, and TContainer is deduced from it. The name is kept as a bare pointer, so it
// has to outlive the template, as a string literal does.
template <class TView, class TContainer>
Framework::ViewTemplate ScreenTemplate(const char* name, Engine::ComponentHandle<TContainer> TView::*container,
                                       const Theme& theme) {
  return {
      name, [name, container, theme](GameObject& parent) {
        auto& root = UiBuild::ColorPanel(name, parent, theme.colors.background);
        root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
        auto* view = root.AddComponent<TView>();
        auto& close = UiBuild::Button("CloseScreenButton", root, "Close", theme, false, 240);
        RectTransform::Of(close.gameObject()).SetAnchors({0, 1}, {0, 1});
        // 120 is half the button's width of 240, which leaves its edge a medium gap from the
        // screen's side; half of TOP_BAR centres it in the bar. The button on the right mirrors
        // this.
        MoveBy(close.gameObject(), theme.spacing.medium + 120, -TOP_BAR / 2);
        view->closeScreenButton = &close;
        auto& rules = UiBuild::Button("HowToPlayButton", root, "Prizes", theme, false, 240);
        RectTransform::Of(rules.gameObject()).SetAnchors({1, 1}, {1, 1});
        MoveBy(rules.gameObject(), -(theme.spacing.medium + 120), -TOP_BAR / 2);
        view->howToPlayButtons.push_back(&rules);
        auto& title = UiBuild::Label("TitleText", root, "", TextStyle::Title, theme, 520, TOP_BAR);
        RectTransform::Of(title.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
        MoveBy(title.gameObject(), 0, -TOP_BAR / 2);
        view->titleText = &title;

        auto& info = Band("Info", root, TOP_BAR, LIST_WIDTH, INFO_HEIGHT);
        auto& card = UiBuild::FullScreen("Card", &info);
        auto* image = card.AddComponent<Engine::UI::Image>();
        image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.card));
        image->SetImageType(Engine::UI::Image::Type::Sliced);
        image->SetColor(theme.colors.surface);
        const float pad = theme.spacing.large;
        // The date and the countdown containers have the same anchors, pivot and x. SetCtx relies
        // on this when it copies the countdown's y to the date of a league that is not running:
        // the date then moves from -170 to -pad.
        auto& date = UiBuild::Sized("DateContainer", info, 440, 80);
        auto& dateRect = RectTransform::Of(date);
        dateRect.SetAnchors({0, 1}, {0, 1});
        dateRect.SetPivot({0, 1});
        dateRect.SetAnchoredPosition({pad, -170});
        view->dateContainer = &dateRect;
        view->dateText = &InfoLabel("DateText", date, theme, 0, 0, 440, TextStyle::Body, Align::MiddleLeft);
        auto& remaining = UiBuild::Sized("RemainingTimeContainer", info, 440, 80);
        auto& remainingRect = RectTransform::Of(remaining);
        remainingRect.SetAnchors({0, 1}, {0, 1});
        remainingRect.SetPivot({0, 1});
        remainingRect.SetAnchoredPosition({pad, -pad});
        view->remainingTimeContainer = &remainingRect;
        // The part that SetCtx hides is a child of the countdown's container, so the container
        // itself stays in place as the date's target position.
        auto& progress = UiBuild::FullScreen("ProgressStatusContainer", &remaining);
        InfoLabel("EndsIn", progress, theme, 0, 0, 170, TextStyle::Caption, Align::MiddleLeft).SetText("Ends in");
        view->remainingTimeValueText =
            &InfoLabel("RemainingTimeValueText", progress, theme, 170, 0, 270, TextStyle::Heading, Align::MiddleLeft);
        view->progressStatusContainer = &progress;
        auto& prizeCaption = InfoLabel("PrizePool", info, theme, 540, pad, 420, TextStyle::Caption, Align::MiddleRight);
        prizeCaption.SetText("Prize pool");
        view->prizeValueText =
            &InfoLabel("PrizeValueText", info, theme, 540, pad + 80, 420, TextStyle::Title, Align::MiddleRight);
        view->prizeValueText->SetColor(theme.colors.primary);
        // The place and the "Ranked" label share one line, from 290 to 370 in the band's height of
        // 420.
        view->placeText = &InfoLabel("PlaceText", info, theme, pad, 290, 500, TextStyle::Heading, Align::MiddleLeft);
        auto& complete = UiBuild::Sized("CompleteStatusContainer", info, 300, 80);
        RectTransform::Of(complete).SetAnchors({1, 1}, {1, 1});
        RectTransform::Of(complete).SetPivot({1, 1});
        RectTransform::Of(complete).SetAnchoredPosition({-pad, -290});
        InfoLabel("Ranked", complete, theme, 0, 0, 300, TextStyle::Body, Align::MiddleRight).SetText("Ranked");
        view->completeStatusContainer = &complete;

        const float listTop = TOP_BAR + INFO_HEIGHT + theme.spacing.medium;
        // Room for the play button with a large gap below and above it.
        const float listBottom = 2 * theme.spacing.large + theme.sizes.buttonHeight;
        auto& notEmpty = UiBuild::FullScreen("NotEmptyState", &root);
        RectTransform::Of(notEmpty).SetOffsetMax({0, -listTop});
        RectTransform::Of(notEmpty).SetOffsetMin({0, listBottom});
        view->notEmptyStateRoot = &notEmpty;
        auto& list = BuildList<TContainer>(notEmpty, theme);
        view->*container = &list;
        // The content container is the rows' own root, so UpdateContentContainerSize resizes the
        // object whose children it counts.
        view->contentContainer = &RectTransform::Of(*list.leaderboardElementsRoot.Get());

        // The empty state covers the same area as the list. Both are left active here, so the code
        // that fills the screen has to show one and hide the other.
        auto& emptyState = UiBuild::FullScreen("EmptyState", &root);
        RectTransform::Of(emptyState).SetOffsetMax({0, -listTop});
        RectTransform::Of(emptyState).SetOffsetMin({0, listBottom});
        view->emptyStateRoot = &emptyState;
        auto* empty = emptyState.AddComponent<EmptyLeaderboardContainerView>();
        auto& message = UiBuild::Label("EmptyMessage", emptyState, "No results yet: play to take a place",
                                       TextStyle::Body, theme, LIST_WIDTH, 100);
        RectTransform::Of(message.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
        MoveBy(message.gameObject(), 0, -50);
        // The height fits three rows, matching LeaderboardScreenEntity::EMPTY_STATE_PRIZES; a
        // change to that count needs one here too.
        auto& prizes = Band("Prizes", emptyState, 120, LIST_WIDTH, 3 * ROW_HEIGHT);
        prizes.AddComponent<Engine::UI::VerticalLayoutGroup>();
        empty->leaderboardContainer = &emptyState;
        empty->leaderboardElementsRoot = &prizes;
        empty->leaderboardElementViewTemplate = ResultsTemplates::TokensEmptyRowTemplate(theme, PRIZE_X, PRIZE_WIDTH);
        view->emptyLeaderboardContainerView = empty;

        auto& play = TournamentTemplates::BuildPlayButton(root, theme, 600);
        RectTransform::Of(play.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
        // Lifts the button's centre by half its height plus a large gap, so its lower edge stays
        // that gap above the screen's bottom.
        MoveBy(play.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
        view->playTournamentButton = &play;
        view->howToPlayScreenViewTemplate = TournamentTemplates::HowToPlayTemplate(theme);
        // The medals view has no tutorialScreenView field, so an ordinary if would not compile for
        // it.
        if constexpr (std::is_same_v<TView, GameScoreLeaderboardScreenView>)
          view->tutorialScreenView = &BuildTutorial(root, theme);
        return GameObjectHandle(&root);
      }};
}

}  // namespace

// Stores the two templates without building anything; each screen comes into being when its
// template is run.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.gameScoreLeaderboardScreenView = ScreenTemplate<GameScoreLeaderboardScreenView>(
      "GameScoreLeaderboardScreenView", &GameScoreLeaderboardScreenView::leaderboardContainerView, theme);
  views.medalsLeaderboardScreenView = ScreenTemplate<MedalsLeaderboardScreenView>(
      "MedalsLeaderboardScreenView", &MedalsLeaderboardScreenView::medalsLeaderboardContainerView, theme);
}

}  // namespace Vornek::Quintar::UI::LeaguesTemplates
