/*
 * Builds the onboarding screens in code. Each template pairs a name with a builder that creates
 * the object tree under a given parent, fills in the fields of the view component and returns the
 * root. The builders hold their own copy of the theme, because they run after the function that
 * made them has returned. AddTo puts three templates into the shared screen table, while the
 * functions declared outside the unnamed namespace hand theirs to the caller. Within a builder
 * order matters: a card is fitted once its last part is in, and later steps are hidden after that.
 */
#include "app/ui/onboarding/OnboardingTemplates.h"

#include <array>
#include <string>

#include "app/ui/account/AccountTemplates.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/menu/MenuTemplates.h"
#include "app/ui/menu/RecentTabTemplates.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "app/ui/onboarding/MenuEventsTabTutorialScreenView.h"
#include "app/ui/onboarding/MenuRecentTabTutorialScreenView.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenView.h"
#include "app/ui/onboarding/TutorialParticipationResultScreenView.h"
#include "app/ui/onboarding/TutorialWelcomeScreenView.h"
#include "app/ui/onboarding/WelcomeScreenView.h"
#include "app/ui/results/ResultsTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/StartRealGameScreenView.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"

namespace Vornek::Quintar::UI::OnboardingTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::RectTransform;
using Framework::ViewTemplate;
using UiBuild::MoveBy;
using UiBuild::TextStyle;

// The texts of one welcome page; `next` labels the button that leaves it, which is why the last
// page says "Play".
struct Page {
  const char* title;
  const char* message;
  const char* next;
};
// The number of entries decides how many pages and page buttons are built. A fourth entry also
// needs a wider button row in WelcomeTemplate.
constexpr std::array<Page, 3> WELCOME_PAGES{{
    {"Welcome to Quintar", "Play short skill games against real players and win prizes.", "Next"},
    {"Tournaments", "Enter a tournament, set your best score and climb the ranking.", "Next"},
    {"Your first game", "Start with a free practice tournament: place the blocks, clear lines.", "Play"},
}};

// Adds an image that lets clicks through unless `raycast` is set. Pass true where the image is the
// surface of a button or field, or has to stop clicks.
Engine::UI::Image& Picture(GameObject& object, std::string sprite, Engine::Color color, bool raycast = false) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return *image;
}

// A place anchored at the parent's bottom (y = 0) or top (y = 1), `offset` inwards.
GameObject& EdgeBand(std::string name, GameObject& parent, float y, float offset, float width, float height) {
  auto& band = UiBuild::Sized(std::move(name), parent, width, height);
  RectTransform::Of(band).SetAnchors({0.5f, y}, {0.5f, y});
  // The move places the band's centre, so half its height is added to reach its edge. A band 160
  // high at the top with an offset of 40 moves by -120 and begins 40 below the parent's edge.
  MoveBy(band, 0, y > 0.5f ? -offset - height / 2 : offset + height / 2);
  return band;
}

