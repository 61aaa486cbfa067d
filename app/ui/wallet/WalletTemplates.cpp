/*
 * Builds the wallet's screens in code. A template pairs a name with a builder that, given a
 * parent, creates the object tree, adds the view component, points the view's handles at the new
 * controls and returns the root. The builders hold their own copy of the theme, so they can run
 * long after `AddTo` has returned. In each card `FitCard` comes after the last child, because the
 * card is sized from its content. The withdraw builder also stores its sub-screens' templates on
 * its view, from where the withdraw entity opens them.
 */
#include "app/ui/wallet/WalletTemplates.h"

#include <string>
#include <utility>

#include "app/ui/menu/RichTextHyperlinks.h"
#include "app/ui/menu/Switch.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/wallet/AdsPopupScreenView.h"
#include "app/ui/wallet/AgeRequestScreenView.h"
#include "app/ui/wallet/BankScreenView.h"
#include "app/ui/wallet/MultipleAdShowScreenView.h"
#include "app/ui/wallet/NoAdsScreenView.h"
#include "app/ui/wallet/NoMoneyScreenView.h"
#include "app/ui/wallet/WithdrawScreenView.h"
#include "app/ui/wallet/WithdrawSubscreenViews.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollWheelPicker.h"

namespace Vornek::Quintar::UI::WalletTemplates {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::UI::InputField;
using Framework::ViewTemplate;
using UiBuild::TextStyle;

// The locked look of a button: shown in its place while the action is not possible. Built
// hidden, so the card is sized for one of the two.
Engine::UI::Button& LockedButton(std::string name, GameObject& parent, std::string label, const Theme& theme) {
  auto& button = UiBuild::Button(std::move(name), parent, std::move(label), theme, false);
  // Even while it is shown, the locked twin takes no clicks, so no handler is needed on it.
  button.SetInteractable(false);
  button.gameObject().SetActive(false);
  return button;
}

// A row of children laid out side by side, the card's content width.
GameObject& Row(std::string name, GameObject& card, const Theme& theme, float height) {
  // The width leaves out the card's padding on both sides: a card of 600 with a large spacing of
  // 20 gives a row of 560. Children have to share that width with the small gaps between them.
  auto& row = UiBuild::Sized(std::move(name), card, theme.sizes.cardWidth - 2 * theme.spacing.large, height);
  auto* group = row.AddComponent<Engine::UI::HorizontalLayoutGroup>();
  group->SetSpacing(theme.spacing.small);
  return row;
}

// Two layers under one root: the card with the package buttons, and an overlay for the purchase
// result that has its own view component. The bank view reaches the overlay through
// `purchaseResultView`.
ViewTemplate BankTemplate(const Theme& theme) {
  return {
      "BankScreenView", [theme](GameObject& parent) {
        auto d = UiBuild::MakeDialog("BankScreenView", parent, theme, "Bank", "Buy tokens to enter tournaments.");
        auto* view = d.root.AddComponent<BankScreenView>();
        // One button for each entry of `BANK_PACKAGES`, in array order. For "tokens_5" the object
        // is named "Product_tokens_5", but `productId` stays "tokens_5", which must match the
        // shop's id. A new package needs only a new array entry.
        for (const auto& package : BANK_PACKAGES) {
          auto& button = UiBuild::Button(std::string("Product_") + package.productId, d.card, package.label, theme);
          auto* product = button.gameObject().AddComponent<ProductView>();
          product->productId = package.productId;
          product->buyProductButton = &button;
          // `UiBuild::Button` returns the button alone, so its label is found by a search among
          // the children.
          product->titleText = button.gameObject().GetComponentInChildren<Engine::UI::Text>();
          view->productButtons.emplace_back(product);
        }
        view->closeButton = &UiBuild::Button("CloseButton", d.card, "Close", theme, false);
        UiBuild::FitCard(d.card);

        // The overlay hangs on the dialog's root and not on the card, so it takes no part in the
        // card's column and is not counted in the card's size, which has been fitted already.
        auto& result = UiBuild::Backdrop("PurchaseResultView", d.root, theme);
        auto* resultView = result.AddComponent<PurchaseResultView>();
        // Success and failure are separate full-screen branches with a card each. This builder
        // does not choose between them; it hands both roots to the result view.
        auto& success = UiBuild::FullScreen("SuccessRoot", &result);
        UiBuild::FitCard(UiBuild::TextCard(success, theme, "Purchase complete", "Your tokens are on your balance."));
        auto& failed = UiBuild::FullScreen("FailedRoot", &result);
        UiBuild::FitCard(
            UiBuild::TextCard(failed, theme, "Purchase failed", "No tokens were charged. Try again later."));
        // One close button serves both results, which is why it is a child of the overlay and not
        // of either branch.
        auto& close = UiBuild::Button("CloseButton", result, "Close", theme, false, theme.sizes.cardWidth / 2);
        Engine::UI::RectTransform::Of(close.gameObject()).SetAnchors({0.5f, 0}, {0.5f, 0});
        // The anchor is the middle of the bottom edge. Half the button's height is added so that,
        // with a centred pivot, its lower edge ends one large spacing above the bottom: a spacing
        // of 20 and a height of 80 lift it by 60 and leave 20 below.
        UiBuild::MoveBy(close.gameObject(), 0, theme.spacing.large + theme.sizes.buttonHeight / 2);
        resultView->successRoot = &success;
        resultView->failedRoot = &failed;
        resultView->closeButton = &close;
        view->purchaseResultView = resultView;
        return GameObjectHandle(&d.root);
      }};
}

// The builder only fills the two button handles. `NoMoneyScreenView::SetCtx` binds clicks to them,
// so they must be set before it runs.
ViewTemplate NoMoneyTemplate(const Theme& theme) {
  return {"NoMoneyScreenView", [theme](GameObject& parent) {
            auto d = UiBuild::MakeDialog("NoMoneyScreenView", parent, theme, "Not enough tokens",
                                         "Top up your balance in the bank to enter.");
            auto* view = d.root.AddComponent<NoMoneyScreenView>();
            view->showBankButton = &UiBuild::Button("ShowBankButton", d.card, "Go to the bank", theme);
            view->closeButton = &UiBuild::Button("CloseButton", d.card, "Not now", theme, false);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

// There is no fixed title or message here: the heading label starts empty and its text is set
// through `loadingAdsText`.
ViewTemplate MultipleAdShowTemplate(const Theme& theme) {
  return {"MultipleAdShowScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("MultipleAdShowScreenView", parent, theme);
            auto* view = root.AddComponent<MultipleAdShowScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            // The card's column puts a narrow child at its left edge: the spinner gets a full-width row.
            const float inside = theme.sizes.cardWidth - 2 * theme.spacing.large;
            UiBuild::Spinner(UiBuild::Sized("SpinnerRow", card, inside, 160), theme.colors.primary, 0);
            view->loadingAdsText = &UiBuild::Label("LoadingAdsText", card, "", TextStyle::Heading, theme);
            view->closeButton = &UiBuild::Button("CloseButton", card, "Close", theme, false);
            UiBuild::FitCard(card);
            return GameObjectHandle(&root);
          }};
}

// The lambda copies the three `const char*` pointers, not their text, so the strings must outlive
// the template. The string literals passed by `AddTo` do; a pointer into a temporary `std::string`
// would dangle when the builder runs.
ViewTemplate AdsPopupTemplate(const char* name, const Theme& theme, const char* title, const char* message) {
  return {name, [=](GameObject& parent) {
            auto d = UiBuild::MakeDialog(name, parent, theme, title, message);
            auto* view = d.root.AddComponent<AdsPopupScreenView>();
            view->tryAgainButton = &UiBuild::Button("TryAgainButton", d.card, "Try again", theme);
            view->closeButton = &UiBuild::Button("CloseButton", d.card, "Close", theme, false);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

// Room for two full-height buttons with a half-height label between them: at a button height of 80
// that is 80 + 40 + 80 = 200. A change to one of the parts in `Wheel` has to be matched here.
float WheelHeight(const Theme& theme) { return theme.sizes.buttonHeight * 2.5f; }

// A wheel with the selected entry as its label, and a button on each side that turns it.
Engine::UI::ScrollWheelPicker& Wheel(std::string name, GameObject& row, const Theme& theme, float width) {
  auto& wheel = UiBuild::Sized(std::move(name), row, width, WheelHeight(theme));
  auto* picker = wheel.AddComponent<Engine::UI::ScrollWheelPicker>();
  // The column stacks its children in order of creation, so the up button, the label and the down
  // button have to be created in that order.
  wheel.AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto& up = UiBuild::Button("Up", wheel, "\u25B2", theme, false, width);
  auto& label = UiBuild::Label("Selected", wheel, "", TextStyle::Body, theme, width, theme.sizes.buttonHeight / 2);
  auto& down = UiBuild::Button("Down", wheel, "\u25BC", theme, false, width);
  // The callbacks hold handles instead of raw pointers and test them on each call, so a callback
  // that runs after the wheel or its label is gone does nothing.
  Engine::ComponentHandle<Engine::UI::ScrollWheelPicker> handle(picker);
  Engine::ComponentHandle<Engine::UI::Text> text(&label);
  up.AddOnClick([handle] {
    // A step of -1 goes towards the start of the option list and +1 towards its end.
    if (auto* p = handle.Get()) p->ScrollBy(-1);
  });
  down.AddOnClick([handle] {
    if (auto* p = handle.Get()) p->ScrollBy(1);
  });
  // The label starts empty and changes only on this event. The index argument is ignored, as the
  // text is read from the picker itself.
  picker->OnSelectedIndexChanged().Add([handle, text](int) {
    auto* p = handle.Get();
    auto* t = text.Get();
    if (!p || !t) return;
    // The month entries are translation keys: the label shows the part after the point.
    std::string option = p->SelectedOption();
    // The search runs from the end, so only the last part stays: "a.b.May" becomes "May". An
    // option without a point, such as "17", is shown whole.
    if (auto dot = option.rfind('.'); dot != std::string::npos) option = option.substr(dot + 1);
    t->SetText(option);
  });
  return *picker;
}

}  // namespace

ViewTemplate AgeRequestTemplate(const Theme& theme) {
  return {"AgeRequestScreenView", [theme](GameObject& parent) {
            auto d = UiBuild::MakeDialog("AgeRequestScreenView", parent, theme, "How old are you?",
                                         "You must be 18 or older to withdraw your winnings.");
            auto* view = d.root.AddComponent<AgeRequestScreenView>();
            const float inner = theme.sizes.cardWidth - 2 * theme.spacing.large;
            auto& row = Row("Birthday", d.card, theme, WheelHeight(theme));
            // The three shares add up to 0.92 of the inner width, and the rest is for the two
            // gaps. With an inner width of 500 the wheels take 185, 125 and 150, which leaves 40.
            // Widening one wheel means narrowing another.
            view->monthScrollWheel = &Wheel("MonthScrollWheel", row, theme, inner * 0.37f);
            view->dayScrollWheel = &Wheel("DayScrollWheel", row, theme, inner * 0.25f);
            view->yearScrollWheel = &Wheel("YearScrollWheel", row, theme, inner * 0.3f);
            auto& error = UiBuild::Label("ErrorMessage", d.card, "You must be 18 or older.", TextStyle::Body, theme);
            error.SetColor(theme.colors.accent);
            // The view gets the whole object and not the text, so it can show or hide the line.
            // The line is active while the card is fitted, so it has its place in the card's
            // height.
            view->errorMessage = &error.gameObject();

            auto& notifications = Row("Notifications", d.card, theme, theme.sizes.buttonHeight);
            // The caption takes 0.6 of the inner width and the switch 0.35; the remaining 0.05 is
            // for the gap.
            UiBuild::Label("NotificationsLabel", notifications, "Notifications", TextStyle::Body, theme, inner * 0.6f);
            auto& toggle =
                UiBuild::Sized("NotificationsSwitch", notifications, inner * 0.35f, theme.sizes.buttonHeight);
            toggle.AddComponent<Engine::UI::Image>()->SetColor(theme.colors.secondary);
            auto* sw = toggle.AddComponent<Switch>();
            auto& on = UiBuild::Label("On", toggle, "On", TextStyle::Button, theme, inner * 0.35f);
            on.SetColor(theme.colors.primary);
            // Exactly one of the two labels is visible from the start: "On" is hidden and "Off"
            // stays, so the switch first looks off. Both sit in the switch's lists, one for each
            // state.
            on.gameObject().SetActive(false);
            auto& off = UiBuild::Label("Off", toggle, "Off", TextStyle::Button, theme, inner * 0.35f);
            sw->activeStateObjects.push_back(&on.gameObject());
            sw->disabledStateObjects.push_back(&off.gameObject());
            view->notificationsSwitch = sw;

            auto& terms = UiBuild::Label("TermsText", d.card,
                                         "By going on you accept our <link=\"Terms\">Terms</link> and "
                                         "<link=\"Privacy\">Privacy Policy</link>.",
                                         TextStyle::Caption, theme);
            // The text has to be a raycast target, or pointer hits would not reach the hyperlinks
            // component on the same object. A link is told apart by the id in its tag, so the
            // second one is "Privacy" and not the visible "Privacy Policy".
            terms.SetRaycastTarget(true);
            view->termsHyperlinks = terms.gameObject().AddComponent<RichTextHyperlinks>();
            view->saveAgeButton = &UiBuild::Button("SaveAgeButton", d.card, "Confirm", theme);
            // It has the same label as the button it stands in for, so swapping the two changes
            // the look and not the wording.
            view->saveAgeLockedButton = &LockedButton("SaveAgeLockedButton", d.card, "Confirm", theme);
            view->closeScreenButton = &UiBuild::Button("CloseScreenButton", d.card, "Close", theme, false);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

ViewTemplate PayPalEmailTemplate(const Theme& theme) {
  return {"PayPalEmailScreenView", [theme](GameObject& parent) {
            auto d = UiBuild::MakeDialog("PayPalEmailScreenView", parent, theme, "PayPal e-mail",
                                         "Your winnings are paid to this PayPal account.");
            auto* view = d.root.AddComponent<PayPalEmailScreenView>();
            view->emailInputField = &UiBuild::InputField("EmailInputField", d.card, "name@example.com", theme,
                                                         InputField::ContentType::EmailAddress);
            // Save and its locked twin are neighbours in the column, so whichever is shown appears
            // at the same place.
            view->saveButton = &UiBuild::Button("SaveButton", d.card, "Save", theme);
            view->saveButtonLocked = &LockedButton("SaveButtonLocked", d.card, "Save", theme);
            view->closeScreenButton = &UiBuild::Button("CloseScreenButton", d.card, "Back", theme, false);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

ViewTemplate PrimaryAddressTemplate(const Theme& theme) {
  return {"PrimaryAddressScreenView", [theme](GameObject& parent) {
            auto& root = UiBuild::Backdrop("PrimaryAddressScreenView", parent, theme);
            auto* view = root.AddComponent<PrimaryAddressScreenView>();
            auto& card = UiBuild::Card("Card", root, theme);
            UiBuild::Label("Title", card, "Primary address", TextStyle::Title, theme);
            // Pairs the address of a view's handle with a caption, so that one loop can create the
            // fields and fill the handles. The array order is the order on screen: neighbours
            // share a row, as first and last name do.
            const std::pair<Engine::ComponentHandle<InputField>*, const char*> fields[] = {
                {&view->firstNameInputField, "First name"},  {&view->lastNameInputField, "Last name"},
                {&view->streetAddress1InputField, "Street"}, {&view->streetAddress2InputField, "Line 2"},
                {&view->countryInputField, "Country"},       {&view->cityInputField, "City"},
                {&view->stateInputField, "State"},           {&view->postalCodeInputField, "Postal code"}};
            // Two fields a row, so the whole form fits a phone's height.
            const float half = (theme.sizes.cardWidth - 2 * theme.spacing.large - theme.spacing.small) / 2;
            // A field gets half of what the padding and one gap leave: a card of 600 with spacings
            // of 20 and 10 gives (600 - 40 - 10) / 2 = 275.
            GameObject* row = nullptr;
            for (size_t i = 0; i < std::size(fields); ++i) {
              // An even index starts a new row, so `row` is set before its first use at index 0.
              // The eight fields fill "Row0" to "Row3"; index 5, for example, goes into "Row2" as
              // its second field.
              if (i % 2 == 0) row = &Row("Row" + std::to_string(i / 2), card, theme, theme.sizes.buttonHeight);
              *fields[i].first = &UiBuild::InputField(std::string(fields[i].second) + "InputField", *row,
                                                      fields[i].second, theme, InputField::ContentType::Standard, half);
            }
            // This creates no objects; it only pairs the root and card made above.
            UiBuild::Dialog d{root, card};
            view->saveButton = &UiBuild::Button("SaveButton", d.card, "Save", theme);
            view->saveButtonLocked = &LockedButton("SaveButtonLocked", d.card, "Save", theme);
            view->closeScreenButton = &UiBuild::Button("CloseScreenButton", d.card, "Back", theme, false);
            UiBuild::FitCard(d.card);
            return GameObjectHandle(&d.root);
          }};
}

// The pointer to member tells the shared helper which handle of the view receives the button, so
// no builder of its own is needed.
ViewTemplate WithdrawResultTemplate(const Theme& theme) {
  return UiBuild::OneButtonDialog("WithdrawResultScreenView", theme, "Withdrawal requested",
                                  "Your payout is on its way to your PayPal account.", "CloseButton", "Done",
                                  &WithdrawResultScreenView::closeButton);
}

namespace {

ViewTemplate WithdrawTemplate(const Theme& theme) {
  return {
      "WithdrawScreenView", [theme](GameObject& parent) {
        auto& root = UiBuild::Backdrop("WithdrawScreenView", parent, theme);
        auto* view = root.AddComponent<WithdrawScreenView>();
        // Only the templates are stored here. No sub-screen object exists until the withdraw
        // entity opens one, and all of them get the same theme as the form.
        view->ageRequestScreenViewTemplate = AgeRequestTemplate(theme);
        view->payPalEmailScreenViewTemplate = PayPalEmailTemplate(theme);
        view->primaryAddressScreenViewTemplate = PrimaryAddressTemplate(theme);
        view->withdrawResultScreenViewTemplate = WithdrawResultTemplate(theme);
        auto& card = UiBuild::Card("Card", root, theme);
        UiBuild::Label("Title", card, "Withdraw", TextStyle::Title, theme);
        const float inner = theme.sizes.cardWidth - 2 * theme.spacing.large;
        const float lineHeight = theme.fontSizes.body * 1.5f;
        // Adds a caption and value row and writes the new value label into the handle passed by
        // reference. The shares 0.55 and 0.42 leave 0.03 for the gap: of an inner width of 500,
        // the caption takes 275, the value 210, and 15 remain.
        const auto line = [&](const char* name, const char* caption, Engine::ComponentHandle<Engine::UI::Text>& value) {
          auto& row = Row(name, card, theme, lineHeight);
          UiBuild::Label("Caption", row, caption, TextStyle::Caption, theme, inner * 0.55f, lineHeight);
          value = &UiBuild::Label("Value", row, "$ 0.00", TextStyle::Body, theme, inner * 0.42f, lineHeight);
        };
        line("BalanceRow", "Balance", view->balance);
        line("MinimumRow", "Minimum", view->minimumAmount);
        line("AvailableRow", "Available", view->availableAmount);
        view->emailText = &UiBuild::Label("EmailText", card, "No PayPal e-mail yet", TextStyle::Body, theme);
        view->showPayPalEmailScreenButton =
            &UiBuild::Button("ShowPayPalEmailScreenButton", card, "Set PayPal e-mail", theme, false);
        view->withdrawAmountInputField = &UiBuild::InputField("WithdrawAmountInputField", card, "Amount", theme,
                                                              InputField::ContentType::DecimalNumber);
        view->totalAmount = &UiBuild::Label("TotalAmount", card, "$ .00", TextStyle::Heading, theme);
        view->withdrawButton = &UiBuild::Button("WithdrawButton", card, "Withdraw", theme);
        view->withdrawButtonLocked = &LockedButton("WithdrawButtonLocked", card, "Withdraw", theme);
        auto& buttons = Row("Buttons", card, theme, theme.sizes.buttonHeight);
        // The two buttons together leave 16 units of the row free for the gap: an inner width of
        // 500 gives 242 each. The 8 does not follow the theme, so a theme's small spacing has to
        // stay within 16.
        view->showPayPalFeesButton =
            &UiBuild::Button("ShowPayPalFeesButton", buttons, "PayPal fees", theme, false, inner / 2 - 8);
        view->closeScreenButton = &UiBuild::Button("CloseScreenButton", buttons, "Close", theme, false, inner / 2 - 8);
        UiBuild::FitCard(card);
        return GameObjectHandle(&root);
      }};
}

}  // namespace

// Replaces the wallet's seven entries and leaves the other fields of `views` alone. Nothing is
// instantiated here. The e-mail, address, result and age templates have no entry of their own, as
// they travel inside the withdraw template.
void AddTo(ScreenViewsContent& views, const Theme& theme) {
  views.bankScreenView = BankTemplate(theme);
  views.noMoneyScreenView = NoMoneyTemplate(theme);
  views.multipleAdShowScreenView = MultipleAdShowTemplate(theme);
  views.noAdsScreenView = UiBuild::OneButtonDialog("NoAdsScreenView", theme, "No ads right now",
                                                   "There is no ad to show at the moment. Please come back later.",
                                                   "CloseButton", "Close", &NoAdsScreenView::closeButton);
  // The two ad pop-ups share one builder and one view type, and differ only in name and texts.
  views.noAdsTryAgainScreenView =
      AdsPopupTemplate("NoAdsTryAgainScreenView", theme, "No ads right now", "No ad could be loaded. Try again?");
  views.adsWarningScreenView = AdsPopupTemplate("AdsWarningScreenView", theme, "Watch the whole ad",
                                                "The entry counts only for ads watched to the end.");
  views.withdrawScreenView = WithdrawTemplate(theme);
}

}  // namespace Vornek::Quintar::UI::WalletTemplates
