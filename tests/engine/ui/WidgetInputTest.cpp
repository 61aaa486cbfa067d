// Widgets driven as a player would: which clicks go through (interactable, active,
// canvas groups, modal overlays, input blockers), toggles, text links and input fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// root (canvas group) / panel / button, plus an overlay root beside it.
class WidgetInputTest : public EngineFixture {
 public:
  // The engine has to be running before any object is made, so the base goes first. The table test
  // runs this again on the same fixture, which is why the click count and each pointer are set
  // here and not left to their initialisers.
  void SetUp() override {
    EngineFixture::SetUp();
    clicks = 0;
    root = GameObject::Create("Root").Get();
    rootGroup = root->AddComponent<CanvasGroup>();
    panel = GameObject::Create("Panel", root).Get();
    buttonObject = GameObject::Create("Button", panel).Get();
    button = buttonObject->AddComponent<Button>();
    button->AddOnClick([this] { ++clicks; });
    // The overlay is a root of its own and no ancestor of the button, so its group can affect the
    // button only by being modal.
    overlay = GameObject::Create("Overlay").Get();
    overlayGroup = overlay->AddComponent<CanvasGroup>();
  }

  // These pointers own nothing. They dangle once the engine is torn down or the object is
  // destroyed, until SetUp fills them again.
  GameObject* root = nullptr;
  CanvasGroup* rootGroup = nullptr;
  GameObject* panel = nullptr;
  GameObject* buttonObject = nullptr;
  Button* button = nullptr;
  GameObject* overlay = nullptr;
  CanvasGroup* overlayGroup = nullptr;
  int clicks = 0;
};

