/*
 * Builds the account screens in code and hands them out as templates: a name plus a function that
 * makes a fresh object tree under a given parent. Small helpers make rows, fields, switches,
 * button pairs and hidden messages; a form's fill function calls them from top to bottom and
 * stores the results in the view's handle fields. FormTemplate wraps that fill with the scrim, the
 * card and the view component. AddTo registers the top-level screens, while sub-screens travel as
 * templates inside the views that carry them. Only the starting state of hidden and locked parts
 * is set here.
 */
#include "app/ui/account/AccountTemplates.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "app/ui/account/AccountScreenView.h"
#include "app/ui/account/ChangePasswordScreenView.h"
#include "app/ui/account/DeleteAccountScreenView.h"
#include "app/ui/account/EnterPasswordScreenView.h"
#include "app/ui/account/ForgotPasswordScreenView.h"
#include "app/ui/account/ProfileEditScreenView.h"
#include "app/ui/account/ProfileSettingsScreenView.h"
#include "app/ui/account/ResetPasswordScreenView.h"
#include "app/ui/account/SelectAvatarButtonView.h"
#include "app/ui/account/SignInScreenView.h"
#include "app/ui/account/SignUpScreenView.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/LayoutGroup.h"

namespace Vornek::Quintar::UI::AccountTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::InputField;
using Engine::UI::RectTransform;
using Framework::ViewTemplate;
using UiBuild::TextStyle;
using ButtonHandle = Engine::ComponentHandle<Engine::UI::Button>;

constexpr float FIELD_HEIGHT = 120;
constexpr float SWITCH_WIDTH = 200;
constexpr float AVATAR_SIZE = 200;
constexpr float AVATAR_CHOICE_SIZE = 150;

float Width(GameObject& object) { return RectTransform::Of(object).Size().x; }

// A row across a card's content, `height` high.
GameObject& Row(std::string name, GameObject& card, float height) {
  // The card's own padding is taken off so that a row fills just the content area: a card 900 wide
  // with paddings of 40 gives rows of 820. A parent without a vertical layout group counts as
  // having no padding.
  auto* group = card.GetComponent<Engine::UI::VerticalLayoutGroup>();
  float width = Width(card) - (group ? group->GetPadding().left + group->GetPadding().right : 0);
  return UiBuild::Sized(std::move(name), card, width, height);
}

// Gives `object` a tinted rounded background. Sliced drawing keeps the corners at `radius` when
// the box is stretched. `raycast` decides whether the image catches taps, so pass false for a
// layer that lies over something tappable.
Engine::UI::Image& Rounded(GameObject& object, int radius, Engine::Color color, bool raycast) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetSprite(Engine::Sprites::RoundedRect(radius));
  image->SetImageType(Engine::UI::Image::Type::Sliced);
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return *image;
}

// A text box: its shown text and a placeholder while it is empty.
InputField& Field(std::string name, GameObject& parent, const Theme& theme, float width, std::string placeholder,
                  InputField::ContentType type) {
  auto& box = UiBuild::Sized(std::move(name), parent, width, FIELD_HEIGHT);
  Rounded(box, theme.radii.button, theme.colors.secondary, true);
  auto* field = box.AddComponent<InputField>();
  // Both labels leave one medium spacing free at each side: a field 800 wide with a spacing of 24
  // gives them 752.
  const float inner = width - 2 * theme.spacing.medium;
  // The hint and the typed text get the same size, style and alignment, so the first typed
  // character appears where the hint stood.
  auto& hint = UiBuild::Label("Placeholder", box, std::move(placeholder), TextStyle::Body, theme, inner, FIELD_HEIGHT);
  hint.SetAlignment(Engine::UI::Text::Alignment::MiddleLeft);
  hint.SetColor(theme.colors.textMuted);
  auto& text = UiBuild::Label("Text", box, "", TextStyle::Body, theme, inner, FIELD_HEIGHT);
  text.SetAlignment(Engine::UI::Text::Alignment::MiddleLeft);
  // The input field draws nothing by itself here: it has to be told which of the two labels is the
  // hint and which shows the input.
  field->SetPlaceholder(&hint);
  field->SetTextComponent(&text);
  field->SetContentType(type);
  return *field;
}

