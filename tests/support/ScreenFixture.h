// A gtest fixture for screen suites: the engine on a virtual clock (EngineFixture: Step,
// StepSeconds, a fresh data folder), a UI root with a canvas that screens open under, the
// log, and what a player does: click a button or type into a field, found by name.
// Templates come from the screens' ui area (HubTemplates::AddTo(views)) or, for a view a
// suite wires itself, from ScreenTemplate<TView>(name, wire).
//   class WaitingScreenTest : public ScreenFixture {};
//   TEST_F(WaitingScreenTest, X) {
//     auto entity = WaitingScreenEntity::Create({views.waitingScreenView, UiRootHandle(), show, hide});
//     Step();
//     EXPECT_TRUE(Click("CloseButton"));
//   }
// Only the screen suites include this, so test_support itself links no framework library.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/ui/screens/ViewTemplate.h"

class ScreenFixture : public EngineFixture {
 protected:
  // A full-screen object with a canvas, made on first use (a suite that loads the app's
  // scenes has their roots instead).
  Engine::GameObject& UiRoot();
  Engine::GameObjectHandle UiRootHandle() { return UiRoot().Handle(); }

  // The TView components under the UI root, inactive ones included, in hierarchy order.
  template <class TView>
  std::vector<TView*> Views() {
    return UiRoot().GetComponentsInChildren<TView>(true);
  }

  // The first active object of that name below `within` (depth-first), or in the loaded
  // scenes when `within` is null.
  static Engine::GameObject* FindActive(std::string_view name, const Engine::GameObject* within = nullptr);
  // Clicks the button (or toggle, or other click handler such as a switch) of that name as a
  // player would: false when there is none or the click does not get through (a button or
  // toggle not interactable or behind a modal overlay).
  static bool Click(std::string_view name, const Engine::GameObject* within = nullptr);
  // Focuses the input field of that name, types `text` and ends the edit, as a player
  // would; false when there is no such field or it refuses focus or the text.
  static bool Type(std::string_view name, std::string_view text, const Engine::GameObject* within = nullptr);

  // A template as an editor prefab: a full-screen root named `name` with an image and a
  // TView; `wire` adds the view's parts (AddButton, AddInputField) and sets its fields.
  template <class TView>
  static Vornek::Framework::ViewTemplate ScreenTemplate(std::string name,
                                                        std::function<void(TView&, Engine::GameObject&)> wire = {}) {
    return {name, [name, wire](Engine::GameObject& parent) {
              auto& root = AddPanel(parent, name);
              auto* view = root.AddComponent<TView>();
              if (wire) wire(*view, root);
              return root.Handle();
            }};
  }
  // Parts of a test's own screens: a full-screen object with an image, a button, a field.
  static Engine::GameObject& AddPanel(Engine::GameObject& parent, std::string name);
  static Engine::UI::Button* AddButton(Engine::GameObject& parent, std::string name);
  static Engine::UI::InputField* AddInputField(Engine::GameObject& parent, std::string name);

  LogCapture log;

 private:
  Engine::GameObjectHandle uiRoot_;
};
