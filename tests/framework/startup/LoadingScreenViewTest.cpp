/*
 * Drives a loading screen by its show, hide and type events in small fixed frames and reads back
 * the canvas group's opacity and whether a button outside it can be clicked. Shows and hides are
 * counted, and the screen stays while a show is outstanding. The last hide starts a fade of 0.225
 * s, but not before 0.6 s have passed since the screen appeared. Input stays blocked until the
 * fade has ended.
 */
#include <gtest/gtest.h>

#include "LoadingScreenParts.h"
#include "ScreenFixture.h"
#include "engine/Time.h"
#include "engine/transform/Transform.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"

using namespace Vornek::Framework;
namespace FRx = Vornek::Framework::Rx;

namespace {

// Frames are short against the 0.225 s fade, so the times checked below are met to within about a
// frame.
constexpr double DT = 0.01;

class LoadingScreenViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    _parts = StartupTest::BuildLoadingScreen(UiRoot());
    StartupTest::BuildButtonOutside();
    _parts.view->SetCtx({_avatarId, _storage, _show, _hide, _setType});
    Step(1, DT);
  }
  void TearDown() override {
    _show->Dispose();
    _hide->Dispose();
    _setType->Dispose();
    ScreenFixture::TearDown();
  }

  void RunFor(double seconds) { StepSeconds(seconds, DT); }
  float Alpha() const { return _parts.group->Alpha(); }
  // This really clicks: the button lies outside the loading screen, so a click that does not land
  // means the screen caught it.
  bool InputBlocked() { return !Click("Behind"); }

  std::shared_ptr<FRx::ReactiveTrigger> _show = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> _hide = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveEvent<LoadingScreenType>> _setType = std::make_shared<FRx::ReactiveEvent<LoadingScreenType>>();
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> _avatarId = std::make_shared<::Rx::ReactiveProperty<std::string>>();
  std::shared_ptr<::Rx::ReactiveProperty<std::shared_ptr<Vornek::Quintar::RemoteSpritesStorage>>> _storage =
      std::make_shared<::Rx::ReactiveProperty<std::shared_ptr<Vornek::Quintar::RemoteSpritesStorage>>>();
  StartupTest::LoadingScreenParts _parts;
};

}  // namespace

TEST_F(LoadingScreenViewTest, RequestsAreCountedAndAHideWithoutShowChangesNothing) {
  EXPECT_FALSE(InputBlocked());
  _show->Notify();
  _show->Notify();
  _hide->Notify();
  RunFor(2);
  EXPECT_TRUE(_parts.view->DisplayState());
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(InputBlocked());
  _hide->Notify();
  // The minimum passed during the 2 s before, so 0.3 s cover the whole 0.225 s fade.
  RunFor(0.3);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(InputBlocked());
  _hide->Notify();  // nothing outstanding
  EXPECT_EQ(_parts.view->RequestCounter(), 0);
  _show->Notify();  // a single show is enough again
  // No frame runs between the show and this check: the opacity is set at once, without a fade in.
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(InputBlocked());
}

TEST_F(LoadingScreenViewTest, StaysOpaqueForTheMinimumThenFadesWithInputBlockedThroughout) {
  _show->Notify();
  RunFor(0.1);
  _hide->Notify();
  RunFor(0.45);  // 0.55 s after it appeared
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(InputBlocked());
  RunFor(0.15);  // 0.7 s: fading
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  EXPECT_TRUE(InputBlocked());
  RunFor(0.1);  // 0.8 s: still inside the 0.225 s fade
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_TRUE(InputBlocked());
  RunFor(0.06);  // past 0.6 + 0.225
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(_parts.group->BlocksRaycasts());
  EXPECT_FALSE(_parts.group->Interactable());
  EXPECT_FALSE(InputBlocked());
}

TEST_F(LoadingScreenViewTest, ALateHideFadesAtOnce) {
  _show->Notify();
  RunFor(2);
  _hide->Notify();
  // 0.1 s is inside the fade; 0.1 + 0.15 = 0.25 s is past its end.
  RunFor(0.1);
  EXPECT_LT(Alpha(), 1.0f);
  RunFor(0.15);
  EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(LoadingScreenViewTest, TimeScaleZeroStopsTheSpinnerButNotTheFade) {
  auto& spinner = Engine::Transform::Of(*_parts.spinner);
  _show->Notify();
  RunFor(0.5);
  float turned = spinner.LocalEulerAngles().z;
  // 90 degrees a second for 0.5 s give 45; one frame turns 0.9, so the tolerance allows one frame
  // more or less.
  EXPECT_NEAR(turned, 45.0f, 1.0f);
  Engine::Time::SetTimeScale(0);
  _hide->Notify();
  RunFor(1);
  EXPECT_EQ(spinner.LocalEulerAngles().z, turned);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(InputBlocked());
}

TEST_F(LoadingScreenViewTest, VariantFollowsTheTypeAndReturnsToDefaultAfterTheFade) {
  EXPECT_TRUE(_parts.defaultVariant->ActiveSelf());
  EXPECT_FALSE(_parts.exitVariant->ActiveSelf());
  _setType->Notify(LoadingScreenType::ExitTournament);
  _show->Notify();
  EXPECT_TRUE(_parts.exitVariant->ActiveSelf());
  EXPECT_FALSE(_parts.defaultVariant->ActiveSelf());
  _hide->Notify();
  RunFor(1);
  EXPECT_TRUE(_parts.defaultVariant->ActiveSelf());
  EXPECT_FALSE(_parts.exitVariant->ActiveSelf());

  _setType->Notify(LoadingScreenType::WatchAds);  // no such variant here
  EXPECT_TRUE(_parts.defaultVariant->ActiveSelf());
}

TEST_F(LoadingScreenViewTest, AShowDuringTheFadeCompletesItAndShowsDefaultAtFullOpacity) {
  _show->Notify();
  RunFor(1);
  _hide->Notify();
  RunFor(0.1);  // fading
  _setType->Notify(LoadingScreenType::ExitTournament);
  // The show ends the running fade first, and that end resets the variant to Default, so the type
  // set just before it is lost.
  _show->Notify();
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(InputBlocked());
  EXPECT_TRUE(_parts.defaultVariant->ActiveSelf());
  EXPECT_FALSE(_parts.exitVariant->ActiveSelf());
  RunFor(1);
  EXPECT_EQ(Alpha(), 1.0f);
}