// A field as wide as the card's content, in a row of its own. The row takes the field's name plus
// "Row", so `name` may be moved only after the row is made.
InputField& CardField(std::string name, GameObject& card, const Theme& theme, std::string placeholder,
                      InputField::ContentType type = InputField::ContentType::Standard) {
  auto& row = Row(name + "Row", card, FIELD_HEIGHT);
  return Field(std::move(name), row, theme, Width(row), std::move(placeholder), type);
}

// An on/off pill: "On" while on, "Off" while off (off as built).
Switch& MakeSwitch(std::string name, GameObject& parent, const Theme& theme, float x) {
  // The pill is a little narrower than SWITCH_WIDTH, which leaves a gap to whatever fills the rest
  // of the row.
  auto& object = UiBuild::Sized(std::move(name), parent, SWITCH_WIDTH - theme.spacing.small, FIELD_HEIGHT - 20);
  // Anchored to the middle of the parent's right edge, so `x` counts from that edge and is
  // negative to move the pill inwards.
  RectTransform::Of(object).SetAnchors({1, 0.5f}, {1, 0.5f});
  UiBuild::MoveBy(object, x, 0);
  Rounded(object, theme.radii.button, theme.colors.secondary, true);
  auto* s = object.AddComponent<Switch>();
  // The "On" layer covers the whole pill with the primary colour. Its image takes no taps, which
  // leaves them to the pill's own background on the object that carries the Switch.
  auto& on = UiBuild::FullScreen("On", &object);
  Rounded(on, theme.radii.button, theme.colors.primary, false);
  UiBuild::Label("Label", on, "On", TextStyle::Caption, theme, SWITCH_WIDTH, FIELD_HEIGHT - 20)
      .SetColor(theme.colors.onPrimary);
  auto& off = UiBuild::FullScreen("Off", &object);
  UiBuild::Label("Label", off, "Off", TextStyle::Caption, theme, SWITCH_WIDTH, FIELD_HEIGHT - 20);
  // The starting visibility must agree with the switch being off as built; otherwise both words
  // would show on top of each other until the first change.
  on.SetActive(false);
  s->activeStateObjects = {on.Handle()};
  s->disabledStateObjects = {off.Handle()};
  return *s;
}

// A masked password box with a show/hide switch at its right.
std::pair<InputField*, Switch*> PasswordField(std::string name, std::string switchName, GameObject& card,
                                              const Theme& theme, std::string placeholder) {
  auto& row = Row(name + "Row", card, FIELD_HEIGHT);
  // The field gives up SWITCH_WIDTH of the row to the switch. In a row 800 wide it is 600 wide and
  // moved 300 in from the left edge, while the switch sits 100 in from the right edge, at 700, the
  // middle of the remaining 200.
  auto& field = Field(std::move(name), row, theme, Width(row) - SWITCH_WIDTH, std::move(placeholder),
                      InputField::ContentType::Password);
  RectTransform::Of(field.gameObject()).SetAnchors({0, 0.5f}, {0, 0.5f});
  UiBuild::MoveBy(field.gameObject(), (Width(row) - SWITCH_WIDTH) / 2, 0);
  auto& visible = MakeSwitch(std::move(switchName), row, theme, -SWITCH_WIDTH / 2);
  return {&field, &visible};
}

// A button and its locked twin in one place; the locked one shows first.
std::pair<ButtonHandle, ButtonHandle> Twins(std::string name, GameObject& card, const Theme& theme,
                                            const std::string& label) {
  // Both buttons fill the same row and so overlap exactly; a view has to show one and hide the
  // other, as AccountViewParts::ShowEnabled does. The row keeps its height either way, so the card
  // does not jump when they swap.
  auto& row = Row(name + "Row", card, theme.sizes.buttonHeight);
  auto& enabled = UiBuild::Button(name, row, label, theme, true, Width(row));
  auto& locked = UiBuild::Button(name + "Locked", row, label, theme, false, Width(row));
  // The locked twin only looks like a button: it takes no clicks, so views need no click handler
  // on it.
  locked.SetInteractable(false);
  enabled.gameObject().SetActive(false);
  return {&enabled, &locked};
}

// A single message that stays hidden until the view shows it. Sign-up and sign-in pass an empty
// text, so there the wording has to be set before showing; forgot password passes its finished
// sentence.
Engine::UI::Text& ErrorText(std::string name, GameObject& card, const Theme& theme, std::string text) {
  auto& label = UiBuild::Label(std::move(name), card, std::move(text), TextStyle::Caption, theme);
  label.SetColor(theme.colors.accent);
  label.gameObject().SetActive(false);
  return label;
}