// The lists of the view are parallel: index i in the pages, next buttons, page buttons and the
// three state lists belongs to page i. Each pass of the loop therefore has to add exactly one
// entry to each of them.
ViewTemplate WelcomeTemplate(const Theme& theme) {
  return {"WelcomeScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("WelcomeScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<Games::UI::WelcomeScreenView>();
            constexpr float dot = 72;
            // Three dots with a dot-wide gap between them fill five widths: 3 * 72 + 2 * 72 = 360.
            auto& dots = EdgeBand("PageButtons", root, 0, theme.spacing.large, dot * 5, dot);
            auto* row = dots.AddComponent<Engine::UI::HorizontalLayoutGroup>();
            row->SetSpacing(dot);
            for (size_t i = 0; i < WELCOME_PAGES.size(); ++i) {
              const auto& page = WELCOME_PAGES[i];
              // The pages lie on top of each other and the template leaves each of them active;
              // which one is seen is for the view to settle.
              auto& content = UiBuild::FullScreen("ContentPage" + std::to_string(i + 1), &root);
              auto& card = UiBuild::Card("Card", content, theme);
              UiBuild::Label("Title", card, page.title, TextStyle::Title, theme);
              UiBuild::Label("Message", card, page.message, TextStyle::Body, theme, 0, 3 * theme.fontSizes.body)
                  .SetColor(theme.colors.textMuted);
              view->nextPageButtons.push_back(&UiBuild::Button("NextPageButton", card, page.next, theme));
              UiBuild::FitCard(card);
              view->contentPages.push_back(&content);

              auto& pageButton = UiBuild::Sized("PageButton" + std::to_string(i + 1), dots, dot, dot);
              // Alpha 0 makes the image invisible, but as a raycast target it still gives the
              // button an area to click.
              Picture(pageButton, "", {1, 1, 1, 0}, true);
              view->buttons.push_back(pageButton.AddComponent<Engine::UI::Button>());
              // The three looks fill the same button and differ only in colour. They take no
              // raycasts, so a click passes through them to the transparent image below. `state`
              // captures pageButton by reference and is used only within this pass.
              const auto state = [&](const char* name, Engine::Color color) -> GameObject& {
                auto& look = UiBuild::FullScreen(name, &pageButton);
                Picture(look, Engine::Sprites::Circle(static_cast<int>(dot)), color);
                return look;
              };
              view->buttonsLockedStates.push_back(&state("Locked", theme.colors.secondary));
              view->buttonsNormalStates.push_back(&state("Normal", theme.colors.textMuted));
              view->buttonsSelectedStates.push_back(&state("Selected", theme.colors.primary));
            }
            // Runs after the loop, when the row has its three children to place.
            row->Arrange();
            return GameObjectHandle(&root);
          }};
}

// The terms sentence with its three links, as the last line of a card.
RichTextHyperlinks& TermsText(GameObject& card, const std::string& action, const Theme& theme) {
  // `action` opens the sentence: "By saving" gives "By saving you accept the Terms, ...". The
  // quoted link ids are separate from the words shown, so the wording can change while the ids
  // have to keep matching what the click handling expects.
  auto& terms = UiBuild::Label("TermsText", card,
                               action +
                                   " you accept the <link=\"Terms\">Terms</link>, the "
                                   "<link=\"Privacy\">Privacy policy</link> and the "
                                   "<link=\"Legal\">Legal notes</link>.",
                               TextStyle::Caption, theme);
  terms.SetColor(theme.colors.textMuted);
  // Sits on the label's own object, next to the text whose links it serves.
  return *terms.gameObject().AddComponent<RichTextHyperlinks>();
}

Engine::UI::InputField& NicknameField(GameObject& card, const Theme& theme) {
  // Card width less a large spacing on either side.
  auto& box = UiBuild::Sized("NicknameInputField", card, theme.sizes.cardWidth - 2 * theme.spacing.large,
                             theme.sizes.buttonHeight);
  // Takes raycasts so that a tap anywhere on the box reaches the input field. Sliced drawing keeps
  // the round corners in shape when the sprite is stretched to the box.
  Picture(box, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.secondary, true)
      .SetImageType(Engine::UI::Image::Type::Sliced);
  auto* field = box.AddComponent<Engine::UI::InputField>();
  // The typed text and the placeholder get the same size and style, so the first letter appears
  // where the hint stood. The field knows them only through the two setters below, not by their
  // names.
  auto& text =
      UiBuild::Label("Text", box, "", TextStyle::Heading, theme, theme.sizes.cardWidth - 200, theme.sizes.buttonHeight);
  text.SetColor(theme.colors.text);
  field->SetTextComponent(&text);
  auto& hint = UiBuild::Label("Placeholder", box, "Your nickname", TextStyle::Heading, theme,
                              theme.sizes.cardWidth - 200, theme.sizes.buttonHeight);
  hint.SetColor(theme.colors.textMuted);
  field->SetPlaceholder(&hint);
  return *field;
}

