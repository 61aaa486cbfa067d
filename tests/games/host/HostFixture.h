// The screen fixture with a small test game registered as a scene ("HostTestGame"): an
// entry point that records the context it is given (and throws in SetCtx for the tuning
// "123", as a game that cannot read its tuning does), a HUD ("Pause"), and on request a
// start screen ("StartButton"), a game timer and a resume countdown. The host's pause
// ("Continue", "Exit", "Sound", "Haptics") and game-over ("Submit") screens are plain
// templates opened under the UI root of a main scene. Host() raises a request as the
// session does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/games/host/GameEntity.h"
#include "app/games/host/ui/GameOverScreenView.h"
#include "app/games/host/ui/GamePauseScreenView.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"

namespace HostTests {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Games;
using Haptics::HapticTypes;
using Sounds::PlaySoundData;

inline constexpr const char* TEST_GAME_SCENE = "HostTestGame";
inline constexpr const char* EMPTY_SCENE = "HostEmptyScene";
inline constexpr const char* UNREADABLE_TUNING = "123";

// How the next load of the test scene is built.
struct TestSceneOptions {
  bool startScreen = true;
  bool pauseTimerScreen = false;
  std::optional<float> gameDurationSeconds;  // none: no game timer
  bool hud = true;
  PauseScorePenaltySettings penalty{2, 100};
  Engine::UI::ScreenOrientation orientation = Engine::UI::ScreenOrientation::LandscapeLeft;
};

// What the test game saw.
struct GameProbe {
  int setCtxCalls = 0;
  std::optional<GameEntryPoint::Ctx> ctx;
  Engine::ComponentHandle<GameEntryPoint> entryPoint;
  Engine::ComponentHandle<GameStartScreenView> startScreen;
  Engine::ComponentHandle<UI::GameInfoScreenView> hud;
  Engine::ComponentHandle<GamePauseTimerScreenView> pauseTimer;
  // isForceExit as the game read it when onExitGame arrived.
  std::optional<bool> forceExitAtExit;
};

class HostFixture : public ScreenFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the host for a request of `scene`; the request is kept in `request`.
  std::shared_ptr<GameEntity> Host(std::string scene = TEST_GAME_SCENE, std::string balance = "{}",
                                   bool withAds = false);
  // Frames until the scene is loaded and wired.
  void Load() { Step(3); }
  GameEntryPoint::Ctx& Game() { return *probe.ctx; }
  UI::GamePauseScreenView* PauseScreen() const;
  UI::GameOverScreenView* GameOverScreen() const;
  std::string TextOf(const Engine::ComponentHandle<Engine::UI::Text>& text) const;
  bool Shown(const Engine::GameObjectHandle& object) const;
  std::optional<GameResultData> Result() const;
  bool Canceled() const { return request && request->GetTask().IsCanceled(); }

  Sdk::Installed<Sdk::Localization>::Scope localization;
  TestSceneOptions sceneOptions;
  GameProbe probe;

  std::shared_ptr<const ContentStorage> content;
  Engine::GameObjectHandle uiRoot;
  std::shared_ptr<GameExecutionContext> request;
  std::shared_ptr<GameEntity> host;

  // The session's members the host is given, and what went through them.
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> showLoading, hideLoading, stopAllSounds;
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<HapticTypes>> callHaptic;
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<PlaySoundData>> playSound;
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<Sounds::StopSoundData>> stopSound;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled, hapticsDisabled;
  std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> tutorialStep;
  std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  int shown = 0, hidden = 0, soundsStopped = 0;
  std::vector<HapticTypes> haptics;
  std::vector<std::string> sounds;

 private:
  static Vornek::Framework::ViewTemplate PauseTemplate();
  static Vornek::Framework::ViewTemplate GameOverTemplate();

  std::vector<::Rx::DisposablePtr> _subscriptions;
};

}  // namespace HostTests
