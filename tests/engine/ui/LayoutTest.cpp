// Rectangles through their parents (anchors, pivots, canvas scale, screen size), canvas
// group values through parents, scroll lists, the wheel picker and layout groups.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollWheelPicker.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Allows 1e-3 in each component, since positions pass through scales, pivots and a rotation in
// floating point. Sizes and anchored positions are compared exactly instead.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

class LayoutTest : public EngineFixture {
 protected:
  // A 1080 x 1920 screen at scale 2 makes the root 540 x 960 canvas units. World positions are
  // screen pixels, so the tests multiply units by 2, or halve pixel distances, to go from one to
  // the other.
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(1080, 1920);
    canvasObject = GameObject::Create("Canvas").Get();
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetScaleFactor(2);
    canvasRect = &RectTransform::Of(*canvasObject);
  }
  RectTransform& NewRect(const char* name, GameObject* parent) {
    return RectTransform::Of(*GameObject::Create(name, parent).Get());
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* canvasRect = nullptr;
};

TEST_F(LayoutTest, RootCanvasCoversTheScreenAndChildrenFollowAnchors) {
  EXPECT_EQ(canvasRect->Size(), (Vector2{540, 960}));
  // The root's pivot is at its centre, so its position is half the screen in pixels. That this
  // equals the size in units is a coincidence of scale 2.
  ExpectNear(canvasRect->Position(), {540, 960, 0});

  // A top bar stretched across the top, 100 units high, pivot at its top.
  auto& bar = NewRect("Bar", canvasObject);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, 100});
  // Size is the anchor span times the parent's size plus the size delta: 1 x 540 + 0 wide, 0 x 960
  // + 100 high.
  EXPECT_EQ(bar.Size(), (Vector2{540, 100}));
  auto corners = bar.GetWorldCorners();
  // y grows upwards, and 100 units are 200 pixels: 1920 - 200 = 1720.
  ExpectNear(corners[0], {0, 1720, 0});     // lower left, in screen pixels
  ExpectNear(corners[2], {1080, 1920, 0});  // upper right
  canvasRect->SetPivot({0, 0});             // the root still spans the screen
  ExpectNear(bar.GetWorldCorners()[0], {0, 1720, 0});
  canvasRect->SetPivot({0.5f, 0.5f});

  // A badge at the bar's right end, rotated and scaled with its parent.
  auto& badge = NewRect("Badge", &bar.gameObject());
  badge.SetAnchors({1, 0.5f}, {1, 0.5f});
  badge.SetAnchoredPosition({-20, 0});
  badge.SetSizeDelta({40, 40});
  // The anchor is the middle of the bar's right edge, at pixel (1080, 1820). The offset of -20
  // units moves it 40 pixels left.
  ExpectNear(badge.Position(), {1040, 1820, 0});
  bar.SetLocalScale({0.5f, 0.5f, 1});
  // The bar shrinks about its pivot at pixel (540, 1920). The badge lies 270 - 20 = 250 units
  // right of that and 50 below, and each unit is now 2 x 0.5 = 1 pixel.
  ExpectNear(badge.Position(), {540 + 250, 1920 - 50, 0});

  // Setting a world position round-trips through the anchors.
  badge.SetPosition({700, 1900, 0});
  // The setter has to undo the bar's half scale as well as the canvas scale: (700, 1900) is an
  // anchored position of (-110, 30).
  ExpectNear(badge.Position(), {700, 1900, 0});

  // A new screen size stretches the bar with it.
  Screen::SetSize(2160, 1920);
  // Size leaves out the bar's own local scale of 0.5: 2160 / 2 = 1080.
  EXPECT_EQ(bar.Size(), (Vector2{1080, 100}));
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2160, 1920}));
  // A NaN width and a negative height are each turned down whole, so the area set by the resize
  // survives both calls.
  Screen::SetSafeArea({0, 0, std::numeric_limits<float>::quiet_NaN(), 10});  // refused
  Screen::SetSafeArea({0, 0, 100, -1});
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2160, 1920}));
}

TEST_F(LayoutTest, OffsetsMoveEdgesAndRotationTurnsChildren) {
  auto& panel = NewRect("Panel", canvasObject);
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetSizeDelta({0, 0});
  panel.SetOffsetMin({0, 30});   // clear of a bottom inset
  panel.SetOffsetMax({0, -45});  // and a notch
  // With stretched anchors the offsets are insets from the parent's edges: 960 - 30 - 45 = 885,
  // the width staying 540.
  EXPECT_EQ(panel.Size(), (Vector2{540, 885}));
  EXPECT_EQ(panel.OffsetMin(), (Vector2{0, 30}));
  EXPECT_EQ(panel.OffsetMax(), (Vector2{0, -45}));

  auto& child = NewRect("Child", &panel.gameObject());
  child.SetAnchoredPosition({10, 0});
  // Must be read before the panel turns. The centre can be read afterwards because a rotation
  // leaves the pivot where it is.
  Vector3 before = child.Position();
  panel.SetLocalEulerAngles({0, 0, 90});
  Vector3 center = panel.Position();
  // A quarter turn about z is counterclockwise: 10 units, or 20 pixels, to the right become 20
  // pixels up.
  ExpectNear(child.Position() - center, {0, (before - center).x, 0});
  // The child has no rotation of its own; the angle is the panel's, inherited.
  EXPECT_EQ(child.EulerAngles().z, 90);
}