// One hidden message per key, stacked in one place.
template <class Key>
void Errors(GameObject& card, const Theme& theme, std::map<Key, GameObjectHandle>& errors,
            std::initializer_list<std::pair<Key, const char*>> messages) {
  // All messages lie over each other in one row of 2.5 caption heights, for example 80 for a font
  // size of 32, which leaves room for a second line. The row holds its space even while no message
  // is visible.
  auto& row = Row("Errors", card, theme.fontSizes.caption * 2.5f);
  for (const auto& [key, text] : messages) {
    // Objects are named after the key's number, such as "Error0" for a key of value 0, so
    // reordering the enum renames them.
    auto& label = UiBuild::Label(std::string("Error") + std::to_string(static_cast<int>(key)), row, text,
                                 TextStyle::Caption, theme, Width(row), theme.fontSizes.caption * 2.5f);
    label.SetColor(theme.colors.accent);
    label.gameObject().SetActive(false);
    // The view finds a message through this map. A key listed twice would keep only the later
    // label, and a key left out has nothing to show.
    errors[key] = label.gameObject().Handle();
  }
}

// The messages of the password rule, shared by the forms that set a new password. Only the text
// for ChangeError differs between them, because a refused code and a refused old password need
// different words.
void PasswordErrors(GameObject& card, const Theme& theme, std::map<EnterPasswordError, GameObjectHandle>& errors,
                    const char* changeError) {
  using E = EnterPasswordError;
  // None has an entry with an empty text, so showing None with AccountViewParts::ShowOnly hides
  // the real messages without a special case. The figure 6 and the symbol list are plain text, so
  // they must be changed by hand together with the rule they describe.
  Errors<E>(card, theme, errors,
            {{E::None, ""},
             {E::ChangeError, changeError},
             {E::MinimumCharsError, "At least 6 characters."},
             {E::OneLowerCaseLetterError, "At least one lower-case letter."},
             {E::OneUpperCaseLetterError, "At least one upper-case letter."},
             {E::OneDigitError, "At least one digit."},
             {E::OneSymbolError, "At least one symbol of !@#$%^&*()-_=+[]{}/|<>?"},
             {E::NonLatinLetters, "Latin letters only."},
             {E::PasswordsMustMatchError, "The passwords do not match."}});
}

// A link label: a tap on a link reaches the view's RichTextHyperlinks.
RichTextHyperlinks& Links(std::string name, GameObject& card, const Theme& theme, std::string text) {
  // The label has to be a raycast target, or taps would pass through it and never reach the
  // hyperlink component on the same object.
  auto& label = UiBuild::Label(std::move(name), card, std::move(text), TextStyle::Caption, theme);
  label.SetRaycastTarget(true);
  return *label.gameObject().AddComponent<RichTextHyperlinks>();
}

// The two objects a form is built around: `root` carries the view component and is what the
// template returns, `card` receives the visible parts. Both belong to the object tree; the struct
// only refers to them.
struct Form {
  GameObject& root;
  GameObject& card;
};
// Makes the parts common to the forms. The title is created before anything else in the card so
// that it heads the column, with the rows of the fill function following below.
Form MakeForm(const std::string& name, GameObject& parent, const Theme& theme, std::string title) {
  auto& root = UiBuild::Backdrop(name, parent, theme);
  auto& card = UiBuild::Card("Card", root, theme);
  UiBuild::Label("Title", card, std::move(title), TextStyle::Heading, theme);
  return {root, card};
}
// A form screen: a scrim and a titled card that `fill` puts the view's parts in.
template <class TView>
ViewTemplate FormTemplate(std::string name, std::string title, const Theme& theme,
                          std::function<void(TView&, GameObject& card, const Theme&)> fill) {
  // The closure copies the name, title, theme and fill function, because it runs long after this
  // call. The theme is often a default argument, a temporary that a captured reference would
  // outlive. `name` is used twice, for the template and for the root object, so it is copied and
  // not moved.
  return {name, [name, title, theme, fill](GameObject& parent) {
            auto form = MakeForm(name, parent, theme, title);
            // The view must exist before `fill` runs, since `fill` writes the handles into its
            // fields.
            auto* view = form.root.AddComponent<TView>();
            fill(*view, form.card, theme);
            // Fitting comes last because the card's content is complete only after `fill` has
            // added its rows.
            UiBuild::FitCard(form.card);
            return GameObjectHandle(&form.root);
          }};
}
// Closes the form's column as a secondary button. The account and profile settings screens pass
// "CloseButton", matching the name of the view field they store it in.
ButtonHandle CloseButton(GameObject& card, const Theme& theme, const char* name = "CloseScreenButton",
                         const char* label = "Close") {
  return &UiBuild::Button(name, card, label, theme, false);
}

