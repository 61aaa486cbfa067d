/*
 * Builds the game host's screens in code. The pause and game-over screens are templates: a name
 * and a builder that runs later, once for each parent it is given. The HUD, start screen, pop-up
 * container and resume countdown are built at once under the caller's canvas. Both kinds work
 * alike: create the objects, add the view component, then store pointers to the texts and buttons
 * in the view's fields, through which the view reaches its controls.
 */
#include "app/ui/games/GameScreenTemplates.h"

#include "app/games/host/ui/GameOverScreenView.h"
#include "app/games/host/ui/GamePauseScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/popups/BasePopupView.h"
#include "framework/ui/popups/FlyToAndFadePopupAnimation.h"

namespace Vornek::Quintar::UI::GameScreenTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using UiBuild::TextStyle;

// The card's width less the large spacing on both sides: a card of 800 with a spacing of 32 leaves
// 736.
float ContentWidth(const Theme& theme) { return theme.sizes.cardWidth - 2 * theme.spacing.large; }

// A fixed-height slot in a card whose two texts take turns (only one is ever shown).
GameObject& Slot(std::string name, GameObject& card, const Theme& theme, float height) {
  // The slot, not its texts, takes part in the card's layout, so the card keeps its height
  // whichever text is shown.
  return UiBuild::Sized(std::move(name), card, ContentWidth(theme), height);
}

// A button whose label is one of several state texts, shown one at a time.
Engine::UI::Button& StateButton(std::string name, GameObject& parent, const Theme& theme, bool primary) {
  // The button's own label stays empty because the texts are added as separate children by
  // StateLabel; a label here would show through them.
  return UiBuild::Button(std::move(name), parent, "", theme, primary);
}

GameObject& StateLabel(std::string name, Engine::UI::Button& button, std::string text, const Theme& theme,
                       bool primary) {
  // Narrower than the card's content by the medium spacing on each side, so a long text keeps
  // clear of the button's edges: 736 with a spacing of 16 gives 704.
  auto& label = UiBuild::Label(std::move(name), button.gameObject(), std::move(text), TextStyle::Button, theme,
                               ContentWidth(theme) - 2 * theme.spacing.medium, theme.sizes.buttonHeight);
  // `primary` must match the value given to StateButton, or the text gets the colour meant for the
  // other kind of button.
  label.SetColor(primary ? theme.colors.onPrimary : theme.colors.onSecondary);
  // Returns the object rather than the text, since the views switch between states by whole
  // objects.
  return label.gameObject();
}

// The host's dialogs: a scrim, and a card with a title and the score under its caption.
struct ScoreDialog {
  // References to objects that live in the hierarchy under the parent; the struct owns nothing and
  // is only used while a builder runs.
  GameObject& root;
  GameObject& card;
  Engine::UI::Text& score;
};

// Leaves the card unfitted: the caller adds its own controls first and then calls FitCard, so that
// the card's size takes them in.
ScoreDialog MakeScoreDialog(std::string name, GameObject& parent, const Theme& theme, std::string title,
                            std::string caption) {
  auto& root = UiBuild::Backdrop(std::move(name), parent, theme);
  auto& card = UiBuild::Card("Card", root, theme);
  UiBuild::Label("Title", card, std::move(title), TextStyle::Heading, theme);
  UiBuild::Label("ScoreCaption", card, std::move(caption), TextStyle::Caption, theme);
  auto& score = UiBuild::Label("Score", card, "0", TextStyle::Title, theme);
  score.SetColor(theme.colors.primary);
  return {root, card, score};
}

}  // namespace

// Replaces just these two fields of `views`; the others keep their values.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.gamePauseScreenView = PauseScreen(theme);
  views.gameOverScreenView = GameOverScreen(theme);
}

