#include "app/ui/onboarding/OnboardingTemplates.h"

#include <array>
#include <string>

#include "app/ui/account/AccountTemplates.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenView.h"
#include "app/ui/onboarding/TutorialParticipationResultScreenView.h"
#include "app/ui/onboarding/TutorialWinScreenView.h"
#include "app/ui/onboarding/WelcomeScreenView.h"
#include "app/ui/theme/UiBuild.h"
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

struct Page {
  const char* title;
  const char* message;
  const char* next;
};
constexpr std::array<Page, 3> WELCOME_PAGES{{
    {"Welcome to Quintar", "Play short skill games against real players and win prizes.", "Next"},
    {"Tournaments", "Enter a tournament, set your best score and climb the ranking.", "Next"},
    {"Your first game", "Start with a free practice tournament: place the blocks, clear lines.", "Play"},
}};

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
  MoveBy(band, 0, y > 0.5f ? -offset - height / 2 : offset + height / 2);
  return band;
}

ViewTemplate WelcomeTemplate(const Theme& theme) {
  return {"WelcomeScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("WelcomeScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<Games::UI::WelcomeScreenView>();
            constexpr float dot = 72;
            auto& dots = EdgeBand("PageButtons", root, 0, theme.spacing.large, dot * 5, dot);
            auto* row = dots.AddComponent<Engine::UI::HorizontalLayoutGroup>();
            row->SetSpacing(dot);
            for (size_t i = 0; i < WELCOME_PAGES.size(); ++i) {
              const auto& page = WELCOME_PAGES[i];
              auto& content = UiBuild::FullScreen("ContentPage" + std::to_string(i + 1), &root);
              auto& card = UiBuild::Card("Card", content, theme);
              UiBuild::Label("Title", card, page.title, TextStyle::Title, theme);
              UiBuild::Label("Message", card, page.message, TextStyle::Body, theme, 0, 3 * theme.fontSizes.body)
                  .SetColor(theme.colors.textMuted);
              view->nextPageButtons.push_back(&UiBuild::Button("NextPageButton", card, page.next, theme));
              UiBuild::FitCard(card);
              view->contentPages.push_back(&content);

              auto& pageButton = UiBuild::Sized("PageButton" + std::to_string(i + 1), dots, dot, dot);
              Picture(pageButton, "", {1, 1, 1, 0}, true);
              view->buttons.push_back(pageButton.AddComponent<Engine::UI::Button>());
              const auto state = [&](const char* name, Engine::Color color) -> GameObject& {
                auto& look = UiBuild::FullScreen(name, &pageButton);
                Picture(look, Engine::Sprites::Circle(static_cast<int>(dot)), color);
                return look;
              };
              view->buttonsLockedStates.push_back(&state("Locked", theme.colors.secondary));
              view->buttonsNormalStates.push_back(&state("Normal", theme.colors.textMuted));
              view->buttonsSelectedStates.push_back(&state("Selected", theme.colors.primary));
            }
            row->Arrange();
            return GameObjectHandle(&root);
          }};
}

