/*
 * Builds the app's common UI parts as objects with their components, styled from the theme.
 * FullScreen and Sized create the bare rectangles, and the larger parts are put together from
 * these two and Label. ContentWidth lets a child left without a width fill its parent. A card's
 * children are added first and FitCard is called afterwards, because it takes the height from what
 * the card then holds.
 */
#include "app/ui/theme/UiBuild.h"

#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/startup/LoadingImageRotation.h"

namespace Vornek::Quintar::UI::UiBuild {
namespace {

float FontSize(TextStyle style, const Theme& theme) {
  switch (style) {
    case TextStyle::Title: return theme.fontSizes.title;
    case TextStyle::Heading: return theme.fontSizes.heading;
    case TextStyle::Body: return theme.fontSizes.body;
    case TextStyle::Button: return theme.fontSizes.button;
    case TextStyle::Caption: return theme.fontSizes.caption;
  }
  // Reached when the value matches none of the enumerators, and falls back to body size.
  return theme.fontSizes.body;
}

// Inside a card the content is as wide as the card less its padding.
float ContentWidth(Engine::GameObject& parent, float width) {
  // An explicit width wins. Otherwise a default card gives 880 - 64 - 64 = 752, a parent without a
  // vertical layout gives its full width, and one without a rectangle gives 0.
  if (width > 0) return width;
  auto* rt = parent.GetComponent<Engine::UI::RectTransform>();
  auto* group = parent.GetComponent<Engine::UI::VerticalLayoutGroup>();
  if (!rt || !group) return rt ? rt->Size().x : 0;
  return rt->Size().x - group->GetPadding().left - group->GetPadding().right;
}

}  // namespace

// The anchors span the whole parent and the size delta is zero, so the object follows the parent
// when that is resized.
Engine::GameObject& FullScreen(std::string name, Engine::GameObject* parent) {
  auto* object = Engine::GameObject::Create(std::move(name), parent).Get();
  auto& rect = Engine::UI::RectTransform::Of(*object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return *object;
}

// Both anchors meet at the parent's centre, so the size delta is the size itself and doesn't
// depend on the parent.
Engine::GameObject& Sized(std::string name, Engine::GameObject& parent, float width, float height) {
  auto* object = Engine::GameObject::Create(std::move(name), &parent).Get();
  auto& rect = Engine::UI::RectTransform::Of(*object);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({width, height});
  return *object;
}

Engine::GameObject& ColorPanel(std::string name, Engine::GameObject& parent, Engine::Color color) {
  auto& object = FullScreen(std::move(name), &parent);
  object.AddComponent<Engine::UI::Image>()->SetColor(color);
  return object;
}

Engine::GameObject& Backdrop(std::string name, Engine::GameObject& parent, const Theme& theme) {
  return ColorPanel(std::move(name), parent, theme.colors.scrim);
}

// The button height is a starting value; the card keeps it until FitCard replaces it. The padding
// set here is what ContentWidth takes off for the children.
Engine::GameObject& Card(std::string name, Engine::GameObject& parent, const Theme& theme) {
  auto& card = Sized(std::move(name), parent, theme.sizes.cardWidth, theme.sizes.buttonHeight);
  auto* image = card.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.card));
  image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(theme.colors.surface);
  auto* group = card.AddComponent<Engine::UI::VerticalLayoutGroup>();
  const float pad = theme.spacing.large;
  group->SetPadding({pad, pad, pad, pad});
  group->SetSpacing(theme.spacing.medium);
  return card;
}

// Call it once the children are in place, and again after adding or resizing any, since it
// measures them at the time of the call. An object without a vertical layout or a rectangle is
// left as it is.
void FitCard(Engine::GameObject& card) {
  auto* group = card.GetComponent<Engine::UI::VerticalLayoutGroup>();
  auto* rt = card.GetComponent<Engine::UI::RectTransform>();
  if (!group || !rt) return;
  // The width stays and the height becomes what the stack asks for.
  rt->SetSize({rt->Size().x, group->PreferredSize().y});
  // Placed now, so the first picture already shows the stack.
  group->Arrange();
}

Engine::UI::Text& Label(std::string name, Engine::GameObject& parent, std::string text, TextStyle style,
                        const Theme& theme, float width, float height) {
  const float size = FontSize(style, theme);
  // Without a height the label is one and a half times its font size: a heading of 52 gets 78.
  auto& object = Sized(std::move(name), parent, ContentWidth(parent, width), height > 0 ? height : size * 1.5f);
  auto* label = object.AddComponent<Engine::UI::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
  // Captions use the muted colour; callers that need another one set it on the returned label.
  label->SetColor(style == TextStyle::Caption ? theme.colors.textMuted : theme.colors.text);
  if (style == TextStyle::Title || style == TextStyle::Heading || style == TextStyle::Button)
    label->SetFontStyle(Engine::UI::Text::FontStyle::Bold);
  // Never cut: a text that does not fit shrinks (to half its size at most).
  label->SetBestFit(true);
  label->SetBestFitSizes(size / 2, size);
  label->SetRaycastTarget(false);
  return *label;
}