TEST_F(WidgetInputTest, ButtonClickGoesThroughOnlyWhenAPlayerCouldPressIt) {
  struct Case {
    const char* name;
    // The fixture comes in as an argument, so a row captures nothing and acts on the tree that was
    // built for it.
    std::function<void(WidgetInputTest&)> setup;
    bool clicks;
  };
  std::vector<Case> cases = {
      {"plain", [](WidgetInputTest&) {}, true},
      {"not interactable", [](WidgetInputTest& t) { t.button->SetInteractable(false); }, false},
      {"component disabled", [](WidgetInputTest& t) { t.button->SetEnabled(false); }, false},
      {"object inactive", [](WidgetInputTest& t) { t.buttonObject->SetActive(false); }, false},
      {"parent inactive", [](WidgetInputTest& t) { t.panel->SetActive(false); }, false},
      {"group not interactable", [](WidgetInputTest& t) { t.rootGroup->SetInteractable(false); }, false},
      {"group blocks no raycasts", [](WidgetInputTest& t) { t.rootGroup->SetBlocksRaycasts(false); }, false},
      {"disabled group is ignored",
       [](WidgetInputTest& t) {
         t.rootGroup->SetInteractable(false);
         // Turning the component off takes its flags out of the check, so the refusal set on the
         // line before no longer counts.
         t.rootGroup->SetEnabled(false);
       },
       true},
      {"inner group ignores parents",
       [](WidgetInputTest& t) {
         t.rootGroup->SetInteractable(false);
         // The search for groups stops at the panel, so the root's refusal is never reached.
         t.panel->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       true},
      {"modal overlay elsewhere", [](WidgetInputTest& t) { t.overlayGroup->SetModal(true); }, false},
      {"modal overlay not blocking raycasts",
       [](WidgetInputTest& t) {
         t.overlayGroup->SetModal(true);
         // A modal group shuts out the rest of the UI only while it also blocks raycasts.
         t.overlayGroup->SetBlocksRaycasts(false);
       },
       true},
      {"modal overlay inactive",
       [](WidgetInputTest& t) {
         t.overlayGroup->SetModal(true);
         t.overlay->SetActive(false);
       },
       true},
      {"modal overlay holding the button",
       [](WidgetInputTest& t) {
         t.overlayGroup->SetModal(true);
         // Under the overlay the button is part of the modal group's own content, which a modal
         // group lets through.
         t.buttonObject->SetParent(t.overlay);
       },
       true},
      {"input blocker held", [](WidgetInputTest&) { InputBlocker::Acquire("test"); }, false},
      {"input blocker released",
       [](WidgetInputTest&) { InputBlocker::Release(InputBlocker::Acquire("test")); }, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // googletest has already called SetUp once, so that state is torn down first, and the last
    // row's state is left for the final TearDown. Each row needs this: the held input blocker is
    // never released by its own row, and the row after it expects clicks to pass.
    TearDown();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(button->Click(), c.clicks);
    // The same rules must hold for a direct Click and for one sent through the event system. Both
    // count or neither does, so a total of 1 fails in any row.
    EventSystem::Click(*buttonObject);
    EXPECT_EQ(clicks, c.clicks ? 2 : 0);
  }
}

TEST_F(WidgetInputTest, ClickOnAChildReachesTheButtonAndNotifyBypassesChecks) {
  auto* label = GameObject::Create("Label", buttonObject).Get();
  label->AddComponent<Text>();
  // The label has no click handler of its own, so the click climbs to the button above it.
  EXPECT_TRUE(EventSystem::Click(*label));
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  button->OnClick().Notify();  // code pressing for the player (an auto-click timer)
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetInputTest, ToggleClickFlipsAndNotifiesOnlyOnChange) {
  auto* toggle = panel->AddComponent<Toggle>();
  std::vector<bool> values;
  toggle->OnValueChanged().Add([&](bool v) { values.push_back(v); });
  // The toggle starts off, so this click turns it on and reports true.
  EXPECT_TRUE(toggle->Click());
  toggle->SetIsOn(true);  // no change
  // This switches it off without a report, which leaves true as the only recorded value.
  toggle->SetIsOnWithoutNotify(false);
  // The toggle sits on the panel under the root, so the root's group refuses its clicks just as it
  // does the button's.
  rootGroup->SetInteractable(false);
  EXPECT_FALSE(toggle->Click());
  EXPECT_EQ(values, (std::vector<bool>{true}));
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(WidgetInputTest, TextKeepsMarkupAndRaisesLinkClicks) {
  auto* text = panel->AddComponent<Text>();
  // The sample mixes quoted and unquoted ids, a tag nested in a link, and a bare "<" before a
  // space, which is plain text.
  text->SetText("Read <link=\"terms\">our <b>Terms</b></link> <sprite name=\"coin\"> and <link=faq>FAQ</link>, 1 < 2");
  // The sprite leaves no characters behind, so the spaces on either side of it end up next to each
  // other.
  EXPECT_EQ(text->PlainText(), "Read our Terms  and FAQ, 1 < 2");
  EXPECT_EQ(text->Links(), (std::vector<Text::Link>{{"terms", "our Terms"}, {"faq", "FAQ"}}));

  std::vector<std::string> clicked;
  text->OnLinkClicked().Add([&](const std::string& id) { clicked.push_back(id); });
  EXPECT_TRUE(text->ClickLink("faq"));
  EXPECT_FALSE(text->ClickLink("missing"));
  // Links obey the same modal rule as buttons. The id exists, so only the overlay can be the cause
  // of the refusal.
  overlayGroup->SetModal(true);
  EXPECT_FALSE(text->ClickLink("terms"));
  EXPECT_EQ(clicked, (std::vector<std::string>{"faq"}));
}

// A name from the server is shown as written: it opens no tag, link or sprite, and the
// markup around it still works.
TEST_F(WidgetInputTest, EscapedTextIsLiteralInsideMarkup) {
  // These are the UTF-8 bytes of U+200B, the zero width space.
  const std::string zwsp = "\xE2\x80\x8B";
  struct Case {
    std::string name;
  } cases[] = {
      {"Alice"},
      {""},
      {"<b>bold</b>"},
      {"<sprite index=0>"},
      {"<link=\"x\">tap</link>"},
      {"</link>"},
      {"<<b>>"},
      {"1 < 2 > 0"},
      {"<"},
      {"trailing <"},
      {"<" + zwsp + "b>"},  // a name that already holds the escape keeps it
      {"J\xC3\xBCrgen <3"},
  };
  auto* text = panel->AddComponent<Text>();
  for (const auto& c : cases) {
    std::string escaped = Text::EscapeMarkup(c.name);
    // Escaping and then stripping must give back the same bytes, including a zero width space that
    // was in the name from the start.
    EXPECT_EQ(Text::StripMarkup(escaped), c.name) << c.name;
    // The name is placed inside a real link. A row such as "</link>" would close that link early
    // if it were read as a tag.
    text->SetText("<link=\"own\">" + escaped + "</link> <sprite index=0> 5");
    // Two spaces precede the 5 because the sprite between them adds no text.
    EXPECT_EQ(text->PlainText(), c.name + "  5") << c.name;
    // The empty name still yields a link, one with empty text.
    EXPECT_EQ(text->Links(), (std::vector<Text::Link>{{"own", c.name}})) << c.name;
  }
}

TEST_F(WidgetInputTest, InputFieldFocusTypingAndEditEvents) {
  auto* field = panel->AddComponent<InputField>();
  std::vector<std::string> events;
  // All four listeners write to one list, so the order between different kinds of event is checked
  // too.
  field->OnValueChanged().Add([&](const std::string& s) { events.push_back("changed:" + s); });
  field->OnEndEdit().Add([&](const std::string& s) { events.push_back("end:" + s); });
  field->OnSubmit().Add([&](const std::string& s) { events.push_back("submit:" + s); });
  field->OnFocusChanged().Add([&](bool f) { events.push_back(f ? "focus" : "blur"); });

  EXPECT_FALSE(field->Type("x"));  // not focused
  field->SetContentType(InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(3);
  ASSERT_TRUE(field->Focus());
  // Characters go in one at a time and each accepted one raises its own change. '-', '1' and '2'
  // are taken, and '3' would be the fourth character.
  EXPECT_TRUE(field->Type("-1a23"));  // 'a' dropped, cut at 3 characters
  EXPECT_TRUE(field->Backspace());
  // Submitting also ends the edit. The submit event comes first, then the end of the edit, then
  // the loss of focus.
  field->Submit();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "changed:-", "changed:-1", "changed:-12", "changed:-1",
                                              "submit:-1", "end:-1", "blur"}));

  events.clear();
  field->SetText("-1");  // unchanged: no event
  // Text set by code is cut to the limit as well, and the event carries the cut text "987".
  field->SetText("98765");
  EXPECT_EQ(field->GetText(), "987");
  EXPECT_EQ(events, (std::vector<std::string>{"changed:987"}));
}

TEST_F(WidgetInputTest, InputFieldPasswordLimitAndRefusedFocus) {
  auto* field = panel->AddComponent<InputField>();
  field->SetContentType(InputField::ContentType::Password);
  field->SetCharacterLimit(4);
  field->SetText("pässwörd");
  EXPECT_EQ(field->GetText(), "päss");  // the limit counts characters, not bytes
  // The mask has one star per character, so four stars stand for six bytes.
  EXPECT_EQ(field->DisplayText(), "****");

  field->SetInteractable(false);
  EXPECT_FALSE(field->Focus());
  field->SetInteractable(true);
  ASSERT_TRUE(field->Focus());

  // Losing interactivity while focused ends the edit.
  std::vector<std::string> ended;
  field->OnEndEdit().Add([&](const std::string& s) { ended.push_back(s); });
  // The field itself stays interactable and only the group above it changes. The field is checked
  // after a frame step, which gives it the chance to notice.
  rootGroup->SetInteractable(false);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"päss"}));
}

