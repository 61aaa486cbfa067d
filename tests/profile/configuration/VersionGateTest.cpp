// The version gate: how raw versions read and compare, which minimum each kind of check
// uses on each platform, and the update screen that a required update shows once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/profile/configuration/MandatoryUpdateEntity.h"
#include "app/ui/hub/HubTemplates.h"
#include "engine/Application.h"

using namespace Vornek::Quintar;
namespace FRx = Vornek::Framework::Rx;
using Version = MandatoryUpdateCheckerPm::Version;

namespace {

std::string Text(Version v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

// Dots, commas and slashes split; other characters are removed before the number is read, so
// digits on both sides join up: "1.2.3 (45)" has the patch 345. Missing or empty parts count as 0,
// and a fourth part is ignored.
TEST(VersionGate, RawVersionsKeepOnlyDigitsAndSplitters) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.3", "1.2.3"},       {"1.2/3", "1.2.3"},     {"1,2,3", "1.2.3"},   {"1.2.3 (45)", "1.2.345"},
      {"1.2.3b4", "1.2.34"},    {"", "0.0.0"},          {"2", "2.0.0"},       {"1..3", "1.0.3"},
      {"1.2.3.4", "1.2.3"},     {"v1.10", "1.10.0"},    {"4294967296.1", "0.1.0"},  // too large: 0
      {"2147483647.0", "2147483647.0.0"},
  };
  for (auto [raw, expected] : cases) EXPECT_EQ(Text(MandatoryUpdateCheckerPm::ParseRawVersion(raw)), expected) << raw;
}

// Parts compare as numbers from major to patch, and the first difference decides: 2.0.0 passes
// against 1.99.99. An equal version passes too, and an empty minimum reads as 0.0.0, which no
// version is below.
TEST(VersionGate, AnUpdateIsRequiredOnlyBelowTheMinimum) {
  struct Case {
    const char* app;
    const char* minimum;
    bool required;
  };
  const Case cases[] = {
      {"1.4.0", "1.10", true},  // 4 is lower than 10
      {"1.9.9", "2", true},     {"1.0.0", "1", false},   {"1.2.3", "1.2.3", false}, {"1.2.3", "1.2.4", true},
      {"2.0.0", "1.99.99", false}, {"1.0.0", "", false},  // no minimum
  };
  for (const auto& c : cases)
    EXPECT_EQ(MandatoryUpdateCheckerPm::IsUpdateRequired(c.app, c.minimum), c.required) << c.app << " vs " << c.minimum;
}

class MandatoryUpdateTest : public ScreenFixture {
 protected:
  using Configuration = ::Rx::ReactiveProperty<Data::CommonConfigurationPtr>;

  // The tests choose their minimums around 1.4.0: 1.4.1 and 1.5 demand an update, while 1.0 and
  // 1.4.0 itself do not.
  void ConfigureRuntime(Engine::RuntimeOptions& options) override {
    options.platform = "android";
    options.version = "1.4.0";
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    onVersionOutdated->Subscribe([this] { ++outdated; });
  }
  void TearDown() override {
    // The gate is disposed before the events it was given, and all of them before the base fixture
    // is torn down.
    if (gate) gate->Dispose();
    request->Dispose();
    onVersionOutdated->Dispose();
    ScreenFixture::TearDown();
  }

  // Left to each test, because one of them needs a new gate for every platform.
  void CreateGate() {
    gate = MandatoryUpdateEntity::Create({templates.mandatoryUpdateScreenView, UiRootHandle(), configuration, request,
                                          continuousAllowed, onVersionOutdated, "https://play.example/app",
                                          "https://apps.example/app"});
  }
  // The soft minimum comes first for both platforms. The iOS pair is empty by default, which means
  // no minimum.
  static Data::CommonConfigurationPtr Config(std::string androidSoft, std::string androidHard, std::string iosSoft = "",
                                             std::string iosHard = "") {
    return std::make_shared<const Data::CommonConfiguration>(
        "t", ::Rx::OrderedDictionary<std::string, std::string>{},
        0, std::make_shared<Data::PlatformConfiguration>(androidSoft, androidHard),
        std::make_shared<Data::PlatformConfiguration>(iosSoft, iosHard), nullptr);
  }
  // The start-up check, as the initializing state asks for it.
  bool RequestCheck() {
    bool required = false;
    // Counted so that a check with no answer, or with two, fails here instead of passing as "not
    // required".
    int answers = 0;
    request->Notify([&](bool r) {
      required = r;
      ++answers;
    });
    EXPECT_EQ(answers, 1) << "the start-up check must always answer";
    return required;
  }
  size_t OpenScreens() { return Views<UI::MandatoryUpdateScreenView>().size(); }