// The e-mail entry of sign-up: the code button starts locked through Twins, and the error text
// starts hidden and empty.
ViewTemplate SignUpTemplate(const Theme& theme) {
  return FormTemplate<SignUpScreenView>(
      "SignUpScreenView", "Save your profile", theme, [](SignUpScreenView& view, GameObject& card, const Theme& theme) {
        UiBuild::Label("Message", card, "Add your e-mail to keep your account and withdraw prizes.", TextStyle::Body,
                       theme);
        view.emailInputField =
            &CardField("EmailInputField", card, theme, "E-mail", InputField::ContentType::EmailAddress);
        view.errorMessageText = &ErrorText("ErrorMessageText", card, theme, "");
        std::tie(view.sendEmailButton, view.sendEmailButtonLocked) = Twins("SendEmailButton", card, theme, "Send code");
        // The quoted value in the link tag is the link's id, and the words after it are what the
        // player sees. Rewording or translating the visible part must leave the id alone.
        view.signInTextHyperLinks =
            &Links("SignInTextHyperLinks", card, theme, "Have an account? <link=\"SignIn\">Sign in</link>");
        view.closeScreenButton = CloseButton(card, theme);
      });
}

// Fills a form that sets a password with a mailed code. It works for any view type that has fields
// of these names, so renaming one in either view breaks the build here and not at run time. The
// order of the calls is the order of the rows.
template <class TView>
void CodePasswordForm(TView& view, GameObject& card, const Theme& theme, const char* changeError) {
  view.codeInputField = &CardField("CodeInputField", card, theme, "Code from the e-mail", InputField::ContentType::Pin);
  std::tie(view.newPasswordInputField, view.newPasswordVisibleSwitch) =
      PasswordField("NewPasswordInputField", "NewPasswordVisibleSwitch", card, theme, "New password");
  std::tie(view.confirmPasswordInputField, view.confirmPasswordVisibleSwitch) =
      PasswordField("ConfirmPasswordInputField", "ConfirmPasswordVisibleSwitch", card, theme, "Repeat the password");
  // The messages stand between the last password field and the save button and cover both password
  // boxes, so there is one place to look for an error.
  PasswordErrors(card, theme, view.enterPasswordErrors, changeError);
  std::tie(view.changePasswordButton, view.changePasswordButtonLocked) =
      Twins("ChangePasswordButton", card, theme, "Save password");
  view.changeEmailButton = &UiBuild::Button("ChangeEmailButton", card, "Change e-mail", theme, false);
  view.closeScreenButton = CloseButton(card, theme);
}

// The enter-password and reset-password screens differ only in view type, object name and title.
// TView is given explicitly because it could not be deduced from a lambda.
template <class TView>
ViewTemplate CodePasswordTemplate(std::string name, std::string title, const Theme& theme) {
  return FormTemplate<TView>(std::move(name), std::move(title), theme,
                             [](TView& view, GameObject& card, const Theme& theme) {
                               CodePasswordForm(view, card, theme, "The code is wrong or has expired.");
                             });
}

// Sign-in checks an existing password, so it has one general error text in place of the list of
// password rules.
ViewTemplate SignInTemplate(const Theme& theme) {
  return FormTemplate<SignInScreenView>(
      "SignInScreenView", "Sign in", theme, [](SignInScreenView& view, GameObject& card, const Theme& theme) {
        view.emailInputField =
            &CardField("EmailInputField", card, theme, "E-mail", InputField::ContentType::EmailAddress);
        // The view's field for this switch is called newPasswordVisibleSwitch, although it belongs
        // to the one password box on this screen.
        std::tie(view.passwordInputField, view.newPasswordVisibleSwitch) =
            PasswordField("PasswordInputField", "NewPasswordVisibleSwitch", card, theme, "Password");
        view.errorMessageText = &ErrorText("ErrorMessageText", card, theme, "");
        std::tie(view.signInButton, view.signInButtonLocked) = Twins("SignInButton", card, theme, "Sign in");
        view.forgotPasswordButton = &UiBuild::Button("ForgotPasswordButton", card, "Forgot password?", theme, false);
        // One label carries two links, told apart by their ids "Terms" and "Privacy". The adjacent
        // string literals join into one text, so the space at the end of the first is needed.
        view.termsHyperlinks = &Links("TermsHyperlinks", card, theme,
                                      "By signing in you accept the <link=\"Terms\">Terms</link> and the "
                                      "<link=\"Privacy\">Privacy policy</link>.");
        view.closeScreenButton = CloseButton(card, theme);
      });
}