// The nickname field, error line, avatar grid, save buttons and terms go into one card in that
// order. The tutorial message and hand are added after the card has been fitted and don't count
// towards its height.
ViewTemplate CreateProfileTemplate(const Theme& theme) {
  return {"TutorialCreateProfileScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("TutorialCreateProfileScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<TutorialCreateProfileScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Create your profile", TextStyle::Title, theme);
            UiBuild::Label("Message", card, "Pick a nickname and an avatar.", TextStyle::Body, theme)
                .SetColor(theme.colors.textMuted);
            view->nicknameInputField = &NicknameField(card, theme);
            // Each error gets a label of its own under its key, so a message is changed by
            // switching objects and not by rewriting text.
            const auto error = [&](EnterNameError key, const char* name, const char* text) {
              auto& label = UiBuild::Label(name, card, text, TextStyle::Caption, theme);
              label.SetColor({0.85f, 0.2f, 0.2f, 1});
              view->enterPasswordErrors[key] = &label.gameObject();
              // One message at a time takes the line, so the card is fitted with one.
              label.gameObject().SetActive(key == EnterNameError::None);
            };
            // The blank label is the one left active. It keeps a line free in the fitted card, so
            // a later error can take that line without moving the parts below.
            error(EnterNameError::None, "NoError", " ");
            error(EnterNameError::LengthError, "LengthError", "Enter a nickname.");
            error(EnterNameError::CharsError, "CharsError", "Use Latin letters, digits and _ only.");
            error(EnterNameError::TakenError, "TakenError", "This nickname can't be used. Try another one.");
            // Two rows of four: the avatar table's eight keys.
            constexpr float cell = 150, gap = 24;
            // Matches the grid set up below: four cells and three column gaps of 48 make 4 * 150 +
            // 3 * 48 = 744, which is 4 * cell + 6 * gap. Two rows and one gap of 24 make 324.
            // Change the cell, gap or column count and this size has to follow.
            auto& avatars = UiBuild::Sized("SelectAvatarButtons", card, 4 * cell + 6 * gap, 2 * cell + gap);
            auto* grid = avatars.AddComponent<Engine::UI::GridLayoutGroup>();
            grid->SetCellSize({cell, cell});
            grid->SetSpacing({2 * gap, gap});
            grid->SetColumnCount(4);
            // Only the empty grid and a button template are handed over; no avatar button is made
            // here.
            view->selectAvatarButtonsRoot = &RectTransform::Of(avatars);
            view->selectAvatarButtonTemplate = AccountTemplates::SelectAvatarButtonTemplate(theme);
            view->saveProfileButton = &UiBuild::Button("SaveProfileButton", card, "Save", theme);
            // A twin of the save button that can't be pressed. It is hidden before the card is
            // fitted, because only one of the two is meant to take the place at a time.
            auto& locked = UiBuild::Button("SaveProfileButtonLocked", card, "Save", theme, false);
            locked.SetInteractable(false);
            locked.gameObject().SetActive(false);
            view->saveProfileButtonLocked = &locked;
            view->termsHyperlinks = &TermsText(card, "By saving", theme);
            UiBuild::FitCard(card);

            // A child of the root and not of the card, so it stays at the top of the screen
            // whatever height the card gets.
            auto& hint = EdgeBand("TutorialMessage", root, 1, theme.spacing.large, theme.sizes.cardWidth, 160);
            Picture(hint, Engine::Sprites::RoundedRect(theme.radii.card), theme.colors.accent)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            UiBuild::Label("Text", hint, "Tap the field to type your nickname", TextStyle::Body, theme,
                           theme.sizes.cardWidth - 2 * theme.spacing.medium, 160)
                .SetColor(theme.colors.onPrimary);
            view->tutorialMessageContainer = &hint;
            view->closeTutorialMessageButton = hint.AddComponent<Engine::UI::Button>();
            // On the field's right end, clear of its centred text; it follows the fitted card.
            auto& hand = UiBuild::Sized("TutorialHand", view->nicknameInputField->gameObject(), 90, 90);
            RectTransform::Of(hand).SetAnchors({1, 0.5f}, {1, 0.5f});
            // Puts the hand's centre 90 inside the field's right edge; being 90 wide, it covers
            // the stretch from 45 to 135 inside that edge.
            MoveBy(hand, -90, 0);
            Picture(hand, Engine::Sprites::Circle(90), theme.colors.accent);
            view->tutorialHand = &hand;
            return GameObjectHandle(&root);
          }};
}