TEST_F(WidgetInputTest, ClickHandlerDestroyingItsObjectAtOnceSkipsTheOtherHandlers) {
  int flips = 0;
  // The toggle shares the button's object and was added after the button, so one click would
  // normally reach both.
  buttonObject->AddComponent<Toggle>()->OnValueChanged().Add([&](bool) { ++flips; });
  // This listener runs second, after the counting one, and frees the object while the click is
  // still being handed out.
  button->AddOnClick([this] { DestroyImmediate(buttonObject); });
  EXPECT_TRUE(EventSystem::Click(*panel->Children().front()));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(flips, 0);  // the toggle went with its object
  // The panel is asked because buttonObject now points at freed memory.
  EXPECT_TRUE(panel->Children().empty());
}

TEST_F(WidgetInputTest, InputFieldTypesOnlyWellFormedUtf8AndStopsWhenTheEditEnds) {
  auto* field = panel->AddComponent<InputField>();
  field->SetCharacterLimit(3);
  ASSERT_TRUE(field->Focus());
  // A stray lead byte, an encoded surrogate and a cut-off sequence are dropped.
  EXPECT_TRUE(field->Type("a\xC3" "b\xED\xA0\x80\xE2\x82"));
  // Malformed bytes are dropped one sequence at a time, and the valid 'b' between them is kept.
  EXPECT_EQ(field->GetText(), "ab");
  EXPECT_TRUE(field->Type("é€😀"));  // two, three and four bytes: the limit counts characters
  // "ab" leaves room for one more character, so the two-byte one goes in and the other two are
  // refused.
  EXPECT_EQ(field->GetText(), "abé");
  EXPECT_TRUE(field->Backspace());
  EXPECT_EQ(field->GetText(), "ab");

  // A listener that ends the edit on a key: the keys still to come go nowhere.
  field->SetCharacterLimit(0);
  field->OnValueChanged().Add([field](const std::string& s) {
    if (s == "abx") field->EndEdit();
  });
  // A limit of 3 would have refused 'y' and 'z' by itself. With the limit lifted, only the end of
  // the edit at "abx" can be what stops them.
  EXPECT_TRUE(field->Type("xyz"));
  EXPECT_EQ(field->GetText(), "abx");
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
