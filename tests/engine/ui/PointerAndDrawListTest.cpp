// The UI as the renderer and the pointer see it, without SDL: where the draw list puts
// rectangles, which object a screen point hits, how presses become clicks and drags, focus
// and keys, the canvas scaler, and the change counter that lets a renderer skip frames.
#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/VisualState.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// A 400 x 800 screen under a root canvas at scale 0.5 (an 800 x 1600 layout).
class PointerAndDrawListTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(400, 800);
    canvas = GameObject::Create("Canvas").Get();
    RectTransform::Of(*canvas);
    canvas->AddComponent<Canvas>()->SetScaleFactor(0.5f);
  }

  // Centred in its parent, offset by (x, y) canvas units.
  GameObject& Node(const char* name, GameObject& parent, float x, float y, float w, float h) {
    auto* object = GameObject::Create(name, &parent).Get();
    auto& rt = RectTransform::Of(*object);
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, y});
    object->AddComponent<Image>();
    return *object;
  }
  Button& ButtonAt(const char* name, GameObject& parent, float x, float y, int& clicks) {
    auto* button = Node(name, parent, x, y, 200, 100).AddComponent<Button>();
    button->AddOnClick([&clicks] { ++clicks; });
    return *button;
  }
  static void Tap(Vector2 at) {
    EventSystem::PointerPressed(at);
    EventSystem::PointerReleased(at);
  }

  GameObject* canvas = nullptr;
};

TEST_F(PointerAndDrawListTest, ItemsSitWhereTheirAnchorsPivotsAndScalePlaceThem) {
  auto& panel = Node("Panel", *canvas, 0, 0, 400, 400);
  auto& rt = *panel.GetComponent<RectTransform>();
  rt.SetAnchors({1, 0}, {1, 0});  // the lower right corner
  rt.SetPivot({1, 0});
  rt.SetAnchoredPosition({-40, 20});
  auto& child = Node("Child", panel, 0, 0, 0, 0);
  child.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0.5f, 1});  // the panel's left half
  child.GetComponent<RectTransform>()->SetLocalScale({2, 1, 1});

  const auto& items = CurrentDrawList();
  ASSERT_EQ(items.size(), 2u);
  // Panel: right edge 40 units in from the screen's (800 units wide), bottom 20 up; at scale 0.5.
  EXPECT_EQ(items[0].origin, (Vector2{(800 - 40 - 400) * 0.5f, 20 * 0.5f}));
  EXPECT_EQ(items[0].axisX, (Vector2{0.5f, 0}));
  EXPECT_EQ(items[0].size, (Vector2{400, 400}));
  // Child: the panel's left half, 200 x 400 units, scaled twice as wide about its centre.
  EXPECT_EQ(items[1].size, (Vector2{200, 400}));
  EXPECT_EQ(items[1].At(0, 0), items[0].At(-100, 0));
  EXPECT_EQ(items[1].At(200, 400), items[0].At(300, 400));
}

TEST_F(PointerAndDrawListTest, ARaycastFindsTheTopmostTargetThatGroupsLetThrough) {
  int back = 0, front = 0;
  ButtonAt("Back", *canvas, 0, 0, back);
  auto& frontButton = ButtonAt("Front", *canvas, 50, 0, front);
  const Vector2 overlap{200 + 10, 400}, backOnly{200 - 40, 400};
  EXPECT_EQ(Raycast(overlap), &frontButton.gameObject());
  EXPECT_EQ(Raycast(backOnly)->Name(), "Back");
  EXPECT_EQ(Raycast({5, 5}), nullptr);

  auto* group = frontButton.gameObject().AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Raycast(overlap)->Name(), "Back") << "a group that lets raycasts through";
  group->SetBlocksRaycasts(true);
  group->SetAlpha(0);
  EXPECT_EQ(Raycast(overlap), &frontButton.gameObject()) << "invisible still catches the pointer";
  frontButton.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(Raycast(overlap)->Name(), "Back");
}