// A place across the parent, `width` wide and `height` high, `top` below its top edge.
GameObject& TopBand(std::string name, GameObject& parent, float top, float width, float height) {
  auto& band = UiBuild::Sized(std::move(name), parent, width, height);
  auto& rect = RectTransform::Of(band);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  // With the pivot on the upper edge, `top` is the distance to the band's own top, and unlike in
  // EdgeBand no half height is needed.
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -top});
  return band;
}

// A button `bottom` above the parent's bottom edge.
Engine::UI::Button& BottomButton(std::string name, GameObject& parent, std::string label, const Theme& theme,
                                 bool primary, float bottom) {
  auto& button = UiBuild::Button(std::move(name), parent, std::move(label), theme, primary, 720);
  RectTransform::Of(button.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
  // The button is moved by its centre, so half its height is added to leave its lower edge at
  // `bottom`.
  MoveBy(button.gameObject(), 0, bottom + theme.sizes.buttonHeight / 2);
  return button;
}

// The room ranking's parts (pedestals, rows, the full leaderboard) on a screen of its own.
ViewTemplate ResultTemplate(const Theme& theme) {
  return {"TutorialParticipationResultScreenView", [theme](GameObject& parent) {
            using ResultsTemplates::LIST_WIDTH;
            using ResultsTemplates::ROW_HEIGHT;
            auto& root = UiBuild::ColorPanel("TutorialParticipationResultScreenView", parent, theme.colors.background);
            // The background takes the clicks that miss the buttons, so they don't reach a screen
            // underneath.
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<TutorialParticipationResultScreenView>();
            auto& title = UiBuild::Label("Title", TopBand("TitleBand", root, theme.spacing.large, LIST_WIDTH, 100),
                                         "Tournament over", TextStyle::Title, theme, LIST_WIDTH, 100);
            title.SetColor(theme.colors.text);
            // Each part starts where the one above ends: pedestals at 180, the header 540 further
            // down at 720 and the rows at 790, after the header's height of 70. Change that height
            // and both 70s have to change together.
            constexpr float pedestalsTop = 180, headerTop = pedestalsTop + 540, rowsTop = headerTop + 70;
            // The view gets the pedestals in the order in which the builder returns them.
            for (auto* pedestal : ResultsTemplates::BuildRoomPedestals(root, theme, pedestalsTop))
              view->pedestalViews.push_back(pedestal);
            auto& header = TopBand("LeaderboardHeader", root, headerTop, LIST_WIDTH, 70);
            ResultsTemplates::BuildRoomHeader(header, theme);
            view->leaderboardHeaderContainer = &header;
            // Room for three rows. The band starts empty; the view is given the row template and
            // this root to fill it.
            auto& rows = TopBand("Rows", root, rowsTop, LIST_WIDTH, 3 * ROW_HEIGHT);
            rows.AddComponent<Engine::UI::VerticalLayoutGroup>()->SetSpacing(0);
            view->leaderboardElementsRoot = &RectTransform::Of(rows);
            view->leaderboardElementViewTemplate = ResultsTemplates::RoomRowTemplate(theme);
            view->leaderboardScreenView = ResultsTemplates::RoomLeaderboardScreenTemplate(theme);
            // One button and the gap above it. With a height of 120, a medium gap of 20 and a
            // large one of 40, step is 140 and the three buttons start at 40, 180 and 320 above
            // the bottom edge.
            const float step = theme.sizes.buttonHeight + theme.spacing.medium;
            view->closeScreenButton =
                &BottomButton("CloseScreenButton", root, "Continue", theme, false, theme.spacing.large);
            view->playNewParticipationFreeButton =
                &BottomButton("PlayNewParticipationFreeButton", root, "Play a real tournament free", theme, true,
                              theme.spacing.large + step);
            view->showFullLeaderboardButton = &BottomButton("ShowFullLeaderboardButton", root, "Full ranking", theme,
                                                            false, theme.spacing.large + 2 * step);
            return GameObjectHandle(&root);
          }};
}

// One step of a hint: a full-screen object whose first child is a card with the step's text.
GameObject& StepContent(const char* name, GameObject& root, const char* title, const char* text, const Theme& theme) {
  auto& content = UiBuild::FullScreen(name, &root);
  // Has to be the first child added, because callers reach the card with GetChild(0). It isn't
  // fitted here, since a caller may still put a button in it.
  UiBuild::TextCard(content, theme, title, text);
  return content;
}

}  // namespace

