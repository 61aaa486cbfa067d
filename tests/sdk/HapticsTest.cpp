// The haptics stand-in: presets are recorded and played, "no preset" plays nothing, and a
// test's own instance replaces the process-wide one for its scope only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/haptics/Haptics.h"

namespace Sdk {
namespace {

using ::testing::ElementsAre;

// The call log and the played list differ on purpose: four calls are recorded, while None and the
// out-of-range value add nothing to Played().
TEST(Haptics, RecordsEveryCallAndPlaysOnlyRealPresets) {
  Installed<Haptics>::Scope haptics;
  Haptics::Current().PlayPreset(HapticPreset::LightImpact);
  Haptics::Current().PlayPreset(HapticPreset::None);
  // The named presets run from 0 to 8, so 12 has no name; it is recorded as "Unknown(12)".
  Haptics::Current().PlayPreset(static_cast<HapticPreset>(12));
  Haptics::Current().PlayPreset(HapticPreset::Success);

  EXPECT_THAT(haptics->Played(), ElementsAre(HapticPreset::LightImpact, HapticPreset::Success));
  ASSERT_EQ(haptics->Calls().Calls().size(), 4u);
  EXPECT_THAT(haptics->Calls().Calls()[0].args, ElementsAre("LightImpact"));
  EXPECT_THAT(haptics->Calls().Calls()[1].args, ElementsAre("None"));
  EXPECT_THAT(haptics->Calls().Calls()[2].args, ElementsAre("Unknown(12)"));
}

TEST(Haptics, PresetsKeepThePackageOrder) {
  // An entry's position here is its expected numeric value, Selection being 0 and SoftImpact 8.
  // Inserting or reordering enumerators shifts the numbers and fails the loop, which prints the
  // preset's name.
  const HapticPreset inOrder[] = {HapticPreset::Selection,    HapticPreset::Success,     HapticPreset::Warning,
                                  HapticPreset::Failure,      HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                  HapticPreset::HeavyImpact,  HapticPreset::RigidImpact, HapticPreset::SoftImpact};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(static_cast<int>(inOrder[i]), i) << ToString(inOrder[i]);
}

TEST(Haptics, AScopedInstanceIsolatesATest) {
  Installed<Haptics>::Scope outer;
  Haptics::Current().PlayPreset(HapticPreset::Warning);
  {
    // Scopes nest: while this one lives, Current() is the inner instance, which starts with no
    // history.
    Installed<Haptics>::Scope inner;
    EXPECT_EQ(&Haptics::Current(), &*inner);
    EXPECT_TRUE(Haptics::Current().Played().empty());
    Haptics::Current().PlayPreset(HapticPreset::Failure);
  }
  // The end of the block puts the outer instance back with its own record, so Failure does not
  // show up beside Warning.
  EXPECT_EQ(&Haptics::Current(), &*outer);
  EXPECT_THAT(outer->Played(), ElementsAre(HapticPreset::Warning));
}

}  // namespace
}  // namespace Sdk