TEST_F(PointerAndDrawListTest, APressReleasedOverTheSameButtonClicksIt) {
  int a = 0, b = 0;
  ButtonAt("A", *canvas, -150, 0, a);  // centred at screen x 125, 100 pixels wide
  ButtonAt("B", *canvas, 150, 0, b);
  const Vector2 onA{125, 400}, onB{275, 400}, beside{125, 300};
  struct Case {
    const char* name;
    Vector2 down, up;
    int a, b;
  };
  const Case cases[] = {
      {"tap on A", onA, onA, 1, 0},
      {"pressed on A, released on B", onA, onB, 0, 0},
      {"pressed beside, released on A", beside, onA, 0, 0},
      {"moved less than the drag threshold", onA, onA + Vector2{EventSystem::DRAG_THRESHOLD - 1, 0}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    a = b = 0;
    EventSystem::PointerPressed(c.down);
    EventSystem::PointerMoved(c.up);
    EventSystem::PointerReleased(c.up);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST_F(PointerAndDrawListTest, MovingPastTheThresholdDragsTheListInsteadOfClickingItsRow) {
  auto& list = Node("List", *canvas, 0, 0, 400, 400);
  auto* scroll = list.AddComponent<ScrollRect>();
  auto& content = Node("Content", list, 0, 0, 400, 1200);
  auto& rt = *content.GetComponent<RectTransform>();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetAnchoredPosition({0, 0});
  scroll->SetContent(&rt);
  int clicks = 0;
  auto& row = ButtonAt("Row", content, 0, 0, clicks);
  row.gameObject().GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  row.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});

  const Vector2 onRow{200, 500 - 25};
  EventSystem::PointerPressed(onRow);
  EventSystem::PointerMoved(onRow + Vector2{0, 30});  // 30 pixels up: 60 canvas units
  EXPECT_TRUE(EventSystem::IsDragging());
  EventSystem::PointerReleased(onRow + Vector2{0, 30});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, 60);

  // The wheel scrolls it as well: a notch down shows what is below.
  EventSystem::Wheel({200, 400}, {0, -20});
  EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, 100);
}

// Records the pointer events a world object gets.
struct WorldTarget : Component, IPointerDownHandler, IDragHandler, IPointerUpHandler {
  std::string* events = nullptr;
  void OnPointerDown(const PointerEventData&) override { *events += "down "; }
  void OnDrag(const PointerEventData&) override { *events += "drag "; }
  void OnPointerUp(const PointerEventData&) override { *events += "up "; }
};

TEST_F(PointerAndDrawListTest, APressTheUiLeavesGoesToTheWorldColliderNearestTheCamera) {
  auto* cameraObject = GameObject::Create("MainCamera").Get();
  cameraObject->SetTag("MainCamera");
  Transform::Of(*cameraObject).SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(4);  // 8 units high: 100 px a unit
  std::string far, near;
  auto collider = [&](const char* name, float z, std::string& events) {
    auto* object = GameObject::Create(name).Get();
    Transform::Of(*object).SetLocalPosition({1, 0, z});
    Transform::Of(*object).SetLocalScale({0.5f, 0.5f, 1});
    object->AddComponent<BoxCollider2D>()->SetSize({2, 2});  // 1 x 1 world units at this scale
    object->AddComponent<WorldTarget>()->events = &events;
  };
  collider("Far", 0, far);
  collider("Near", -1, near);
  int clicks = 0;
  ButtonAt("Button", *canvas, 0, 0, clicks);  // a 100 x 50 px button in the middle of the screen

  EventSystem::PointerPressed({300, 400});  // world (1, 0): only the colliders
  EventSystem::PointerMoved({300, 440});
  EventSystem::PointerReleased({300, 440});
  EXPECT_EQ(near, "down drag up ");
  EXPECT_EQ(far, "");
  Tap({345, 400});  // world (1.45, 0): inside, edges included
  Tap({360, 400});  // beside them
  EXPECT_EQ(near, "down drag up down up ");
  Tap({200, 400});  // the button is above the world
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(near, "down drag up down up ");
}

