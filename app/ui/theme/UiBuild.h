// Small helpers for the code that plays the editor's part: building UI objects, plain or in
// the theme's look (app/ui/theme/Theme.h). Every ui area's templates build their screens'
// hierarchies with them:
//
//   auto& root = UiBuild::Backdrop("MyScreenView", parent, theme);   // dims what is behind
//   auto& card = UiBuild::Card("Card", root, theme);                  // a rounded panel
//   UiBuild::Label("Title", card, "Title text", UiBuild::TextStyle::Heading, theme);
//   view->okButton = &UiBuild::Button("OkButton", card, "OK", theme);
//   UiBuild::FitCard(card);                                           // height from its content
#pragma once

#include <string>
#include <utility>

#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::UiBuild {

// The main menu's top bar: its tab pages, and the overlays that point into them from areas
// the menu builds on (the entry-options tutorial), start below it.
inline constexpr float MENU_BAR_HEIGHT = 220;

// A new UI object under `parent` whose rectangle fills the parent's.
Engine::GameObject& FullScreen(std::string name, Engine::GameObject* parent);
// A new UI object under `parent` with a fixed size, centred.
Engine::GameObject& Sized(std::string name, Engine::GameObject& parent, float width, float height);

enum class TextStyle { Title, Heading, Body, Button, Caption };

// A full-screen object with a plain image of `color`.
Engine::GameObject& ColorPanel(std::string name, Engine::GameObject& parent, Engine::Color color);
// A full-screen scrim: the dialog screens' root, dimming what is behind and taking its taps.
Engine::GameObject& Backdrop(std::string name, Engine::GameObject& parent, const Theme& theme);
// A rounded surface panel, centred, the theme's card width, whose children stack from the top
// (a vertical layout group padded by the large spacing). FitCard sets its height to them.
Engine::GameObject& Card(std::string name, Engine::GameObject& parent, const Theme& theme);
void FitCard(Engine::GameObject& card);
// A text in the style's size and colour; full width of a card's content unless a width is given.
Engine::UI::Text& Label(std::string name, Engine::GameObject& parent, std::string text, TextStyle style,
                        const Theme& theme, float width = 0, float height = 0);
// A rounded button with a centred label: primary (filled) or secondary.
Engine::UI::Button& Button(std::string name, Engine::GameObject& parent, std::string label, const Theme& theme,
                           bool primary = true, float width = 0);
// A plain image on `object` (no sprite: a flat rectangle); `raycast` makes it take taps.
Engine::UI::Image& Picture(Engine::GameObject& object, std::string sprite, Engine::Color color, bool raycast = false);
// A new object across the parent's top edge, `y` below it, `height` high (pivot on its top edge).
Engine::GameObject& TopBand(std::string name, Engine::GameObject& parent, float height, float y = 0);
// A rounded text box with a placeholder shown while it is empty.
Engine::UI::InputField& InputField(
    std::string name, Engine::GameObject& parent, std::string placeholder, const Theme& theme,
    Engine::UI::InputField::ContentType type = Engine::UI::InputField::ContentType::Standard, float width = 0);
// Moves `object` by (x, y) from where its anchors put it.
void MoveBy(Engine::GameObject& object, float x, float y);
// A turning three-quarter ring of `color`, `y` above the parent's centre.
Engine::GameObject& Spinner(Engine::GameObject& parent, Engine::Color color, float y);

// The dialog screens: a scrim, and a card with a title, a message and its buttons.
struct Dialog {
  Engine::GameObject& root;
  Engine::GameObject& card;
};
Engine::GameObject& TextCard(Engine::GameObject& parent, const Theme& theme, std::string title, std::string message);
Dialog MakeDialog(std::string name, Engine::GameObject& parent, const Theme& theme, std::string title,
                  std::string message);

// A dialog template whose one button is the view's `button` field.
template <class TView>
Framework::ViewTemplate OneButtonDialog(std::string name, const Theme& theme, std::string title, std::string message,
                                        std::string buttonName, std::string label,
                                        Engine::ComponentHandle<Engine::UI::Button> TView::*button) {
  return {name, [=](Engine::GameObject& parent) {
            auto d = MakeDialog(name, parent, theme, title, message);
            auto* view = d.root.AddComponent<TView>();
            view->*button = &Button(buttonName, d.card, label, theme);
            FitCard(d.card);
            return Engine::GameObjectHandle(&d.root);
          }};
}

}  // namespace Vornek::Quintar::UI::UiBuild