Engine::UI::InputField& NicknameField(GameObject& card, const Theme& theme) {
  auto& box = UiBuild::Sized("NicknameInputField", card, theme.sizes.cardWidth - 2 * theme.spacing.large,
                             theme.sizes.buttonHeight);
  Picture(box, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.secondary, true)
      .SetImageType(Engine::UI::Image::Type::Sliced);
  auto* field = box.AddComponent<Engine::UI::InputField>();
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

ViewTemplate CreateProfileTemplate(const Theme& theme) {
  return {"TutorialCreateProfileScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("TutorialCreateProfileScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<TutorialCreateProfileScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Create your profile", TextStyle::Title, theme);
            UiBuild::Label("Message", card, "Pick a nickname and an avatar.", TextStyle::Body, theme)
                .SetColor(theme.colors.textMuted);
            view->nicknameInputField = &NicknameField(card, theme);
            const auto error = [&](EnterNameError key, const char* name, const char* text) {
              auto& label = UiBuild::Label(name, card, text, TextStyle::Caption, theme);
              label.SetColor({0.85f, 0.2f, 0.2f, 1});
              view->enterPasswordErrors[key] = &label.gameObject();
              // One message at a time takes the line, so the card is fitted with one.
              label.gameObject().SetActive(key == EnterNameError::None);
            };
            error(EnterNameError::None, "NoError", " ");
            error(EnterNameError::LengthError, "LengthError", "Enter a nickname.");
            error(EnterNameError::CharsError, "CharsError", "Use Latin letters, digits and _ only.");
            error(EnterNameError::TakenError, "TakenError", "This nickname can't be used. Try another one.");
            // Two rows of four: the avatar table's eight keys.
            constexpr float cell = 150, gap = 24;
            auto& avatars = UiBuild::Sized("SelectAvatarButtons", card, 4 * cell + 6 * gap, 2 * cell + gap);
            auto* grid = avatars.AddComponent<Engine::UI::GridLayoutGroup>();
            grid->SetCellSize({cell, cell});
            grid->SetSpacing({2 * gap, gap});
            grid->SetColumnCount(4);
            view->selectAvatarButtonsRoot = &RectTransform::Of(avatars);
            view->selectAvatarButtonTemplate = AccountTemplates::SelectAvatarButtonTemplate(theme);
            view->saveProfileButton = &UiBuild::Button("SaveProfileButton", card, "Save", theme);
            auto& locked = UiBuild::Button("SaveProfileButtonLocked", card, "Save", theme, false);
            locked.SetInteractable(false);
            locked.gameObject().SetActive(false);
            view->saveProfileButtonLocked = &locked;
            auto& terms =
                UiBuild::Label("TermsText", card,
                               "By saving you accept the <link=\"Terms\">Terms</link>, the "
                               "<link=\"Privacy\">Privacy policy</link> and the <link=\"Legal\">Legal notes</link>.",
                               TextStyle::Caption, theme);
            terms.SetColor(theme.colors.textMuted);
            view->termsHyperlinks = terms.gameObject().AddComponent<RichTextHyperlinks>();
            UiBuild::FitCard(card);

            auto& hint = EdgeBand("TutorialMessage", root, 1, theme.spacing.large, theme.sizes.cardWidth, 160);
            Picture(hint, Engine::Sprites::RoundedRect(theme.radii.card), theme.colors.accent)
                .SetImageType(Engine::UI::Image::Type::Sliced);
            UiBuild::Label("Text", hint, "Tap the field to type your nickname", TextStyle::Body, theme,
                           theme.sizes.cardWidth - 2 * theme.spacing.medium, 160)
                .SetColor(theme.colors.onPrimary);
            view->tutorialMessageContainer = &hint;
            view->closeTutorialMessageButton = hint.AddComponent<Engine::UI::Button>();
            // Under the bubble's right end, pointing down at the field.
            auto& hand = UiBuild::Sized("TutorialHand", root, 90, 90);
            RectTransform::Of(hand).SetAnchors({0.5f, 1}, {0.5f, 1});
            MoveBy(hand, theme.sizes.cardWidth / 2 - 90, -theme.spacing.large - 160 - 45);
            Picture(hand, Engine::Sprites::Circle(90), theme.colors.accent);
            view->tutorialHand = &hand;
            return GameObjectHandle(&root);
          }};
}

// Place, avatar, name, score and reward across one row.
TutorialLeaderboardRowView& Row(GameObject& row, const Theme& theme, float width, float height) {
  auto* view = row.AddComponent<TutorialLeaderboardRowView>();
  Picture(row, Engine::Sprites::RoundedRect(theme.radii.button), theme.colors.surface)
      .SetImageType(Engine::UI::Image::Type::Sliced);
  const auto cell = [&](const char* name, std::string text, float x, float w, TextStyle style) -> Engine::UI::Text& {
    auto& label = UiBuild::Label(name, row, std::move(text), style, theme, w, height);
    label.SetColor(theme.colors.text);
    MoveBy(label.gameObject(), x - width / 2 + w / 2, 0);
    return label;
  };
  view->placeText = &cell("PlaceText", "", 10, 70, TextStyle::Heading);
  auto& avatar = UiBuild::Sized("Avatar", row, height - 16, height - 16);
  MoveBy(avatar, 90 - width / 2 + (height - 16) / 2, 0);
  auto* avatarView = avatar.AddComponent<AvatarView>();
  avatarView->avatarImage = &Picture(avatar, Engine::Sprites::Circle(static_cast<int>(height)), theme.colors.secondary);
  view->avatarView = avatarView;
  view->nameText = &cell("NameText", "", 90 + height, width * 0.34f, TextStyle::Body);
  view->scoreText = &cell("ScoreText", "", width * 0.58f, width * 0.17f, TextStyle::Body);
  view->rewardText = &cell("RewardText", "", width * 0.76f, width * 0.23f, TextStyle::Caption);
  auto& mark = UiBuild::Sized("OwnRowMark", row, width, 6);
  RectTransform::Of(mark).SetAnchors({0.5f, 0}, {0.5f, 0});
  Picture(mark, "", theme.colors.primary);
  mark.SetActive(false);
  view->ownRowMark = &mark;
  return *view;
}

constexpr float ROW_HEIGHT = 110;