TEST_F(LayoutTest, CanvasGroupValuesCombineThroughParents) {
  auto* outer = canvasObject->AddComponent<CanvasGroup>();
  auto& middle = NewRect("Middle", canvasObject);
  auto* inner = middle.gameObject().AddComponent<CanvasGroup>();
  auto& leaf = NewRect("Leaf", &middle.gameObject());
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  // The leaf has no group itself, so its value is the product over its ancestors, 0.5 x 0.5.
  EXPECT_EQ(CanvasGroup::AlphaAt(leaf.gameObject()), 0.25f);
  EXPECT_TRUE(CanvasGroup::InteractableAt(leaf.gameObject()));

  // One group that is not interactable is enough to switch off what is below it, whatever the
  // inner group says.
  outer->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::InteractableAt(leaf.gameObject()));
  // Cuts the walk up at the inner group: the outer's interactable flag and its alpha both stop
  // counting, leaving the inner 0.5.
  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::InteractableAt(leaf.gameObject()));
  EXPECT_EQ(CanvasGroup::AlphaAt(leaf.gameObject()), 0.5f);
  // Out of range alpha is clamped to 1.
  inner->SetAlpha(7);
  EXPECT_EQ(inner->Alpha(), 1);
}

TEST_F(LayoutTest, ScrollListFollowsDragsWithinItsContent) {
  auto& viewport = NewRect("List", canvasObject);
  viewport.SetSizeDelta({200, 300});
  auto* scroll = viewport.gameObject().AddComponent<ScrollRect>();
  auto& content = NewRect("Content", &viewport.gameObject());
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  // Content of 900 in a viewport of 300 leaves 600 units of travel. Pinned by its top left, its
  // anchored y runs from 0 at the top (normalized 1) to 600 at the bottom (normalized 0).
  content.SetSizeDelta({200, 900});
  scroll->SetContent(&content);
  std::vector<float> positions;
  scroll->OnValueChanged().Add([&](Vector2 p) { positions.push_back(p.y); });

  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EventSystem::DragBy(viewport.gameObject(), {50, 600}, 2);  // 300 canvas units up at scale 2
  EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 300}));  // horizontal is off
  // 1 - 300 / 600.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5, 1e-6);
  EventSystem::DragBy(viewport.gameObject(), {0, 5000});
  // The drag asks for 300 + 2500 = 2800 units and stops at 600.
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);  // clamped at the bottom
  // Three values from two drags: a single drag can notify more than once on its way.
  EXPECT_EQ(positions.size(), 3u);
  scroll->SetVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());  // ignored
  EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 600}));

  scroll->SetEnabled(false);  // a parent carousel took the drag
  // Enabled, the list would go back 300 units, to a normalized 0.5.
  EventSystem::DragBy(viewport.gameObject(), {0, -600});
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(LayoutTest, WheelPickerClampsAndNotifiesChanges) {
  auto* picker = canvasObject->AddComponent<ScrollWheelPicker>();
  std::vector<int> changes;
  picker->OnSelectedIndexChanged().Add([&](int i) { changes.push_back(i); });
  // Without options there is no selection, and scrolling reports that nothing moved.
  EXPECT_EQ(picker->SelectedIndex(), -1);
  EXPECT_FALSE(picker->ScrollBy(1));
  // Filling an empty picker selects index 0 and notifies, the first entry in changes.
  picker->SetOptions({"Jan", "Feb", "Mar"});
  EXPECT_TRUE(picker->ScrollBy(5));
  EXPECT_EQ(picker->SelectedOption(), "Mar");
  // The selection falls back to the last remaining index, 1, and notifies again.
  picker->SetOptions({"1", "2"});  // index 2 no longer exists
  canvasObject->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  // A group that lets raycasts through makes the picker refuse input, so index 0 is not recorded
  // below.
  EXPECT_FALSE(picker->Select(0));
  EXPECT_EQ(changes, (std::vector<int>{0, 2, 1}));
  canvasObject->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_TRUE(picker->ScrollBy(std::numeric_limits<int>::min()));  // long flicks stop at the ends
  EXPECT_TRUE(picker->ScrollBy(std::numeric_limits<int>::max()));
  // The two flicks add the first index and then the last.
  EXPECT_EQ(changes, (std::vector<int>{0, 2, 1, 0, 1}));
}