// The rounded image and the caption share the primary or secondary colour pair, so the text keeps
// its contrast with the fill.
Engine::UI::Button& Button(std::string name, Engine::GameObject& parent, std::string label, const Theme& theme,
                           bool primary, float width) {
  auto& object = Sized(std::move(name), parent, ContentWidth(parent, width), theme.sizes.buttonHeight);
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.button));
  image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(primary ? theme.colors.primary : theme.colors.secondary);
  auto* button = object.AddComponent<Engine::UI::Button>();
  // The button has no layout group, so ContentWidth returns its full width: 752 less two margins
  // of 32 leaves 688 for the text.
  auto& text = Label("Label", object, std::move(label), TextStyle::Button, theme,
                     ContentWidth(object, 0) - 2 * theme.spacing.medium, theme.sizes.buttonHeight);
  text.SetColor(primary ? theme.colors.onPrimary : theme.colors.onSecondary);
  return *button;
}

// Adds the image to an existing object instead of creating one; with raycast off, the picture
// takes no pointer hits.
Engine::UI::Image& Picture(Engine::GameObject& object, std::string sprite, Engine::Color color, bool raycast) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return *image;
}

// Stretches across the parent's width and hangs from its top edge; y is the distance down from
// that edge, hence the minus sign.
Engine::GameObject& TopBand(std::string name, Engine::GameObject& parent, float height, float y) {
  auto& band = FullScreen(std::move(name), &parent);
  auto& rect = Engine::UI::RectTransform::Of(band);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, -y});
  return band;
}

// The field shows one of two labels, the hint or the typed text. Both have the same width and
// centred position, so the text appears where the hint was.
Engine::UI::InputField& InputField(std::string name, Engine::GameObject& parent, std::string placeholder,
                                   const Theme& theme, Engine::UI::InputField::ContentType type, float width) {
  auto& object = Sized(std::move(name), parent, ContentWidth(parent, width), theme.sizes.buttonHeight);
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::RoundedRect(theme.radii.button));
  image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(theme.colors.secondary);
  auto* field = object.AddComponent<Engine::UI::InputField>();
  field->SetContentType(type);
  const float textWidth = ContentWidth(object, 0) - 2 * theme.spacing.medium;
  auto& hint = Label("Placeholder", object, std::move(placeholder), TextStyle::Body, theme, textWidth);
  hint.SetColor(theme.colors.textMuted);
  auto& text = Label("Text", object, "", TextStyle::Body, theme, textWidth);
  field->SetTextComponent(&text);
  field->SetPlaceholder(&hint);
  return *field;
}

// Sets the position outright, measured from the anchors: a second call replaces the first and
// doesn't add to it.
void MoveBy(Engine::GameObject& object, float x, float y) {
  Engine::UI::RectTransform::Of(object).SetAnchoredPosition({x, y});
}

Engine::GameObject& Spinner(Engine::GameObject& parent, Engine::Color color, float y) {
  constexpr int kSize = 160;
  auto& spinner = Sized("Spinner", parent, kSize, kSize);
  MoveBy(spinner, 0, y);
  auto* image = spinner.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::Ring(kSize, 18));
  image->SetImageType(Engine::UI::Image::Type::Filled);
  image->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
  // A closed ring would look the same at every angle; leaving out a quarter makes the rotation
  // visible.
  image->SetFillAmount(0.75f);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  spinner.AddComponent<Framework::LoadingImageRotation>()->rotationSpeed = -360;
  return spinner;
}

// Leaves the card at its starting height so that callers can add more children before FitCard.
Engine::GameObject& TextCard(Engine::GameObject& parent, const Theme& theme, std::string title, std::string message) {
  auto& card = Card("Card", parent, theme);
  Label("Title", card, std::move(title), TextStyle::Heading, theme);
  // A width of 0 means the card's inner width; four times the body size gives the message 160
  // units of height by default.
  Label("Message", card, std::move(message), TextStyle::Body, theme, 0, theme.fontSizes.body * 4);
  return card;
}

// The card is a child of the backdrop, so hiding or destroying the root takes the whole dialog
// with it. FitCard is left to the caller here too.
Dialog MakeDialog(std::string name, Engine::GameObject& parent, const Theme& theme, std::string title,
                  std::string message) {
  auto& root = Backdrop(std::move(name), parent, theme);
  return {root, TextCard(root, theme, std::move(title), std::move(message))};
}

}  // namespace Vornek::Quintar::UI::UiBuild