ViewTemplate RowTemplate(const Theme& theme) {
  return {"LeaderboardElementView", [theme](GameObject& parent) {
            const float width = theme.sizes.cardWidth - 2 * theme.spacing.large;
            auto& row = UiBuild::Sized("LeaderboardElementView", parent, width, ROW_HEIGHT);
            Row(row, theme, width, ROW_HEIGHT);
            return GameObjectHandle(&row);
          }};
}

// The three pedestal rows, first place on top.
template <class TView>
void Pedestals(GameObject& card, TView& view, const Theme& theme) {
  const float width = theme.sizes.cardWidth - 2 * theme.spacing.large;
  for (int place = 1; place <= 3; ++place) {
    auto& row = UiBuild::Sized("Pedestal" + std::to_string(place), card, width, ROW_HEIGHT + 20);
    auto& rowView = Row(row, theme, width, ROW_HEIGHT + 20);
    row.GetComponent<Engine::UI::Image>()->SetColor(place == 1 ? theme.colors.accent : theme.colors.secondary);
    view.pedestalViews.push_back(&rowView);
  }
}

GameObject& RowsRoot(GameObject& card, const Theme& theme, float height) {
  auto& rows = UiBuild::Sized("Rows", card, theme.sizes.cardWidth - 2 * theme.spacing.large, height);
  auto* group = rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
  group->SetSpacing(theme.spacing.small);
  return rows;
}

ViewTemplate FullLeaderboardTemplate(const Theme& theme) {
  return {"ParticipationLeaderboardScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("ParticipationLeaderboardScreenView", parent, theme);
            auto* view = root.AddComponent<TutorialLeaderboardScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Ranking", TextStyle::Title, theme);
            Pedestals(card, *view, theme);
            view->rowsRoot = &RectTransform::Of(RowsRoot(card, theme, 6 * (ROW_HEIGHT + theme.spacing.small)));
            view->rowTemplate = RowTemplate(theme);
            view->closeButton = &UiBuild::Button("CloseLeaderboardButton", card, "Close", theme, false);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

ViewTemplate ResultTemplate(const Theme& theme) {
  return {"TutorialParticipationResultScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::ColorPanel("TutorialParticipationResultScreenView", parent, theme.colors.background);
            auto* view = root.AddComponent<TutorialParticipationResultScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Tournament over", TextStyle::Title, theme);
            Pedestals(card, *view, theme);
            auto& header =
                UiBuild::Label("LeaderboardHeader", card, "Place   Player   Score   Prize", TextStyle::Caption, theme);
            header.SetColor(theme.colors.textMuted);
            view->leaderboardHeaderContainer = &header.gameObject();
            view->leaderboardElementsRoot =
                &RectTransform::Of(RowsRoot(card, theme, 3 * (ROW_HEIGHT + theme.spacing.small)));
            view->leaderboardElementViewTemplate = RowTemplate(theme);
            view->leaderboardScreenView = FullLeaderboardTemplate(theme);
            view->showFullLeaderboardButton =
                &UiBuild::Button("ShowFullLeaderboardButton", card, "Full ranking", theme, false);
            view->playNewParticipationFreeButton =
                &UiBuild::Button("PlayNewParticipationFreeButton", card, "Play a real tournament free", theme);
            view->closeScreenButton = &UiBuild::Button("CloseScreenButton", card, "Continue", theme, false);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

ViewTemplate WinTemplate(const Theme& theme) {
  return {"ParticipationWinScreenView", [theme](GameObject& parent) {
            auto d = UiBuild::MakeDialog("ParticipationWinScreenView", parent, theme, "You won!",
                                         "Your prize is in your balance.");
            auto* view = d.root.AddComponent<TutorialWinScreenView>();
            // A full-width place, so the stacked card centres the picture.
            auto& place = UiBuild::Sized("AvatarPlace", d.card, theme.sizes.cardWidth - 2 * theme.spacing.large, 200);
            auto& avatar = UiBuild::Sized("Avatar", place, 200, 200);
            auto* avatarView = avatar.AddComponent<AvatarView>();
            avatarView->avatarImage = &Picture(avatar, Engine::Sprites::Circle(200), theme.colors.secondary);
            view->avatarView = avatarView;
            view->placeText = &UiBuild::Label("PlaceText", d.card, "", TextStyle::Heading, theme);
            view->rewardText = &UiBuild::Label("RewardText", d.card, "", TextStyle::Heading, theme);
            view->closeButton = &UiBuild::Button("CloseWinButton", d.card, "Continue", theme);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

}  // namespace

void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.welcomeScreenView = WelcomeTemplate(theme);
  views.tutorialCreateProfileScreenView = CreateProfileTemplate(theme);
  views.tutorialParticipationResultScreenView = ResultTemplate(theme);
  views.tutorialParticipationWinScreenView = WinTemplate(theme);
}

}  // namespace Vornek::Quintar::UI::OnboardingTemplates
