// The vibration player: each request type to the package's preset, the switch that silences
// it, and the switch stored per player (moved from the bare key of older versions).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/profile/haptics/HapticsPm.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "engine/Preferences.h"
#include "sdk/core/Installed.h"
#include "sdk/haptics/Haptics.h"
#include "support/EngineFixture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Haptics;
namespace FRx = Vornek::Framework::Rx;
namespace Preferences = Engine::Preferences;
using Sdk::HapticPreset;

class HapticsPmTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    store = std::make_shared<LocalKeyValueStorage>();
    store->SetUserId("p-1");
  }
  void TearDown() override {
    if (pm) pm->Dispose();
    pm.reset();
    EngineFixture::TearDown();
  }
  void Create() { pm = HapticsPm::Create({callHaptic, hapticsDisabled, store}); }

  Sdk::Installed<Sdk::Haptics>::Scope device;
  std::shared_ptr<LocalKeyValueStorage> store;
  std::shared_ptr<FRx::ReactiveEvent<HapticTypes>> callHaptic = std::make_shared<FRx::ReactiveEvent<HapticTypes>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>();
  std::shared_ptr<HapticsPm> pm;
};

TEST_F(HapticsPmTest, EachTypePlaysThePresetOfItsNumberAndTheRestPlayNothing) {
  struct Case {
    HapticTypes type;
    HapticPreset played;
  };
  const Case cases[] = {
      {HapticTypes::SELECTION, HapticPreset::Selection},      {HapticTypes::SUCCESS, HapticPreset::Success},
      {HapticTypes::WARNING, HapticPreset::Warning},          {HapticTypes::FAILURE, HapticPreset::Failure},
      {HapticTypes::LIGHT_IMPACT, HapticPreset::LightImpact}, {HapticTypes::MEDIUM_IMPACT, HapticPreset::MediumImpact},
      {HapticTypes::HEAVY_IMPACT, HapticPreset::HeavyImpact}, {HapticTypes::RIGID_IMPACT, HapticPreset::RigidImpact},
      {HapticTypes::SOFT_IMPACT, HapticPreset::SoftImpact},   {HapticTypes::NONE, HapticPreset::None},
      {static_cast<HapticTypes>(12), HapticPreset::None},     {static_cast<HapticTypes>(-3), HapticPreset::None},
  };
  Create();
  for (const auto& c : cases) {
    device->Clear();
    callHaptic->Notify(c.type);
    ASSERT_EQ(device->Calls().CountOf("PlayPreset"), 1u) << static_cast<int>(c.type);
    EXPECT_EQ(device->Calls().LastCallTo("PlayPreset")->args, std::vector<std::string>{std::string(ToString(c.played))})
        << static_cast<int>(c.type);
  }
  EXPECT_EQ(device->Played().size(), 0u) << "the no-preset value vibrates nothing";
}

TEST_F(HapticsPmTest, TheSwitchSilencesAndIsStoredPerPlayer) {
  Create();
  EXPECT_FALSE(hapticsDisabled->Value());
  hapticsDisabled->SetValue(true);
  callHaptic->Notify(HapticTypes::HEAVY_IMPACT);
  EXPECT_EQ(device->Calls().CountOf("PlayPreset"), 0u);
  EXPECT_EQ(Preferences::GetString("p-1_HAPTICS_DISABLED"), "true");

  pm->Dispose();
  hapticsDisabled->SetValue(false);
  Create();  // the stored switch wins over the shared member's value
  EXPECT_TRUE(hapticsDisabled->Value());
}

TEST_F(HapticsPmTest, TheBareKeyOfAnOlderVersionBecomesThePlayersSwitch) {
  Preferences::SetInt(HapticsPm::HAPTICS_DISABLED, 1);
  Create();
  EXPECT_TRUE(hapticsDisabled->Value());
  EXPECT_FALSE(Preferences::HasKey(HapticsPm::HAPTICS_DISABLED));
}

}  // namespace