Framework::ViewTemplate PauseScreen(const Theme& theme) {
  // The theme is captured by value because the builder runs after this function has returned, when
  // the caller's theme may be gone.
  return {"GamePauseScreenView", [theme](GameObject& parent) {
            // The bindings name references, so `&score` below is the address of the text component
            // itself and not of a local copy.
            auto [root, card, score] = MakeScoreDialog("GamePauseScreenView", parent, theme, "Paused", "Score");
            auto* view = root.AddComponent<Games::UI::GamePauseScreenView>();
            view->scoreText = &score;
            // One and a half times the body size leaves room for a single line: a size of 32 gives
            // a slot of 48. Both cost texts sit in it, one over the other.
            auto& cost = Slot("PauseCost", card, theme, theme.fontSizes.body * 1.5f);
            view->freePausesText = &UiBuild::Label("FreePauses", cost, "", TextStyle::Body, theme);
            auto& penalty = UiBuild::Label("NextPauseCost", cost, "", TextStyle::Body, theme);
            penalty.SetColor(theme.colors.accent);
            view->scorePenaltyText = &penalty;
            // The two sound labels lie on one button, so a tap goes to the same control in either
            // state; the haptics switch below is built the same way.
            auto& sound = StateButton("SoundSwitch", card, theme, false);
            view->switchSoundState = &sound;
            view->soundEnabledState = &StateLabel("SoundOn", sound, "Sound: on", theme, false);
            view->soundDisabledState = &StateLabel("SoundOff", sound, "Sound: off", theme, false);
            auto& haptics = StateButton("HapticsSwitch", card, theme, false);
            view->switchHapticsState = &haptics;
            view->hapticsEnabledState = &StateLabel("HapticsOn", haptics, "Vibration: on", theme, false);
            view->hapticsDisabledState = &StateLabel("HapticsOff", haptics, "Vibration: off", theme, false);
            view->continueButton = &UiBuild::Button("ContinueButton", card, "Continue", theme);
            view->exitButton = &UiBuild::Button("ExitButton", card, "Leave the game", theme, false);
            // Must come after the last control has been added to the card.
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

Framework::ViewTemplate GameOverScreen(const Theme& theme) {
  return {"GameOverScreenView", [theme](GameObject& parent) {
            auto [root, card, score] =
                MakeScoreDialog("GameOverScreenView", parent, theme, "Game over", "Your score");
            auto* view = root.AddComponent<Games::UI::GameOverScreenView>();
            view->scoreText = &score;
            // One button serves both ways of submitting. The view gets the two labels as
            // containers, and the button is wired as the exit from the game.
            auto& exit = StateButton("SubmitButton", card, theme, true);
            view->exitGameButton = &exit;
            view->paidSubmitContainer = &StateLabel("PaidSubmit", exit, "Submit score", theme, true);
            view->adsSubmitContainer = &StateLabel("AdsSubmit", exit, "Watch an ad to submit", theme, true);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

GameObject& GameCanvas(std::string name) {
  // A null parent makes this a root object, so the canvas is not nested in another one.
  auto& canvas = UiBuild::FullScreen(std::move(name), nullptr);
  // A negative order puts it under canvases that keep the order 0.
  canvas.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(-1);
  canvas.AddComponent<Engine::UI::CanvasScaler>();
  return canvas;
}

// `seconds` is the length of each pop-up's animation. The font size, colour and time are copied
// into the template, since it builds pop-ups long after this call.
Framework::UI::PopupScreenView& BuildTextPopups(GameObject& canvas, std::string name, float fontSize,
                                                Engine::Color colour, float seconds) {
  auto& object = UiBuild::FullScreen(std::move(name), &canvas);
  auto* screen = object.AddComponent<Framework::UI::PopupScreenView>();
  screen->popupViewsRoot = &Engine::UI::RectTransform::Of(object);
  screen->popupViewTemplate = {"PopupView", [=](GameObject& parent) {
                                 auto& root = *GameObject::Create("Popup", &parent).Get();
                                 auto& rect = Engine::UI::RectTransform::Of(root);
                                 // Both anchors are the parent's bottom-left corner, so a pop-up's
                                 // position is measured from there and its size does not follow
                                 // the parent's.
                                 rect.SetAnchors({0, 0}, {0, 0});
                                 // The height grows with the font: a size of 60 gives a box of
                                 // 180, which leaves space for more than one line.
                                 rect.SetSizeDelta({900, fontSize * 3});
                                 auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
                                 // Floating texts lie over the game, and without this they would
                                 // catch taps and swipes meant for it.
                                 group->SetBlocksRaycasts(false);
                                 auto* animation = root.AddComponent<Framework::UI::FlyToAndFadePopupAnimation>();
                                 // The animation moves and fades the pop-up's root, so the message
                                 // inside follows without being animated itself.
                                 animation->animationTargetTransform = &rect;
                                 animation->animationTargetCanvasGroup = group;
                                 animation->animationTimeSeconds = seconds;
                                 animation->animationFlyDistance = 120;
                                 auto* view = root.AddComponent<Framework::UI::BasePopupView>();
                                 view->popupAnimation = animation;
                                 auto& text = UiBuild::FullScreen("Message", &root);
                                 auto* label = text.AddComponent<Engine::UI::Text>();
                                 label->SetFontSize(fontSize);
                                 label->SetFontStyle(Engine::UI::Text::FontStyle::Bold);
                                 label->SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
                                 label->SetColor(colour);
                                 label->SetRaycastTarget(false);
                                 view->messageText = label;
                                 // Handed back inactive, with its fields already wired, so nothing
                                 // shows until the pop-up is activated.
                                 root.SetActive(false);
                                 return GameObjectHandle(&root);
                               }};
  return *screen;
}

Games::UI::GameInfoScreenView& BuildHud(GameObject& canvas, const Theme& theme) {
  auto& root = UiBuild::FullScreen("GameInfoScreenView", &canvas);
  auto* view = root.AddComponent<Games::UI::GameInfoScreenView>();
  // The button's height plus the medium spacing above and below it: 96 and 16 give 128.
  const float barHeight = theme.sizes.buttonHeight + 2 * theme.spacing.medium;
  auto& bar = *GameObject::Create("TopBar", &root).Get();
  auto& rect = Engine::UI::RectTransform::Of(bar);
  // Stretched along the top edge with the pivot on that edge, so the bar hangs down from it. The
  // zero width in the size delta means exactly as wide as the parent.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, barHeight});
  bar.AddComponent<Engine::UI::Image>()->SetColor(theme.colors.surface);
  auto& pause = UiBuild::Button("PauseButton", bar, "II", theme, true, theme.sizes.buttonHeight);
  auto& pauseRect = Engine::UI::RectTransform::Of(pause.gameObject());
  pauseRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  // The position is that of the button's centre, hence the half height, which is also half its
  // width: 16 + 48 = 64 leaves a gap of 16 on the left.
  pauseRect.SetAnchoredPosition({theme.spacing.medium + theme.sizes.buttonHeight / 2, 0});
  view->pauseButton = &pause;
  auto& score = UiBuild::Label("Score", bar, "0", TextStyle::Title, theme, theme.sizes.cardWidth / 2, barHeight);
  score.SetColor(theme.colors.primary);
  view->scoreText = &score;
  auto& time = UiBuild::Label("TimeLeft", bar, "", TextStyle::Heading, theme, theme.sizes.cardWidth / 3, barHeight);
  auto& timeRect = Engine::UI::RectTransform::Of(time.gameObject());
  timeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  // A sixth of the card's width is half of this label's width. With a card of 900 the label is 300
  // wide and its centre lies 16 + 150 = 166 from the right edge, which leaves a gap of 16.
  timeRect.SetAnchoredPosition({-theme.spacing.medium - theme.sizes.cardWidth / 6, 0});
  view->gameOverTimerText = &time;
  return *view;
}

Games::GameStartScreenView& BuildStartScreen(GameObject& canvas, const Theme& theme, std::string message) {
  auto& root = UiBuild::Backdrop("GameStartScreenView", canvas, theme);
  auto* view = root.AddComponent<Games::GameStartScreenView>();
  auto& card = UiBuild::Card("Content", root, theme);
  UiBuild::Label("Title", card, "Ready?", TextStyle::Heading, theme);
  UiBuild::Label("Message", card, std::move(message), TextStyle::Body, theme);
  view->startButton = &UiBuild::Button("StartButton", card, "Start", theme);
  UiBuild::FitCard(card);
  // The content is the card alone; the scrim is the view's own object.
  view->content = &card;
  return *view;
}

Games::GamePauseTimerScreenView& BuildPauseTimerScreen(GameObject& canvas, const Theme& theme) {
  auto& root = UiBuild::Backdrop("GamePauseTimerScreenView", canvas, theme);
  auto* view = root.AddComponent<Games::GamePauseTimerScreenView>();
  constexpr int kRing = 360;
  auto& ring = UiBuild::Sized("Spinner", root, kRing, kRing);
  auto* image = ring.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::Ring(kRing, 24));
  image->SetImageType(Engine::UI::Image::Type::Filled);
  image->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
  // Three quarters of the circle, an arc of 270 degrees. The gap is what makes the turning
  // visible.
  image->SetFillAmount(0.75f);
  image->SetColor(theme.colors.onPrimary);
  image->SetRaycastTarget(false);
  view->loadingImage = &ring;
  // As large as the ring and on the same parent, so the digits sit in its middle.
  auto& seconds = UiBuild::Label("Seconds", root, "3", TextStyle::Title, theme, kRing, kRing);
  seconds.SetFontSize(theme.fontSizes.title * 2);
  // The best-fit range is raised along with the font size: a title size of 64 allows 64 to 128.
  seconds.SetBestFitSizes(theme.fontSizes.title, theme.fontSizes.title * 2);
  seconds.SetColor(theme.colors.onPrimary);
  view->timerSeconds = &seconds;
  return *view;
}

}  // namespace Vornek::Quintar::UI::GameScreenTemplates