  ScreenViewsContent templates = [] {
    ScreenViewsContent views;
    UI::HubTemplates::AddTo(views);
    return views;
  }();
  std::shared_ptr<Configuration> configuration = std::make_shared<Configuration>();
  std::shared_ptr<FRx::ReactiveEvent<std::function<void(bool)>>> request =
      std::make_shared<FRx::ReactiveEvent<std::function<void(bool)>>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> continuousAllowed = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<FRx::ReactiveTrigger> onVersionOutdated = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<MandatoryUpdateEntity> gate;
  int outdated = 0;
};

TEST_F(MandatoryUpdateTest, BelowTheSoftMinimumOnlyTheStartUpCheckRequiresAnUpdate) {
  CreateGate();
  // 1.5 is above the running 1.4.0, so this configuration would demand an update if its arrival
  // alone started a check.
  configuration->SetValue(Config("1.5", "1.0"));
  Step(1, 0.02);
  EXPECT_EQ(outdated, 0) << "no check before the initializing state asks";

  EXPECT_TRUE(RequestCheck());
  EXPECT_EQ(outdated, 1);
  Step(1, 0.02);
  EXPECT_EQ(OpenScreens(), 1u);

  // Later answers are in-app checks against the hard minimum; a new start-up check uses the
  // soft one again. The screen that is up stays the only one.
  continuousAllowed->SetValue(true);
  // A new object with the same versions. Its hard minimum 1.0 is met, so the in-app check has
  // nothing to report, while the start-up check below still fails on the soft 1.5.
  configuration->SetValue(Config("1.5", "1.0"));
  EXPECT_TRUE(RequestCheck());
  // Now the hard minimum fails as well, 1.4.1 against 1.4.0, but with the screen already up
  // neither a second one nor a second signal may follow.
  configuration->SetValue(Config("1.5", "1.4.1"));
  Step(1, 0.02);
  EXPECT_EQ(OpenScreens(), 1u);
  EXPECT_EQ(outdated, 1);
}

TEST_F(MandatoryUpdateTest, InAppChecksUseTheHardMinimumOnly) {
  CreateGate();
  // The soft minimum equals the running version, so the start-up check passes and the gate reaches
  // the in-app stage with nothing shown.
  configuration->SetValue(Config("1.4.0", "1.0"));
  EXPECT_FALSE(RequestCheck());
  continuousAllowed->SetValue(true);
  configuration->SetValue(Config("1.9", "1.0"));  // in-app: soft is ignored
  EXPECT_EQ(outdated, 0);
  // The running 1.4.0 is lower than the hard minimum 1.4.1, so the arrival of this configuration
  // raises the signal without any request.
  configuration->SetValue(Config("1.9", "1.4.1"));  // in-app: hard is below the app's
  EXPECT_EQ(outdated, 1);
  Step(1, 0.02);
  EXPECT_EQ(OpenScreens(), 1u);
}

TEST_F(MandatoryUpdateTest, EachPlatformUsesItsOwnMinimumsAndOthersNeverUpdate) {
  // The configuration below asks for 1.0 on android and 9.0 on iOS, so only IPhonePlayer must
  // update. LinuxPlayer has no record of its own and must not fall back to the iOS one.
  const std::pair<const char*, bool> cases[] = {{"IPhonePlayer", true}, {"android", false}, {"LinuxPlayer", false}};
  for (auto [platform, required] : cases) {
    Engine::Application::SetPlatform(platform);
    CreateGate();
    configuration->SetValue(Config("1.0", "1.0", "9.0", "9.0"));
    EXPECT_EQ(RequestCheck(), required) << platform;
    // A gate left alive would answer the next platform's request too, and RequestCheck accepts
    // exactly one answer.
    gate->Dispose();
    // Clears the shared property so the next gate does not start with this round's configuration.
    configuration->SetValue(nullptr);
  }
}

TEST_F(MandatoryUpdateTest, AConfigurationWithoutMinimumsPassesAndStillAnswers) {
  CreateGate();
  configuration->SetValue(Config("", ""));
  EXPECT_FALSE(RequestCheck());
  // The conversion refuses an answer without platforms, but a default-built configuration has null
  // records, and the gate must treat them as no minimum.
  configuration->SetValue(std::make_shared<const Data::CommonConfiguration>());  // no platform records at all
  EXPECT_FALSE(RequestCheck());
  EXPECT_EQ(outdated, 0);
}

}  // namespace