TEST_F(LayoutTest, AnEndlessWheelWrapsPastBothEnds) {
  auto* picker = canvasObject->AddComponent<ScrollWheelPicker>();
  picker->SetEndless(true);
  picker->SetOptions({"Jan", "Feb", "Mar"});
  picker->SetSelectedIndex(3);  // one past the end is the first again
  EXPECT_EQ(picker->SelectedIndex(), 0);
  EXPECT_TRUE(picker->ScrollBy(-1));
  // One step back from index 0 wraps to 2.
  EXPECT_EQ(picker->SelectedOption(), "Mar");
  EXPECT_TRUE(picker->ScrollBy(4));
  // 2 + 4 = 6, which wraps to 0.
  EXPECT_EQ(picker->SelectedOption(), "Jan");
  EXPECT_TRUE(picker->ScrollBy(std::numeric_limits<int>::min()));  // no overflow on a long flick
  // In C++ the remainder of a negative number is negative or zero, so wrapping has to lift it back
  // into range. Here -2147483648 % 3 is -2, which stands for index 1.
  EXPECT_GE(picker->SelectedIndex(), 0);
}

TEST_F(LayoutTest, LayoutGroupsPlaceActiveChildrenInOrder) {
  auto& row = NewRect("Row", canvasObject);
  row.SetSizeDelta({500, 100});
  auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group->SetPadding({.left = 10, .top = 5});
  group->SetSpacing(20);
  auto& a = NewRect("A", &row.gameObject());
  auto& hidden = NewRect("Hidden", &row.gameObject());
  auto& b = NewRect("B", &row.gameObject());
  a.SetSizeDelta({50, 40});
  b.SetSizeDelta({60, 40});
  // An inactive child takes neither a slot nor spacing, so B follows A directly.
  hidden.gameObject().SetActive(false);
  Step();                                                               // arranged in the late update
  auto left = [](RectTransform& r) { return r.GetWorldCorners()[1]; };  // upper left
  Vector3 origin = row.GetWorldCorners()[1];
  ExpectNear((left(a) - origin) / 2, {10, -5, 0});
  // Padding 10 + A's 50 + spacing 20 = 80. y is negative because children hang below the row's
  // upper edge.
  ExpectNear((left(b) - origin) / 2, {80, -5, 0});
  // Built from the children, not from the row's own 500 x 100: 10 + 50 + 20 + 60 wide, 5 + 40
  // high.
  EXPECT_EQ(group->PreferredSize(), (Vector2{140, 45}));

  auto* grid = NewRect("Grid", canvasObject).gameObject().AddComponent<GridLayoutGroup>();
  // Two cells and a gap take 210 of the 250 units; a third would need 320.
  RectTransform::Of(grid->gameObject()).SetSizeDelta({250, 500});
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 10});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(&NewRect("Cell", &grid->gameObject()));
  // Places the cells at once, without waiting for a late update.
  grid->Arrange();
  EXPECT_EQ(cells[2]->Size(), (Vector2{100, 50}));
  Vector3 gridOrigin = RectTransform::Of(grid->gameObject()).GetWorldCorners()[1];
  ExpectNear((left(*cells[1]) - gridOrigin) / 2, {110, 0, 0});
  ExpectNear((left(*cells[2]) - gridOrigin) / 2, {0, -60, 0});  // two fit in a row

  // 250 / 1e-8 is 2.5e10 columns, more than an int holds, so the count has to be limited before it
  // is used as one. Spacing goes to zero too, since gaps of 10 would leave room for about 26.
  grid->SetCellSize({1e-8f, 50});  // billions would fit: one row of all three
  grid->SetSpacing({0, 0});
  EXPECT_EQ(grid->PreferredSize().y, 50);

  // A column stacks downwards, the widest child giving its width.
  auto& column = NewRect("Column", canvasObject);
  auto* vertical = column.gameObject().AddComponent<VerticalLayoutGroup>();
  vertical->SetSpacing(5);
  NewRect("Top", &column.gameObject()).SetSizeDelta({30, 20});
  auto& bottom = NewRect("Bottom", &column.gameObject());
  bottom.SetSizeDelta({70, 10});
  vertical->Arrange();
  // Top's height of 20 plus spacing 5.
  ExpectNear((left(bottom) - column.GetWorldCorners()[1]) / 2, {0, -25, 0});
  // The wider child's 70, by 20 + 5 + 10.
  EXPECT_EQ(vertical->PreferredSize(), (Vector2{70, 35}));
}

}  // namespace