// Asks for the e-mail to which a reset code goes. The error sentence is complete from the start,
// so showing its label is enough.
ViewTemplate ForgotPasswordTemplate(const Theme& theme) {
  return FormTemplate<ForgotPasswordScreenView>(
      "ForgotPasswordScreenView", "Forgot password", theme,
      [](ForgotPasswordScreenView& view, GameObject& card, const Theme& theme) {
        UiBuild::Label("Message", card, "We will mail you a code to set a new password.", TextStyle::Body, theme);
        view.emailInputField =
            &CardField("EmailInputField", card, theme, "E-mail", InputField::ContentType::EmailAddress);
        view.errorMessageText =
            &ErrorText("ErrorMessageText", card, theme, "The code could not be sent. Please try again.");
        std::tie(view.sendEmailButton, view.sendEmailButtonLocked) = Twins("SendEmailButton", card, theme, "Send code");
        view.closeScreenButton = CloseButton(card, theme);
      });
}

// A text and a switch at its right.
Switch& SwitchRow(std::string name, std::string label, GameObject& card, const Theme& theme) {
  // Splits the row as PasswordField does, with the text in place of the input box, so the switches
  // of all such rows line up in one column at the right.
  auto& row = Row(name + "Row", card, FIELD_HEIGHT);
  auto& text =
      UiBuild::Label("Label", row, std::move(label), TextStyle::Body, theme, Width(row) - SWITCH_WIDTH, FIELD_HEIGHT);
  text.SetAlignment(Engine::UI::Text::Alignment::MiddleLeft);
  RectTransform::Of(text.gameObject()).SetAnchors({0, 0.5f}, {0, 0.5f});
  UiBuild::MoveBy(text.gameObject(), (Width(row) - SWITCH_WIDTH) / 2, 0);
  return MakeSwitch(std::move(name), row, theme, -SWITCH_WIDTH / 2);
}

// Small secondary buttons side by side across a row.
void ButtonRow(GameObject& card, const Theme& theme, std::initializer_list<std::pair<ButtonHandle*, const char*>> items,
               std::initializer_list<const char*> names) {
  // The row is 0.7 of the normal button height, and the buttons are cut to the same height below.
  auto& row = Row("LinksRow", card, theme.sizes.buttonHeight * 0.7f);
  // The gaps between the buttons are taken off first, then the rest is shared equally. With a row
  // of 800, a gap of 16 and four items that is (800 - 48) / 4 = 188. There must be at least one
  // item, since the count is unsigned and is also the divisor.
  const float width = (Width(row) - theme.spacing.small * (items.size() - 1)) / items.size();
  // One size for the whole row, the one its longest label fits at (a bold glyph is about
  // 0.62 em wide): each label shrunk on its own would draw "Help" larger than "Privacy".
  size_t longest = 1;
  // strlen counts bytes, which equals letters only for plain ASCII labels such as these; accented
  // or non-Latin labels would come out longer and shrink the whole row. Starting from 1 keeps the
  // division below valid even if the labels are empty.
  for (const auto& item : items) longest = std::max(longest, std::strlen(item.second));
  // `x` is the offset of a button's centre from the row's centre. With a width of 256 and a gap of
  // 16 in a row of 800, three buttons land at -272, 0 and 272, and the last one ends exactly at
  // the right edge, 400.
  float x = -Width(row) / 2 + width / 2;
  // Names are taken in step with the items and without a check, so both lists must have the same
  // length and order.
  auto name = names.begin();
  // Each item carries a pointer to a handle field of the view, which this loop fills in once the
  // button exists.
  for (const auto& [field, label] : items) {
    auto& button = UiBuild::Button(*name++, row, label, theme, false, width);
    RectTransform::Of(button.gameObject()).SetSizeDelta({width, theme.sizes.buttonHeight * 0.7f});
    // One line, shrunk to fit the narrow button.
    if (auto* text = button.gameObject().GetComponentInChildren<Engine::UI::Text>()) {
      text->SetWrapping(false);
      // The narrow button's label takes all but a small margin of it.
      auto& labelRect = RectTransform::Of(text->gameObject());
      labelRect.SetSizeDelta({width - 2 * theme.spacing.small, labelRect.SizeDelta().y});
      // With a button of 188 and a margin of 16 at each side, the label gets 156; for "Privacy",
      // seven letters, that gives 156 / (0.62 * 7), about 35.9. The same figure applies to "Help"
      // in that row.
      const float fits = labelRect.SizeDelta().x / (0.62f * static_cast<float>(longest));
      // The estimate may only lower the upper limit: a maximum of 40 becomes 35.9, while one of 30
      // stays. The lower limit is left as it was.
      text->SetBestFitSizes(text->BestFitMinSize(), std::min(text->BestFitMaxSize(), fits));
    }
    UiBuild::MoveBy(button.gameObject(), x, 0);
    *field = &button;
    // One width plus one gap leads from this centre to the next.
    x += width + theme.spacing.small;
  }
}

}  // namespace