// Builds the three steps on one backdrop and leaves only the first active. The step contents and
// arrows are handed to the view, whose owner switches them.
ViewTemplate MenuEventsTabTutorialTemplate(const Theme& theme) {
  return {"MenuEventsTabTutorialScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("MenuEventsTabTutorialScreenView", parent, theme);
            // Keeps clicks beside the card from reaching the menu behind the hint.
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<MenuEventsTabTutorialScreenView>();
            const auto step = [&](const char* name, const char* title, const char* text) -> GameObject& {
              return StepContent(name, root, title, text, theme);
            };
            auto& step1 =
                step("Step1Content", "Leagues", "Every game also counts in the leagues: climb them for prizes.");
            view->step1Button = &UiBuild::Button("Step1Button", *step1.GetChild(0), "Next", theme);
            UiBuild::FitCard(*step1.GetChild(0));
            // Gets no button, so its card is fitted with the text alone.
            auto& step2 = step("Step2Content", "Two leagues",
                               "The pro league ranks your best scores, the ultimate league your medals.");
            UiBuild::FitCard(*step2.GetChild(0));
            auto& step3 = step("Step3Content", "Your league", "See where you stand in the pro league.");
            view->step3Button = &UiBuild::Button("Step3Button", *step3.GetChild(0), "Show", theme);
            UiBuild::FitCard(*step3.GetChild(0));
            // Hidden only now, after their cards have been fitted.
            step2.SetActive(false);
            step3.SetActive(false);
            view->step1Content = &step1;
            view->step2Content = &step2;
            view->step3Content = &step3;
            // The arrows belong to the root and not to a step, so hiding a step doesn't hide them;
            // both are left active here.
            const auto arrow = [&](const char* name, float x) -> GameObject& {
              auto& a = UiBuild::Sized(name, root, 90, 90);
              RectTransform::Of(a).SetAnchors({0.5f, 0}, {0.5f, 0});
              // x counts from the middle of the bottom edge: -240 and 240 put the arrows 480
              // apart, both 420 up.
              MoveBy(a, x, 420);
              Picture(a, Engine::Sprites::Circle(90), theme.colors.accent);
              return a;
            };
            view->proLeaderboardArrow = &arrow("ProLeaderboardArrow", -240);
            view->ultimateLeaderboardArrow = &arrow("UltimateLeaderboardArrow", 240);
            return GameObjectHandle(&root);
          }};
}

