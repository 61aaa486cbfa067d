// The side-scroller's presenters: the player (UfoPm, UfoEntity), the flow from start to
// crash, stages, the time bonus, the coin-pattern bonus, the message queue, the first
// game's flying hint and the statistics collector.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/games/ufo_rush/core/UfoRushRules.h"
#include "app/games/ufo_rush/game/Obstacles.h"
#include "app/games/ufo_rush/game/UfoViews.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "app/profile/sounds/StopSoundData.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/popups/PopupScreenView.h"

namespace Vornek::Quintar::UfoRush {

template <class... T>
using Event = Framework::Rx::ReactiveEvent<T...>;
using Trigger = Framework::Rx::ReactiveTrigger;
// A shared, writable property that may be null, whereas ReadOnly is used where a class should only
// watch.
template <class T>
using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;

// One clip is drawn at random from each list. An empty upSounds makes jumps silent; an empty
// bgSounds logs an error and the round runs without music.
struct SoundsContent {
  std::vector<AudioClip> upSounds;
  AudioClip failureSound;
  AudioClip pointSound;
  std::vector<AudioClip> bgSounds;
};

struct StagesData {
  std::vector<StageData> stages;
};
struct ScoreBonusData {
  // Seconds between time bonuses. Zero or less disables them.
  float intervalSeconds = 5;
  // The first entry has a second use: GamePm awards its score when the tutorial game is left at
  // zero points.
  std::vector<ScoreBonusLevel> levels;
};
struct FlyTutorialData {
  // Despite the name this is an upper bound: beyond this distance from the start the hint no
  // longer appears.
  float minUfoDistance = 12;
  // At or below this height the hint shows and the game freezes until a tap.
  float minUfoHeight = -3;
};

// Decides what taps and contacts mean for the player. It moves nothing itself: the view does that
// on onAddVerticalVelocity and while isMovementActive is set.
class UfoPm : public Framework::BaseDisposable {
 public:
  // Filled by position in UfoEntity::Create, so the order of the fields matters.
  struct Ctx {
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    ReadOnly<GameState> gameState;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onTap;
    Property<int32_t> tapCount;
    Property<bool> isAlive;
    Property<bool> isMovementActive;
    std::shared_ptr<Event<Engine::ComponentHandle<CoinView>>> onUfoCollisionWithCoin;
    std::shared_ptr<Trigger> onAddVerticalVelocity;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<ColliderHandle>> onViewCollision;
    Property<uint32_t> diamondsCollected;
    Property<ObstacleType> lastObstacleType;
    std::shared_ptr<Trigger> tutorialDiamondCollected;
    SoundsContent soundsContent;
  };
  static std::shared_ptr<UfoPm> Create(Ctx ctx);

  void OnTap();
  void OnViewCollision(Engine::BoxCollider2D& other);
  // Clears isAlive and isMovementActive. Nothing here sets them again, so a new round needs a new
  // presenter.
  void Die();

 private:
  // Private so that objects come only from Create, which puts them in a shared pointer as
  // shared_from_this needs and subscribes only once the object is complete.
  explicit UfoPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  Ctx _ctx;
};

// Joins the player's presenter to its view and owns the channels between them. Its context is the
// presenter's without those channels, plus the view and its speed.
class UfoEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    ReadOnly<GameState> gameState;
    ReadOnly<float> speedMultiplier;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onTap;
    Property<int32_t> tapCount;
    Property<bool> isAlive;
    std::shared_ptr<Event<Engine::ComponentHandle<CoinView>>> onUfoCollisionWithCoin;
    Property<uint32_t> diamondsCollected;
    Property<ObstacleType> lastObstacleType;
    std::shared_ptr<Trigger> tutorialDiamondCollected;
    Engine::ComponentHandle<UfoView> view;
    SoundsContent soundsContent;
  };
  static std::shared_ptr<UfoEntity> Create(Ctx ctx);
};

// Owns the round's state: Start on creation, Action when the host starts the game, GameOver on a
// crash during Action.
class GamePm : public Framework::BaseDisposable {
 public:
  static constexpr const char* DeathMessage = "Oops! Crashed!";
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStartedTrigger;
    std::shared_ptr<Trigger> gameFinishTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> gameScore;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onExitGame;
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<Event<Sounds::StopSoundData>> stopSound;
    Property<GameState> gameState;
    // Watched but not written here; UfoPm is the one that clears it.
    ReadOnly<bool> ufoIsAlive;
    ReadOnly<Data::TutorialStep> tutorialStep;
    ScoreBonusData scoreBonusData;
    SoundsContent soundsContent;
    Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopups;
  };
  static std::shared_ptr<GamePm> Create(Ctx ctx);
  void PlayRandomSound();
  void SetStartState();

 private:
  explicit GamePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void OnDeath();
  Ctx _ctx;
  // Empty when there was no music to play, in which case there is nothing to stop at the end.
  std::optional<AudioClip> _bgSound;
};