// Takes the old password where the code forms take a mailed code, and has no button to change the
// e-mail. The three boxes each get their own show/hide switch, so revealing one leaves the others
// masked.
ViewTemplate ChangePasswordTemplate(const Theme& theme) {
  return FormTemplate<ChangePasswordScreenView>(
      "ChangePasswordScreenView", "Change password", theme,
      [](ChangePasswordScreenView& view, GameObject& card, const Theme& theme) {
        std::tie(view.oldPasswordInputField, view.oldPasswordVisibleSwitch) =
            PasswordField("OldPasswordInputField", "OldPasswordVisibleSwitch", card, theme, "Old password");
        std::tie(view.newPasswordInputField, view.newPasswordVisibleSwitch) =
            PasswordField("NewPasswordInputField", "NewPasswordVisibleSwitch", card, theme, "New password");
        std::tie(view.confirmPasswordInputField, view.confirmPasswordVisibleSwitch) = PasswordField(
            "ConfirmPasswordInputField", "ConfirmPasswordVisibleSwitch", card, theme, "Repeat the password");
        PasswordErrors(card, theme, view.enterPasswordErrors, "The password could not be changed.");
        std::tie(view.changePasswordButton, view.changePasswordButtonLocked) =
            Twins("ChangePasswordButton", card, theme, "Change password");
        view.closeScreenButton = CloseButton(card, theme);
      });
}

// The confirming word appears in the message and again as the field's placeholder, so the two
// texts must change together. The delete button starts locked through Twins.
ViewTemplate DeleteAccountTemplate(const Theme& theme) {
  return FormTemplate<DeleteAccountScreenView>(
      "DeleteAccountScreenView", "Delete account", theme,
      [](DeleteAccountScreenView& view, GameObject& card, const Theme& theme) {
        UiBuild::Label("Message", card, "This removes your account for good. Type DELETE to confirm.", TextStyle::Body,
                       theme);
        view.deleteInputField = &CardField("DeleteInputField", card, theme, "DELETE");
        std::tie(view.deleteAccountButton, view.deleteAccountButtonLocked) =
            Twins("DeleteAccountButton", card, theme, "Delete account");
        view.closeScreenButton = CloseButton(card, theme);
      });
}

ViewTemplate AccountTemplate(const Theme& theme) {
  return FormTemplate<AccountScreenView>(
      "AccountScreenView", "Account", theme, [](AccountScreenView& view, GameObject& card, const Theme& theme) {
        // The sub-screens are handed over as templates and not built here: each holds its own copy
        // of the theme and makes its objects only when it is run. They have to be set during the
        // fill, as the view has no other source for them in this code.
        view.changePasswordScreenViewTemplate = ChangePasswordTemplate(theme);
        view.deleteAccountScreenViewTemplate = DeleteAccountTemplate(theme);
        view.idText = &UiBuild::Label("IdText", card, "Profile ID: ", TextStyle::Caption, theme);
        view.copyIdButton = &UiBuild::Button("CopyIdButton", card, "Copy ID", theme, false);
        view.changePasswordButton = &UiBuild::Button("ChangePasswordButton", card, "Change password", theme);
        view.logoutButton = &UiBuild::Button("LogoutButton", card, "Sign out", theme, false);
        view.deleteAccountButton = &UiBuild::Button("DeleteAccountButton", card, "Delete account", theme, false);
        // Three short links share one row, so their common text size follows "Privacy", the
        // longest of them.
        ButtonRow(card, theme,
                  {{&view.privacyPolicyButton, "Privacy"}, {&view.termsButton, "Terms"}, {&view.legalButton, "Legal"}},
                  {"PrivacyPolicyButton", "TermsButton", "LegalButton"});
        view.closeButton = CloseButton(card, theme, "CloseButton");
      });
}