// The first step offers a stand-alone copy of the tab button, the second a copy of a participation
// row. The view swaps the steps itself, and the entity later gives the row its data.
ViewTemplate MenuRecentTabTutorialTemplate(const Theme& theme) {
  return {"MenuRecentTabTutorialScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("MenuRecentTabTutorialScreenView", parent, theme);
            // While the hint is up, the menu behind it gets no clicks; the button and row built
            // here are used in its place.
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<MenuRecentTabTutorialScreenView>();
            auto& step1 =
                StepContent("Step1", root, "Your games", "The Recent tab follows every tournament you play.", theme);
            // The tab button made next is a child of the step and not of the card, so the card can
            // be fitted already.
            UiBuild::FitCard(*step1.GetChild(0));
            // Over the menu's Recent tab button, the middle of its tab bar.
            auto& tab = UiBuild::Button("ShowRecentButtonTab", step1, "Recent", theme, true, 300);
            RectTransform::Of(tab.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
            // Half the bar's height puts the button's centre on the middle line of the tab bar.
            MoveBy(tab.gameObject(), 0, MenuTemplates::TAB_BAR_HEIGHT / 2);
            view->showRecentButtonTab = &tab;

            auto& step2 = StepContent("Step2", root, "Your tournament",
                                      "Your room waits for the other players. Tap it to see where you stand.", theme);
            UiBuild::FitCard(*step2.GetChild(0));
            // Where the tab's first row stands, below the top bar and the page's title.
            if (auto* row = RecentTabTemplates::TournamentActivityElement(theme, false)
                                .Instantiate<TournamentActivityElementView>(step2)) {
              // Reached only when the row could be created. Otherwise the view's field stays
              // unset, and the entity skips the row.
              auto& rowRect = RectTransform::Of(row->gameObject());
              rowRect.SetAnchors({0.5f, 1}, {0.5f, 1});
              rowRect.SetPivot({0.5f, 1});
              // Negative because y grows upwards from the parent's top edge. With a bar of 100 and
              // a title area of 80, the row's upper edge would lie 180 below the top.
              rowRect.SetAnchoredPosition({0, -(MenuTemplates::BAR_HEIGHT + RecentTabTemplates::TITLE_AREA)});
              view->tournamentActivityElementView = row;
            }
            step2.SetActive(false);
            view->step1 = &step1;
            view->step2 = &step2;
            return GameObjectHandle(&root);
          }};
}

// A single welcome card with one button, unlike the paged screen of WelcomeTemplate.
ViewTemplate TutorialWelcomeTemplate(const Theme& theme) {
  return {"TutorialWelcomeScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("TutorialWelcomeScreenView", parent, theme.colors.background);
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<TutorialWelcomeScreenView>();
            auto& card = UiBuild::TextCard(root, theme, "Welcome to Quintar",
                                           "Play short skill games against real players and win prizes. Your first "
                                           "game is a free practice tournament.");
            view->button = &UiBuild::Button("Button", card, "Play", theme);
            // Added after the button, so the terms are the card's last line, and before FitCard,
            // so they count towards its height.
            view->termsHyperlinks = &TermsText(card, "By playing", theme);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

ViewTemplate TutorialScreenTemplate(const Theme& theme) {
  // The member pointer at the end tells the helper which field of the view receives the button it
  // builds.
  return UiBuild::OneButtonDialog<TutorialScreenView>(
      "TutorialScreenView", theme, "How to play",
      "Place the figures on the field. A full row or column clears and scores.", "Button", "Got it",
      &TutorialScreenView::button);
}

// Two steps on one backdrop: the first only tells, the second carries the play button. The view
// gets both contents to switch between them.
ViewTemplate StartRealGameTemplate(const Theme& theme) {
  return {"StartRealGameScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("StartRealGameScreenView", parent, theme);
            root.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
            auto* view = root.AddComponent<StartRealGameScreenView>();
            auto& step1 = StepContent("Step1Content", root, "Practice done",
                                      "Now the real thing: a tournament against real players, for real prizes.", theme);
            UiBuild::FitCard(*step1.GetChild(0));
            auto& step2 = StepContent("Step2Content", root, "Your first tournament",
                                      "Your first entry is free. Set your best score and climb the ranking.", theme);
            view->playButton = &UiBuild::Button("PlayButton", *step2.GetChild(0), "Play", theme);
            UiBuild::FitCard(*step2.GetChild(0));
            // The dialog opens on the first step, so the play button is out of reach until the
            // second is activated.
            step2.SetActive(false);
            view->step1Content = &step1;
            view->step2Content = &step2;
            return GameObjectHandle(&root);
          }};
}

// Fills three fields of the table, replacing what they held, and leaves the rest alone. No screen
// is built yet; that happens when a template is instantiated.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.welcomeScreenView = WelcomeTemplate(theme);
  views.tutorialCreateProfileScreenView = CreateProfileTemplate(theme);
  views.tutorialParticipationResultScreenView = ResultTemplate(theme);
}

}  // namespace Vornek::Quintar::UI::OnboardingTemplates
