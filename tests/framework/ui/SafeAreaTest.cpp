// Safe-area components applied from the engine's screen safe area, and re-applied (from
// their defaults, never cumulatively) when the screen, its safe area, the canvas scale or
// the margins change.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/safearea/SafeAreaHeightExpander.h"
#include "framework/ui/safearea/SafeAreaScreenMargin.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vornek::Framework::UI::SafeAreaHeightExpander;
using Vornek::Framework::UI::SafeAreaScreenMargin;
using Margins = SafeAreaScreenMargin::Margins;

class SafeAreaTest : public EngineFixture {
 protected:
  // The rectangle is x, y, width and height from the lower left, so the right inset is 1080 - (30
  // + 1000) = 50 and the top inset 1920 - (60 + 1760) = 100. The canvas scale of 2 halves them in
  // canvas units.
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(1080, 1920);
    // Insets in pixels: left 30, right 50, bottom 60, top 100.
    Screen::SetSafeArea({30, 60, 1000, 1760});
    auto* canvasObject = GameObject::Create("Canvas").Get();
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetScaleFactor(2);
    panel = GameObject::Create("Panel", canvasObject).Get();
  }

  // With stretched anchors the offsets are the gaps to the parent's corners. Four different
  // non-zero values make a swapped edge or a lost default visible.
  RectTransform& StretchedPanel() {
    auto& rect = RectTransform::Of(*panel);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetOffsetMin({4, 6});
    rect.SetOffsetMax({-8, -10});
    return rect;
  }

  Canvas* canvas = nullptr;
  GameObject* panel = nullptr;
};

// The bar starts 80 high. TOP adds 100 / 2 = 50 and BOTTOM adds 60 / 2 = 30, while the width of
// 500 stays as it was.
TEST_F(SafeAreaTest, HeightExpanderGrowsByItsSidesInsetInCanvasUnits) {
  struct Case {
    SafeAreaHeightExpander::Side side;
    float expectedHeight;
  };
  for (auto [side, expectedHeight] : {Case{SafeAreaHeightExpander::Side::TOP, 80 + 50},
                                      Case{SafeAreaHeightExpander::Side::BOTTOM, 80 + 30}}) {
    auto* bar = GameObject::Create("Bar", panel).Get();
    auto& rect = RectTransform::Of(*bar);
    rect.SetSizeDelta({500, 80});
    bar->AddComponent<SafeAreaHeightExpander>()->side = side;
    Step();
    EXPECT_EQ(rect.SizeDelta(), (Vector2{500, expectedHeight}));
  }
}

TEST_F(SafeAreaTest, HeightExpanderReappliesFromItsDefaultWhenTheScreenChanges) {
  auto& rect = RectTransform::Of(*panel);
  rect.SetSizeDelta({500, 80});
  panel->AddComponent<SafeAreaHeightExpander>();  // TOP
  // The first frame stores the current height of 80 as the default, so the size has to be set
  // before this Step.
  Step();
  ASSERT_EQ(rect.SizeDelta().y, 130);

  rect.SetSizeDelta({500, 1});  // a layout change of its own
  Step(3);
  EXPECT_EQ(rect.SizeDelta().y, 1);  // the screen did not change: not applied again

  // Without the scale the top inset counts in full: 80 + 100 = 180. Starting from the present
  // height of 1 would give 101.
  canvas->SetScaleFactor(1);
  Step();
  EXPECT_EQ(rect.SizeDelta().y, 180);

  // A safe area as large as the screen has no inset, so the bar returns to its default height.
  Screen::SetSafeArea({0, 0, 1080, 1920});
  Step();
  EXPECT_EQ(rect.SizeDelta().y, 80);

  Screen::SetSize(1920, 1080);
  // In landscape the top inset is 1080 - 1040 = 40, giving 80 + 40 = 120. Size and safe area are
  // both changed before the Step, so the component sees them together.
  Screen::SetSafeArea({0, 0, 1920, 1040});
  Step();
  EXPECT_EQ(rect.SizeDelta().y, 120);
}

// Left and bottom insets are added to the minimum offset, right and top insets are subtracted from
// the maximum offset. The flags can be combined, and an edge without its flag keeps its default.
TEST_F(SafeAreaTest, ScreenMarginMovesOnlyTheEdgesItNames) {
  struct Case {
    Margins margins;
    Vector2 offsetMin;
    Vector2 offsetMax;
  };
  // Defaults (4, 6) and (-8, -10), insets halved by the canvas scale.
  const Case cases[] = {
      {Margins::NONE, {4, 6}, {-8, -10}},
      {Margins::TOP | Margins::BOTTOM, {4, 6 + 30}, {-8, -10 - 50}},
      {Margins::LEFT, {4 + 15, 6}, {-8, -10}},
      {Margins::RIGHT | Margins::TOP, {4, 6}, {-8 - 25, -10 - 50}},
      {Margins::TOP | Margins::BOTTOM | Margins::LEFT | Margins::RIGHT, {4 + 15, 6 + 30}, {-8 - 25, -10 - 50}},
  };
  auto& rect = StretchedPanel();
  auto* margin = panel->AddComponent<SafeAreaScreenMargin>();
  margin->margins = cases[0].margins;
  // One component: each change of `margins` re-applies from the defaults kept at start.
  for (const auto& c : cases) {
    margin->margins = c.margins;
    Step();
    EXPECT_EQ(rect.OffsetMin(), c.offsetMin) << static_cast<int>(c.margins);
    EXPECT_EQ(rect.OffsetMax(), c.offsetMax) << static_cast<int>(c.margins);
  }
}

TEST_F(SafeAreaTest, ScreenMarginFollowsANewSafeArea) {
  auto& rect = StretchedPanel();
  panel->AddComponent<SafeAreaScreenMargin>()->margins = Margins::TOP | Margins::BOTTOM;
  Step();
  ASSERT_EQ(rect.OffsetMax(), (Vector2{-8, -60}));

  // The bottom inset vanishes and the top one becomes (1920 - 1800) / 2 = 60. The offsets are
  // worked out again from the defaults, so the top is -10 - 60 = -70 and the bottom returns to 6.
  Screen::SetSafeArea({0, 0, 1080, 1800});  // notch only
  Step();
  EXPECT_EQ(rect.OffsetMin(), (Vector2{4, 6}));
  EXPECT_EQ(rect.OffsetMax(), (Vector2{-8, -70}));
}

}  // namespace