// Turns the score into stage number, progress and speed. Stage numbers are raised from whatever
// value currentStage holds at creation.
class StagesPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> gameScore;
    Property<int32_t> currentStage;
    Property<float> currentStageProgress;
    std::shared_ptr<Event<std::string>> onShowMessageCalled;
    Property<float> playerSpeedMultiplier;
    StagesData stagesData;
  };
  static std::shared_ptr<StagesPm> Create(Ctx ctx);
  void Check();

 private:
  // _stages is built from the moved-in _ctx, so _ctx has to be declared first: members are
  // initialised in order of declaration, not in the order written here.
  explicit StagesPm(Ctx ctx) : _ctx(std::move(ctx)), _stages(_ctx.stagesData.stages) {}
  Ctx _ctx;
  StageProgress _stages;
};

// Awards points for time spent playing. The timer decides when to award, and the play time without
// pauses and hints decides how much.
class ScoreBonusPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    ReadOnly<GameState> gameState;
    ReadOnly<bool> gamePaused;
    ReadOnly<bool> isFlyTutorialActive;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    ScoreBonusData scoreBonusData;
  };
  static std::shared_ptr<ScoreBonusPm> Create(Ctx ctx);

 private:
  using Clock = std::chrono::system_clock;
  explicit ScoreBonusPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void OnState(GameState state);
  void Tick();
  Ctx _ctx;
  ::Rx::DisposablePtr _addBonusTimer;
  // _startGameTime is not the true start: it is pushed later by each excluded span, and the other
  // two hold when the current span began.
  Clock::time_point _startGameTime, _startPauseTime, _startFlyTutorialTime;
};

// Pays a bonus when every coin of the latest coin pattern is collected. The coins' own points are
// added separately by UfoPm.
class CoinsObstacleRewardPm : public Framework::BaseDisposable {
 public:
  static constexpr uint32_t PATTERN_BONUS = 100;
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<Engine::ComponentHandle<CoinView>>> onUfoCollisionWithCoin;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<Engine::ComponentHandle<Obstacle>>> onObstacleCreated;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<Event<std::string>> onShowMessageCalled;
    Property<uint32_t> diamondPatternsCollected;
  };
  static std::shared_ptr<CoinsObstacleRewardPm> Create(Ctx ctx);

 private:
  explicit CoinsObstacleRewardPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  Ctx _ctx;
  // Set when a pattern appears and cleared when its last coin is taken. A missed coin leaves it
  // set until another pattern takes over.
  bool _isPatternActive = false;
  // The coins still to be collected, not the whole pattern.
  std::vector<Engine::ComponentHandle<CoinView>> _patternCoins;
};

// Spaces messages out so that one does not cut off another on the single label.
class MessagesQueuePm : public Framework::BaseDisposable {
 public:
  // Seconds between two messages, a gap rather than a frequency.
  static constexpr double MESSAGES_SHOW_RATE = 1.0;
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::string>> onShowMessageCalled;
    std::shared_ptr<Event<std::string>> onShowMessage;
  };
  static std::shared_ptr<MessagesQueuePm> Create(Ctx ctx);

 private:
  explicit MessagesQueuePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  Ctx _ctx;
  std::deque<std::string> _messagesQueue;
  // On the same clock as Engine::Time::TimeSinceStartup, so a value of 0 holds messages back only
  // in the first second after startup.
  double _lastMessageShowTime = 0;
};

// Teaches the first jump by stopping game time when the player sinks too low, then waiting for a
// tap. It is active only in the TUTORIAL_GAME step, which is read once, at creation.
class FlyTutorialPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    ReadOnly<bool> isPaused;
    ReadOnly<Data::TutorialStep> tutorialStep;
    // Also read by ScoreBonusPm, which leaves the time under the hint out of the play time.
    Property<bool> isActive;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onTap;
    Engine::ComponentHandle<Engine::Transform> ufoTransform;
    FlyTutorialData flyTutorialData;
  };
  static std::shared_ptr<FlyTutorialPm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit FlyTutorialPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Step();
  Ctx _ctx;
  Engine::Vector3 _ufoStartPosition, _ufoCurrentPosition;
  // True only between a freeze made here and the tap that ends it, so disposal does not touch a
  // time scale that this class did not stop.
  bool _froze = false;
};

// Gathers facts about a round by watching it and never changes the game's state.
class AnalyticsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    ReadOnly<GameState> gameState;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> gameScore;
    ReadOnly<bool> gamePaused;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onExitGame;
    ReadOnly<int32_t> tapCount;
    ReadOnly<int32_t> currentStage;
    ReadOnly<uint32_t> diamondsCollected;
    ReadOnly<uint32_t> diamondPatternsCollected;
    ReadOnly<ObstacleType> lastObstacleType;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };
  static std::shared_ptr<AnalyticsPm> Create(Ctx ctx);
  // Reports nothing: the statistics are collected for a report this game does not send.
  void SendAnalytics() {}
  uint32_t PausesCount() const { return _pausesCount; }
  bool IsExit() const { return _isExit; }

 private:
  explicit AnalyticsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  Ctx _ctx;
  std::chrono::system_clock::time_point _startGameTime;
  uint32_t _pausesCount = 0;
  // Set once by the exit trigger and never cleared, so it separates leaving the game from ending
  // it by a crash.
  bool _isExit = false;
};

}  // namespace Vornek::Quintar::UfoRush