TEST_F(PointerAndDrawListTest, OneFieldIsFocusedAtATimeAndShowsItsTextInItsLabel) {
  auto& a = Node("A", *canvas, 0, 200, 400, 100);
  auto& b = Node("B", *canvas, 0, -200, 400, 100);
  auto* fieldA = a.AddComponent<InputField>();
  auto* fieldB = b.AddComponent<InputField>();
  auto* label = Node("Text", a, 0, 0, 400, 100).AddComponent<Text>();
  auto* hint = Node("Placeholder", a, 0, 0, 400, 100).AddComponent<Text>();
  fieldA->SetTextComponent(label);
  fieldA->SetPlaceholder(hint);
  fieldA->SetContentType(InputField::ContentType::Password);
  int endEdits = 0;
  fieldA->OnEndEdit().Add([&](const std::string&) { ++endEdits; });

  EXPECT_TRUE(hint->Enabled());
  Tap({200, 500});  // on A
  EXPECT_TRUE(fieldA->IsFocused());
  EXPECT_FALSE(hint->Enabled());
  EventSystem::KeyText("pin");
  EXPECT_EQ(label->GetText(), "***|");
  Tap({200, 300});  // on B: A's edit ends
  EXPECT_FALSE(fieldA->IsFocused());
  EXPECT_TRUE(fieldB->IsFocused());
  EXPECT_EQ(endEdits, 1);
  EXPECT_EQ(label->GetText(), "***");
  EventSystem::KeyText("x");
  EXPECT_EQ(fieldA->GetText(), "pin");
  EXPECT_EQ(fieldB->GetText(), "x");
  Tap({5, 5});  // on nothing: B's edit ends too
  EXPECT_FALSE(fieldB->IsFocused());
}

TEST_F(PointerAndDrawListTest, ACanvasScalerFitsTheReferenceLayoutToTheScreen) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  struct Case {
    int width, height;
    float match, factor;
  };
  for (auto c : {Case{1080, 1920, 0, 1}, Case{540, 960, 0, 0.5f}, Case{540, 960, 1, 0.5f}, Case{1080, 960, 0.5f, 0.70710678f},
                 Case{1080, 960, 1, 0.5f}}) {
    Screen::SetSize(c.width, c.height);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.factor, 1e-5) << c.width << "x" << c.height;
  }
  Screen::SetSize(540, 960);
  scaler->SetMatchWidthOrHeight(0);
  Step();  // a resize is picked up in the next update
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
}

TEST_F(PointerAndDrawListTest, OnlyRealChangesMoveTheVisualCounter) {
  auto& row = Node("Row", *canvas, 0, 0, 100, 100);
  auto* group = canvas->AddComponent<VerticalLayoutGroup>();
  Node("Second", *canvas, 0, 0, 100, 100);
  group->Arrange();
  Step(2);
  const uint64_t settled = VisualState::Version();
  // A layout pass that puts everything where it already is, and setters given the same value.
  Step(3);
  row.GetComponent<RectTransform>()->SetSizeDelta({100, 100});
  row.GetComponent<Image>()->SetColor(Color{});
  row.SetActive(true);
  EXPECT_EQ(VisualState::Version(), settled);
  for (auto change : {+[](GameObject& o) { o.GetComponent<Image>()->SetSprite("x"); },
                      +[](GameObject& o) { o.GetComponent<RectTransform>()->SetLocalScale({2, 2, 1}); },
                      +[](GameObject& o) { o.SetActive(false); },
                      +[](GameObject& o) { o.SetAsLastSibling(); },
                      +[](GameObject& o) { Destroy(&o); }}) {
    const uint64_t before = VisualState::Version();
    change(row);
    EXPECT_NE(VisualState::Version(), before);
  }
}

}  // namespace