// Makes one avatar choice directly under the parent, without the scrim and card of a form, so that
// many can be placed in a grid.
ViewTemplate SelectAvatarButtonTemplate(const Theme& theme) {
  return {"SelectAvatarButtonView", [theme](GameObject& parent) {
            auto& place = UiBuild::Sized("SelectAvatarButtonView", parent, AVATAR_CHOICE_SIZE, AVATAR_CHOICE_SIZE);
            auto* view = place.AddComponent<SelectAvatarButtonView>();
            auto& frame = UiBuild::FullScreen("SelectedFrame", &place);
            auto* ring = frame.AddComponent<Engine::UI::Image>();
            ring->SetSprite(Engine::Sprites::Ring(static_cast<int>(AVATAR_CHOICE_SIZE), 10));
            ring->SetColor(theme.colors.primary);
            // The ring is decoration around the picture: it takes no taps and stays hidden until
            // this choice is the selected one.
            ring->SetRaycastTarget(false);
            frame.SetActive(false);
            // The picture is 126 across in a place of 150, which leaves a margin in which the ring
            // can be seen.
            auto& picture = UiBuild::Sized("AvatarImage", place, AVATAR_CHOICE_SIZE - 24, AVATAR_CHOICE_SIZE - 24);
            auto* image = picture.AddComponent<Engine::UI::Image>();
            image->SetSprite(Engine::Sprites::Circle(static_cast<int>(AVATAR_CHOICE_SIZE)));
            image->SetColor(theme.colors.secondary);
            // The place itself has no image, so the picture is what taps land on; the button on
            // the parent object then handles them.
            image->SetRaycastTarget(true);
            view->avatarImage = image;
            view->selectedFrame = &RectTransform::Of(frame);
            view->button = place.AddComponent<Engine::UI::Button>();
            return GameObjectHandle(&place);
          }};
}

ViewTemplate ProfileEditTemplate(const Theme& theme) {
  return FormTemplate<ProfileEditScreenView>(
      "ProfileEditScreenView", "Edit profile", theme,
      [](ProfileEditScreenView& view, GameObject& card, const Theme& theme) {
        view.selectAvatarButtonTemplate = SelectAvatarButtonTemplate(theme);
        // Tall enough for two lines of choices and the gap between them: with a spacing of 16 that
        // is 316. More lines than that would run past the row.
        auto& avatars = Row("SelectAvatarButtonsRoot", card, AVATAR_CHOICE_SIZE * 2 + theme.spacing.small);
        auto* grid = avatars.AddComponent<Engine::UI::GridLayoutGroup>();
        grid->SetCellSize({AVATAR_CHOICE_SIZE, AVATAR_CHOICE_SIZE});
        grid->SetSpacing({theme.spacing.small, theme.spacing.small});
        // The result is rounded down and counts a gap after the last column too, so the columns
        // never overrun the row: 800 / (150 + 16) is 4.8 and gives 4. The row must be at least one
        // cell and one gap wide to get a column.
        grid->SetColumnCount(static_cast<int>(Width(avatars) / (AVATAR_CHOICE_SIZE + theme.spacing.small)));
        // The grid is left empty; the view receives this root and the choice template side by
        // side.
        view.selectAvatarButtonsRoot = &RectTransform::Of(avatars);
        view.nicknameInputField = &CardField("NicknameInputField", card, theme, "Nickname");
        using E = EnterNameError;
        // Despite its name, this map of the view is keyed by EnterNameError and holds the nickname
        // messages. The None entry again stands for no message.
        Errors<E>(card, theme, view.enterPasswordErrors,
                  {{E::None, ""},
                   {E::LengthError, "Type a nickname."},
                   {E::CharsError, "Latin letters, digits and _ only."},
                   {E::TakenError, "This nickname is taken."}});
        // Unlike the pairs from Twins, these two are separate entries of the card and the enabled
        // one shows first, so the form opens with saving available.
        auto& save = UiBuild::Button("SaveProfileButton", card, "Save", theme);
        auto& locked = UiBuild::Button("SaveProfileButtonLocked", card, "Save", theme, false);
        locked.SetInteractable(false);
        locked.gameObject().SetActive(false);
        view.saveProfileButton = &save;
        view.saveProfileButtonLocked = &locked;
        view.closeScreenButton = CloseButton(card, theme);
      });
}

