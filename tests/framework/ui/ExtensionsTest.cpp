// Number, layer, rectangle and time operations.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/text/DateTime.h"
#include "framework/ui/extensions/IntExtensions.h"
#include "framework/ui/extensions/LayerExtensions.h"
#include "framework/ui/extensions/RectTransformExtensions.h"
#include "framework/ui/extensions/TimeExtensions.h"

namespace {

using namespace Vornek::Framework;
using namespace Vornek::Framework::Extensions;

// Halves round away from zero, so 1250 is 1.25 thousand and gives 1.3K. There is no unit above K:
// 999950 rounds up to 1000.0K. INT_MIN is included because its absolute value does not fit in 32
// bits.
TEST(IntExtensionsTest, ShortFormatKeepsSmallNumbersAndRoundsThousandsToOneDecimal) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "0"},           {999, "999"},          {-999, "-999"},   {1000, "1.0K"},
      {1250, "1.3K"},     {1500, "1.5K"},        {-2500, "-2.5K"}, {-1000, "-1.0K"},
      {999949, "999.9K"}, {999950, "1000.0K"},   {INT_MAX, "2147483.6K"},
      {INT_MIN, "-2147483.6K"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(IntExtensions::ToShortFormat(value), expected) << value;
}

// Numbers ending in 11, 12 or 13 take "th" before the last digit is considered. So 111 gives 111th
// although it ends in 1, while 101 and 21 give "st".
TEST(IntExtensionsTest, OrdinalSuffixFollowsTheLastTwoDigits) {
  const std::vector<std::pair<uint32_t, std::string>> cases = {
      {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},
      {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
      {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {4294967295u, "4294967295th"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(IntExtensions::ToOrdinal(value), expected) << value;
}

TEST(LayerExtensionsTest, MasksHoldOneBitPerLayerAndRefuseLayersOutOfRange) {
  // 0x80000001 has only bits 0 and 31 set, so the top layer is found and layer 30 is not. The
  // signed -1 has all 32 bits set and checks that the sign bit counts as layer 31.
  EXPECT_TRUE(LayerExtensions::ContainsLayer(0x80000001u, 31));
  EXPECT_TRUE(LayerExtensions::ContainsLayer(int32_t{-1}, 31));
  EXPECT_FALSE(LayerExtensions::ContainsLayer(0x80000001u, 30));
  // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so such layers must
  // be turned away before the shift, even with a full mask.
  EXPECT_FALSE(LayerExtensions::ContainsLayer(~0u, 32));
  EXPECT_FALSE(LayerExtensions::ContainsLayer(~0u, -1));

  EXPECT_EQ(LayerExtensions::ToLayerCollisionMask(5), 0xFFFFFFFFu);
  // Layer 8 ignores the even layers.
  auto oddOnly = [](int a, int b) { return a != 8 || b % 2 == 1; };
  // The callback receives the layer asked for first and the other layer second. Accepting odd
  // layers sets bits 1, 3, 5 and so on, which makes each hexadecimal digit A.
  EXPECT_EQ(LayerExtensions::ToLayerCollisionMask(8, oddOnly), 0xAAAAAAAAu);
  EXPECT_EQ(LayerExtensions::ToLayerCollisionMask(32), 0u);
}

TEST(TimeExtensionsTest, AnalyticsTimeIsUniversalSortable) {
  // The quarter second is there to show that the sortable form drops fractions of a second.
  auto time = FromCivil({.year = 2024, .month = 5, .day = 1, .hour = 13, .minute = 45, .second = 0, .nanosecond = 250000000});
  ASSERT_TRUE(time);
  EXPECT_EQ(TimeExtensions::ToAnalyticsUniversalTime(*time), "2024-05-01 13:45:00Z");
}

class RectTransformExtensionsTest : public EngineFixture {};

TEST_F(RectTransformExtensionsTest, SubRootCopiesTheParentsPlacementAsItsLastChild) {
  auto* parentObject = Engine::GameObject::Create("UiRoot").Get();
  auto& parent = Engine::UI::RectTransform::Of(*parentObject);
  parent.SetAnchors({0, 0}, {1, 1});
  parent.SetAnchoredPosition({3, 4});
  parent.SetSizeDelta({-10, -20});
  // The scale is the one property that is not copied. The new root lies inside the parent and
  // already inherits its factor of 2; copying it would scale the content by 4.
  parent.SetLocalScale({2, 2, 1});
  Engine::GameObject::Create("Existing", parentObject);

  auto& sub = RectTransformExtensions::CreateSubRoot(parent, "MainScreensRoot");
  EXPECT_EQ(sub.gameObject().Name(), "MainScreensRoot");
  EXPECT_EQ(sub.gameObject().Parent(), parentObject);
  // Index 1 places the new root after "Existing", which holds index 0.
  EXPECT_EQ(sub.gameObject().SiblingIndex(), 1u);
  EXPECT_EQ(sub.AnchorMin(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(sub.AnchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(sub.AnchoredPosition(), (Engine::Vector2{3, 4}));
  EXPECT_EQ(sub.SizeDelta(), (Engine::Vector2{-10, -20}));
  EXPECT_EQ(sub.LocalScale(), Engine::Vector3::One());
}

}  // namespace
