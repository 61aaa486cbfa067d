// The screen suites' fixture acts as a player: what it clicks or types must be refused
// where a player's touch would be.
#include "support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace {

// A minimal screen with one control of each kind the fixture can operate. The handles are filled
// in by the template's build function.
struct FormView : Engine::Component {
  Engine::ComponentHandle<Engine::UI::Button> okButton;
  Engine::ComponentHandle<Engine::UI::InputField> nameField;
};

// A tap target that is no button, as a switch is.
struct Tappable : Engine::Component, Engine::UI::IPointerClickHandler {
  int taps = 0;
  void OnPointerClick(const Engine::UI::PointerEventData&) override { ++taps; }
};

class ScreenFixtureTest : public ScreenFixture {
 protected:
  // Each form contains controls with the same names, "Ok" and "Name", so the tests can tell a
  // search limited to one form from a search of the whole scene.
  FormView* Open(const char* name) {
    auto tmpl = ScreenTemplate<FormView>(name, [](FormView& view, Engine::GameObject& root) {
      view.okButton = AddButton(root, "Ok");
      view.nameField = AddInputField(root, "Name");
    });
    return tmpl.Instantiate<FormView>(UiRoot());
  }
};

TEST_F(ScreenFixtureTest, ClicksAndTypesOnlyWhereAPlayerCould) {
  auto* first = Open("First");
  auto* second = Open("Second");
  // The views come back in the order they were opened, which also decides which "Ok" an unlimited
  // search finds first.
  ASSERT_EQ(Views<FormView>(), (std::vector<FormView*>{first, second}));
  std::vector<std::string> clicks, ended;
  first->okButton->AddOnClick([&] { clicks.push_back("first"); });
  second->okButton->AddOnClick([&] { clicks.push_back("second"); });
  second->nameField->OnEndEdit().Add([&](const std::string& text) { ended.push_back(text); });

  EXPECT_TRUE(Click("Ok", &second->gameObject()));
  EXPECT_TRUE(Click("Ok"));  // the first of that name in the scene
  EXPECT_FALSE(Click("Missing"));
  EXPECT_FALSE(Click("Name", &second->gameObject()));  // not a button
  // From here on each click is refused for a different reason: a disabled button, then an inactive
  // object. Both must return false and also leave the click list unchanged.
  second->okButton->SetInteractable(false);
  EXPECT_FALSE(Click("Ok", &second->gameObject()));
  first->gameObject().SetActive(false);
  EXPECT_FALSE(Click("Ok", &first->gameObject()));
  // Only the two accepted clicks are listed, the second form's before the first's, as they were
  // made.
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "first"}));

  // Typing goes through the whole edit: the text is set, the end-edit event fires once with it,
  // and the field no longer has focus afterwards.
  EXPECT_TRUE(Type("Name", "Ada", &second->gameObject()));
  EXPECT_EQ(second->nameField->GetText(), "Ada");
  EXPECT_FALSE(second->nameField->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ada"}));
  // A read-only field refuses input and keeps "Ada". Typing into a button is refused as well,
  // since it has no text to edit.
  second->nameField->SetReadOnly(true);
  EXPECT_FALSE(Type("Name", "x", &second->gameObject()));
  EXPECT_FALSE(Type("Ok", "x", &second->gameObject()));
  EXPECT_EQ(second->nameField->GetText(), "Ada");
}

TEST_F(ScreenFixtureTest, TapsAClickHandlerThatIsNoButtonOnlyWhereThePointerReachesIt) {
  // Click must reach handlers through the pointer interface, not only through Button, or controls
  // such as this one could not be tested.
  auto* tappable = AddPanel(UiRoot(), "Switch").AddComponent<Tappable>();
  EXPECT_TRUE(Click("Switch"));
  EXPECT_EQ(tappable->taps, 1);
  // The overlay is added after the switch and is modal, so it takes the pointer instead. The tap
  // count staying at 1 shows that the handler was not called behind it.
  auto& overlay = AddPanel(UiRoot(), "Overlay");
  overlay.AddComponent<Engine::UI::CanvasGroup>()->SetModal(true);
  EXPECT_FALSE(Click("Switch"));
  EXPECT_EQ(tappable->taps, 1);
}

}  // namespace