namespace {

// Builds the profile screen, from which the edit and account screens are reached. Those bring
// their own sub-screens with them, so this one template carries the whole branch.
ViewTemplate ProfileSettingsTemplate(const Theme& theme) {
  return FormTemplate<ProfileSettingsScreenView>(
      "ProfileSettingsScreenView", "Profile", theme,
      [](ProfileSettingsScreenView& view, GameObject& card, const Theme& theme) {
        view.profileEditScreenViewTemplate = ProfileEditTemplate(theme);
        view.accountScreenViewTemplate = AccountTemplate(theme);
        auto& avatarRow = Row("AvatarRow", card, AVATAR_SIZE);
        auto& avatar = UiBuild::Sized("Avatar", avatarRow, AVATAR_SIZE, AVATAR_SIZE);
        auto* avatarImage = avatar.AddComponent<Engine::UI::Image>();
        avatarImage->SetSprite(Engine::Sprites::Circle(static_cast<int>(AVATAR_SIZE)));
        avatarImage->SetColor(theme.colors.secondary);
        avatarImage->SetRaycastTarget(false);
        // The avatar view gets its image before the screen's view gets the avatar view, so the
        // screen never holds one without a picture to draw on. The plain circle is what shows
        // until then.
        auto* avatarView = avatar.AddComponent<AvatarView>();
        avatarView->avatarImage = avatarImage;
        view.avatarPanelPanelView = avatarView;
        view.nameText = &UiBuild::Label("NameText", card, "", TextStyle::Heading, theme);
        view.idText = &UiBuild::Label("IdText", card, "", TextStyle::Caption, theme);
        ButtonRow(card, theme, {{&view.editProfileButton, "Edit profile"}, {&view.copyIdButton, "Copy ID"}},
                  {"EditProfileButton", "CopyIdButton"});
        // These switches start off, as MakeSwitch builds them, whatever the player's settings are;
        // the view has to bring them in line.
        view.notificationsSwitch = &SwitchRow("NotificationsSwitch", "Notifications", card, theme);
        view.soundSwitch = &SwitchRow("SoundSwitch", "Sound", card, theme);
        view.hapticsSwitch = &SwitchRow("HapticsSwitch", "Vibration", card, theme);
        // The sign-up and account buttons fill the same row and overlap, with sign-up showing
        // first. Whoever shows the account button must hide the other, or it would be covered or
        // cover it.
        auto& entryRow = Row("AccountEntryRow", card, theme.sizes.buttonHeight);
        view.signUpButton = &UiBuild::Button("SignUpButton", entryRow, "Save profile", theme, true, Width(entryRow));
        view.accountButton = &UiBuild::Button("AccountButton", entryRow, "Account", theme, true, Width(entryRow));
        view.accountButton->gameObject().SetActive(false);
        ButtonRow(card, theme,
                  {{&view.helpButton, "Help"},
                   {&view.privacyPolicyButton, "Privacy"},
                   {&view.termsButton, "Terms"},
                   {&view.legalButton, "Legal"}},
                  {"HelpButton", "PrivacyPolicyButton", "TermsButton", "LegalButton"});
        view.closeButton = CloseButton(card, theme, "CloseButton");
      });
}

}  // namespace

// Only stores templates, so no screen object is made by this call. Fields of `views` not named
// here keep their values, and calling it again with another theme replaces the earlier templates.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.signUpScreenView = SignUpTemplate(theme);
  views.enterPasswordScreenView =
      CodePasswordTemplate<EnterPasswordScreenView>("EnterPasswordScreenView", "Set your password", theme);
  views.signInScreenView = SignInTemplate(theme);
  views.forgotPasswordScreenView = ForgotPasswordTemplate(theme);
  views.resetPasswordScreenView =
      CodePasswordTemplate<ResetPasswordScreenView>("ResetPasswordScreenView", "New password", theme);
  views.profileSettingsScreenView = ProfileSettingsTemplate(theme);
}

}  // namespace Vornek::Quintar::UI::AccountTemplates
