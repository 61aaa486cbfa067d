/*
 * Runs a round by linking presenters through shared properties and events instead of direct calls.
 * Taps and collisions enter UfoPm, which asks the view for a jump, awards coins or clears isAlive;
 * GamePm reacts to that by moving the state to GameOver and, after the crash popup, firing the
 * finish trigger. Score changes go out through addScoreEvent and come back as gameScore, which
 * StagesPm polls. Messages from the stages and the coin patterns go through MessagesQueuePm before
 * reaching the screen. Subscriptions belong to their presenter and capture a raw pointer, as a
 * shared one would keep the presenter alive through its own subscription.
 */
#include "app/games/ufo_rush/game/UfoRushPms.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"
#include "framework/core/Debug.h"
#include "framework/text/Formatter.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UfoRush {

using Haptics::HapticTypes;

namespace {

// A pick from a list the data must not leave empty.
const AudioClip* RandomClip(const std::vector<AudioClip>& clips) {
  // The result points into the caller's list, so it is valid only while that list lives unchanged.
  // Null stands for an empty list.
  if (clips.empty()) return nullptr;
  return &clips[static_cast<size_t>(Engine::Random::Current().Range(0, static_cast<int>(clips.size())))];
}

Sounds::PlaySoundData OneShot(const AudioClip& clip) { return {clip, true, {}, false, 1}; }

template <class T>
void Set(const Property<T>& property, T value) {
  // Properties are optional in the contexts, so a missing one makes the write a no-op.
  if (property) property->SetValue(std::move(value));
}

}  // namespace

// ---- the player ----------------------------------------------------------------------

std::shared_ptr<UfoPm> UfoPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<UfoPm>(new UfoPm(std::move(ctx)));
  auto* raw = pm.get();
  if (pm->_ctx.onTap) pm->AddUnsafe(pm->_ctx.onTap->Subscribe([raw] { raw->OnTap(); }));
  if (pm->_ctx.onViewCollision)
    pm->AddUnsafe(pm->_ctx.onViewCollision->Subscribe([raw](const ColliderHandle& other) {
      // The collider may have been destroyed by the time the event arrives, and then the hit is
      // dropped.
      if (auto* collider = other.Get()) raw->OnViewCollision(*collider);
    }));
  if (pm->_ctx.gameState)
    pm->AddUnsafe(pm->_ctx.gameState->Subscribe([raw](const GameState& state) {
      if (state == GameState::Action) raw->OnTap();  // the first jump comes by itself
    }));
  // Opens the player's gates: OnTap and OnViewCollision both ignore input while isAlive is false.
  Set(pm->_ctx.isAlive, true);
  Set(pm->_ctx.isMovementActive, true);
  Set(pm->_ctx.tapCount, 0);
  return pm;
}

void UfoPm::OnTap() {
  // A dead player neither jumps nor adds to the tap count. The game state is not looked at here.
  if (!_ctx.isAlive || !_ctx.isAlive->Value()) return;
  // The automatic jump at the start of Action comes through here too, so it raises the count like
  // a real tap.
  if (_ctx.tapCount) _ctx.tapCount->SetValue(_ctx.tapCount->Value() + 1);
  // The callback runs a frame later, when the presenter may be gone, so it holds a weak pointer
  // and checks for disposal too. shared_from_this requires the object to be owned by a shared
  // pointer, which Create sees to.
  std::weak_ptr<UfoPm> weak = std::static_pointer_cast<UfoPm>(shared_from_this());
  AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([weak](const ::Rx::Unit&) {
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    if (const auto* clip = RandomClip(self->_ctx.soundsContent.upSounds); clip && self->_ctx.playSound)
      self->_ctx.playSound->Notify(OneShot(*clip));
    if (self->_ctx.callHaptic) self->_ctx.callHaptic->Notify(HapticTypes::RIGID_IMPACT);
  }));
  // The jump is requested in the same call, while the sound and the haptic wait for the next
  // frame.
  if (_ctx.onAddVerticalVelocity) _ctx.onAddVerticalVelocity->Notify();
}

void UfoPm::OnViewCollision(Engine::BoxCollider2D& other) {
  // Contacts before the start or after the crash count for nothing, neither as coins nor as
  // deaths.
  if (!_ctx.gameState || _ctx.gameState->Value() != GameState::Action) return;
  if (!_ctx.isAlive || !_ctx.isAlive->Value()) return;
  auto& object = other.gameObject();
  if (object.GetComponent<RocketsObstacle>()) return;  // the launch zone, not a rocket
  if (auto* coin = object.GetComponent<CoinView>()) {
    if (_ctx.addScoreEvent) _ctx.addScoreEvent->Notify(coin->Points());
    if (coin->DiamondOnTutorialArrow() && _ctx.tutorialDiamondCollected) _ctx.tutorialDiamondCollected->Notify();
    if (_ctx.playSound) _ctx.playSound->Notify(OneShot(_ctx.soundsContent.pointSound));
    if (_ctx.callHaptic) _ctx.callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
    if (_ctx.diamondsCollected) _ctx.diamondsCollected->SetValue(_ctx.diamondsCollected->Value() + 1);
    // Sent before the coin is destroyed, because CoinsObstacleRewardPm looks this handle up among
    // the coins of the current pattern.
    if (_ctx.onUfoCollisionWithCoin) _ctx.onUfoCollisionWithCoin->Notify(Engine::ComponentHandle<CoinView>(coin));
    // Must stay last, as the steps above still read from the coin.
    coin->Destroy();
    // A coin is never an obstacle hit, so the deadly branch below has to be skipped.
    return;
  }
  // Floor is the answer for anything without an Obstacle among its parents. It is replaced on the
  // next line when there is one, and both writes come before Die so that whoever reacts to the
  // death can read the cause.
  Set(_ctx.lastObstacleType, ObstacleType::Floor);
  if (auto* obstacle = object.GetComponentInParent<Obstacle>()) Set(_ctx.lastObstacleType, obstacle->Type());
  Die();
}

void UfoPm::Die() {
  // This is the write that GamePm watches to end the round.
  Set(_ctx.isAlive, false);
  Set(_ctx.isMovementActive, false);
}

std::shared_ptr<UfoEntity> UfoEntity::Create(Ctx ctx) {
  // The two triggers and the movement flag made below are private to the player: they link UfoPm
  // and the view and are not exposed to the rest of the game.
  auto entity = std::make_shared<UfoEntity>();
  auto isMovementActive = entity->AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  auto onAddVerticalVelocity = entity->AddUnsafe(std::make_shared<Trigger>());
  auto onCollision = entity->AddUnsafe(std::make_shared<CollisionEvent>());
  // The values are matched to UfoPm::Ctx by position. isAlive and isMovementActive have the same
  // type, so swapping them, here or in the struct, would still compile.
  entity->AddUnsafe(UfoPm::Create({ctx.addScoreEvent, ctx.callHaptic, ctx.playSound, ctx.gameState, ctx.onTap,
                                   ctx.tapCount, ctx.isAlive, isMovementActive, ctx.onUfoCollisionWithCoin,
                                   onAddVerticalVelocity, onCollision, ctx.diamondsCollected, ctx.lastObstacleType,
                                   ctx.tutorialDiamondCollected, ctx.soundsContent}));
  // The view is connected after the presenter, which has already switched isMovementActive from
  // false to true. Without a view the presenter still exists, but nothing moves or reports
  // collisions.
  if (auto* view = ctx.view.Get())
    view->SetCtx({ctx.gameState, ctx.speedMultiplier, onCollision, isMovementActive, onAddVerticalVelocity});
  return entity;
}

// ---- the flow ------------------------------------------------------------------------

std::shared_ptr<GamePm> GamePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<GamePm>(new GamePm(std::move(ctx)));
  auto* raw = pm.get();
  if (pm->_ctx.gameStartedTrigger)
    pm->AddUnsafe(pm->_ctx.gameStartedTrigger->Subscribe([raw] { Set(raw->_ctx.gameState, GameState::Action); }));
  if (pm->_ctx.ufoIsAlive)
    pm->AddUnsafe(pm->_ctx.ufoIsAlive->Subscribe([raw](const bool& alive) {
      // Only a death during Action counts, so a false flag seen before the start, or a second one
      // after GameOver, does not end the round again.
      if (!alive && raw->_ctx.gameState && raw->_ctx.gameState->Value() == GameState::Action) raw->OnDeath();
    }));
  if (pm->_ctx.onExitGame)
    pm->AddUnsafe(pm->_ctx.onExitGame->Subscribe([raw] {
      // The first game never ends at zero.
      const bool zero = !raw->_ctx.gameScore || raw->_ctx.gameScore->Value() == 0;
      const bool tutorial = raw->_ctx.tutorialStep && raw->_ctx.tutorialStep->Value() == Data::TutorialStep::TUTORIAL_GAME;
      const auto& levels = raw->_ctx.scoreBonusData.levels;
      // On leaving the tutorial game with no points, the player gets the score of the first bonus
      // level. With no levels there is nothing to give.
      if (zero && tutorial && !levels.empty() && raw->_ctx.addScoreEvent)
        raw->_ctx.addScoreEvent->Notify(levels.front().score);
    }));
  pm->PlayRandomSound();
  pm->SetStartState();
  return pm;
}

void GamePm::PlayRandomSound() {
  const auto* clip = RandomClip(_ctx.soundsContent.bgSounds);
  if (!clip) {
    ::Debug::LogError("UfoRush: no background music in the game's sounds");
    return;
  }
  // Kept as a copy so that the end of the round can stop the same clip that was started.
  _bgSound = *clip;
  if (_ctx.playSound) _ctx.playSound->Notify({*clip, false, {}, true, 0.3f});
}

void GamePm::SetStartState() { Set(_ctx.gameState, GameState::Start); }

void GamePm::OnDeath() {
  if (_ctx.playSound) _ctx.playSound->Notify(OneShot(_ctx.soundsContent.failureSound));
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(HapticTypes::FAILURE);
  // Leaving Action here also stops the bonus timer in ScoreBonusPm, makes UfoPm ignore further
  // contacts and hides the play screen.
  Set(_ctx.gameState, GameState::GameOver);
  std::weak_ptr<GamePm> weak = std::static_pointer_cast<GamePm>(shared_from_this());
  // The popup may call this long after the crash, so the presenter is held weakly and a disposed
  // one does nothing.
  auto finish = [weak] {
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    if (self->_bgSound && self->_ctx.stopSound) self->_ctx.stopSound->Notify({*self->_bgSound, false});
    if (self->_ctx.gameFinishTrigger) self->_ctx.gameFinishTrigger->Notify();
  };
  auto* popups = _ctx.deathPopups.Get();
  if (!popups) {
    // Without a popup to wait for, the round finishes at once; otherwise the host would never hear
    // of the end.
    finish();
    return;
  }
  // Placed at the centre of the screen. The music stops and the finish trigger fires only when the
  // popup calls finish.
  popups->ShowPopup({{Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f}, DeathMessage}, finish);
}

std::shared_ptr<StagesPm> StagesPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<StagesPm>(new StagesPm(std::move(ctx)));
  // Normal speed until the first stage is passed.
  Set(pm->_ctx.playerSpeedMultiplier, 1.0f);
  auto* raw = pm.get();
  // The score is polled each frame rather than subscribed to, so several awards within one frame
  // are seen as a single total.
  pm->AddUnsafe(::Rx::Observable::EveryUpdate()->Subscribe([raw](const ::Rx::Unit&) { raw->Check(); }));
  return pm;
}

void StagesPm::Check() {
  const uint32_t score = _ctx.gameScore ? _ctx.gameScore->Value() : 0;
  auto step = _stages.Update(score);
  // No step means nothing to publish, and the properties keep their last values.
  if (!step) return;
  Set(_ctx.currentStageProgress, step->progress);
  if (!step->passed) return;
  // Advances by one for each passed step, and the speed is replaced by the passed stage's
  // multiplier, not multiplied onto the old one.
  if (_ctx.currentStage) _ctx.currentStage->SetValue(_ctx.currentStage->Value() + 1);
  Set(_ctx.playerSpeedMultiplier, step->passed->speedMultiplier);
  if (_ctx.onShowMessageCalled) _ctx.onShowMessageCalled->Notify("Speed Up!");
}

std::shared_ptr<ScoreBonusPm> ScoreBonusPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<ScoreBonusPm>(new ScoreBonusPm(std::move(ctx)));
  auto* raw = pm.get();
  if (pm->_ctx.gameState)
    pm->AddUnsafe(pm->_ctx.gameState->Subscribe([raw](const GameState& state) { raw->OnState(state); }));
  // Pauses and the flying hint do not count as play; only changes count.
  auto excluded = [raw](ReadOnly<bool> source, Clock::time_point ScoreBonusPm::* since) {
    if (!source) return;
    // Subscribing delivers the current value first, and that is not a change. The flag is shared
    // so that it outlives this call together with the callback.
    auto first = std::make_shared<bool>(true);
    raw->AddUnsafe(source->Subscribe([raw, first, since](const bool& on) {
      if (*first) {
        *first = false;
        return;
      }
      const auto now = Engine::Time::UtcNow();
      if (on) raw->*since = now;
      else raw->_startGameTime += now - raw->*since;
    }));
  };
  excluded(pm->_ctx.gamePaused, &ScoreBonusPm::_startPauseTime);
  excluded(pm->_ctx.isFlyTutorialActive, &ScoreBonusPm::_startFlyTutorialTime);
  return pm;
}

void ScoreBonusPm::OnState(GameState state) {
  // Any state change ends the old timer first, so two bonus timers never run together.
  if (_addBonusTimer) _addBonusTimer->Dispose();
  _addBonusTimer = nullptr;
  if (state != GameState::Action) return;
  // A new round of Action starts its elapsed time from zero.
  _startGameTime = Engine::Time::UtcNow();
  const double interval = _ctx.scoreBonusData.intervalSeconds;
  // A zero or negative interval in the data turns the time bonus off.
  if (interval <= 0) return;
  _addBonusTimer = AddUnsafe(
      ::Rx::Observable::Interval(Engine::TimeKind::Game, interval)->Subscribe([this](const uint64_t&) { Tick(); }));
}

void ScoreBonusPm::Tick() {
  const double elapsed = std::chrono::duration<double>(Engine::Time::UtcNow() - _startGameTime).count();
  // The elapsed play time picks the award. When no level applies, this tick gives nothing.
  if (auto points = ScoreBonusAt(_ctx.scoreBonusData.levels, elapsed); points && _ctx.addScoreEvent)
    _ctx.addScoreEvent->Notify(*points);
}

std::shared_ptr<CoinsObstacleRewardPm> CoinsObstacleRewardPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<CoinsObstacleRewardPm>(new CoinsObstacleRewardPm(std::move(ctx)));
  auto* raw = pm.get();
  if (pm->_ctx.onObstacleCreated)
    pm->AddUnsafe(pm->_ctx.onObstacleCreated->Subscribe([raw](const Engine::ComponentHandle<Obstacle>& obstacle) {
      // Other kinds of obstacle leave the current pattern as it is.
      auto* coins = dynamic_cast<CoinsObstacle*>(obstacle.Get());
      if (!coins) return;
      raw->_isPatternActive = true;  // a newer pattern replaces an unfinished one
      raw->_patternCoins.clear();
      // A pattern without coins can never pay out, because the bonus is reached only by removing
      // the last coin.
      for (auto* coin : coins->GetAllCoins()) raw->_patternCoins.emplace_back(coin);
    }));
  if (pm->_ctx.onUfoCollisionWithCoin)
    pm->AddUnsafe(pm->_ctx.onUfoCollisionWithCoin->Subscribe([raw](const Engine::ComponentHandle<CoinView>& coin) {
      if (!raw->_isPatternActive) return;
      auto& coins = raw->_patternCoins;
      auto it = std::find(coins.begin(), coins.end(), coin);
      // Coins from a replaced pattern are no longer listed. They still score on their own in UfoPm
      // but do not count towards the bonus.
      if (it == coins.end()) return;
      coins.erase(it);
      if (!coins.empty()) return;
      // Cleared before the notifications, so the pattern is already closed when listeners run and
      // is paid only once.
      raw->_isPatternActive = false;
      if (raw->_ctx.addScoreEvent) raw->_ctx.addScoreEvent->Notify(PATTERN_BONUS);
      // With PATTERN_BONUS at 100 the text reads "+ 100 bonus".
      if (raw->_ctx.onShowMessageCalled)
        raw->_ctx.onShowMessageCalled->Notify(Framework::Text::Formatter::Format("+ {0} bonus", PATTERN_BONUS));
      if (auto& count = raw->_ctx.diamondPatternsCollected) count->SetValue(count->Value() + 1);
    }));
  return pm;
}

std::shared_ptr<MessagesQueuePm> MessagesQueuePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<MessagesQueuePm>(new MessagesQueuePm(std::move(ctx)));
  auto* raw = pm.get();
  if (pm->_ctx.onShowMessageCalled)
    pm->AddUnsafe(pm->_ctx.onShowMessageCalled->Subscribe([raw](const std::string& text) {
      raw->_messagesQueue.push_back(text);
    }));
  pm->AddUnsafe(::Rx::Observable::EveryFixedUpdate()->Subscribe([raw](const ::Rx::Unit&) {
    if (raw->_messagesQueue.empty()) return;
    const double now = Engine::Time::TimeSinceStartup();
    // At most one message leaves per second, oldest first. If two arrive together, the first goes
    // out when the gap allows and the second a full second later.
    if (now - raw->_lastMessageShowTime < MESSAGES_SHOW_RATE) return;
    auto text = std::move(raw->_messagesQueue.front());
    raw->_messagesQueue.pop_front();
    raw->_lastMessageShowTime = now;
    if (raw->_ctx.onShowMessage) raw->_ctx.onShowMessage->Notify(text);
  }));
  return pm;
}

std::shared_ptr<FlyTutorialPm> FlyTutorialPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<FlyTutorialPm>(new FlyTutorialPm(std::move(ctx)));
  // In any other step the presenter exists but subscribes to nothing, and isActive is left
  // untouched.
  if (!pm->_ctx.tutorialStep || pm->_ctx.tutorialStep->Value() != Data::TutorialStep::TUTORIAL_GAME) return pm;
  // The distance flown is measured from where the player stands at creation, so the transform must
  // already be at its starting place.
  if (auto* ufo = pm->_ctx.ufoTransform.Get()) pm->_ufoStartPosition = ufo->Position();
  auto* raw = pm.get();
  pm->AddUnsafe(::Rx::Observable::EveryFixedUpdate()->Subscribe([raw](const ::Rx::Unit&) { raw->Step(); }));
  if (pm->_ctx.onTap)
    pm->AddUnsafe(pm->_ctx.onTap->Subscribe([raw] {
      // The tap that makes the player jump also hides the hint and restarts the clock.
      Set(raw->_ctx.isActive, false);
      Engine::Time::SetTimeScale(1);
      raw->_froze = false;
    }));
  return pm;
}

void FlyTutorialPm::Step() {
  auto* ufo = _ctx.ufoTransform.Get();
  if (!ufo) return;
  _ufoCurrentPosition = ufo->Position();
  const auto d = _ufoCurrentPosition - _ufoStartPosition;
  const auto& data = _ctx.flyTutorialData;
  // Far enough from the start the hint is over: the flag goes off and the height is no longer
  // checked.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > data.minUfoDistance) {
    Set(_ctx.isActive, false);
    return;
  }
  const bool low = _ufoCurrentPosition.y <= data.minUfoHeight;
  Set(_ctx.isActive, low);
  // While the game is paused the hint may show, but the player is not moved and the clock is not
  // stopped.
  if (low && !(_ctx.isPaused && _ctx.isPaused->Value())) {
    // Lifts the player just above the limit, so the step after the tap does not freeze again at
    // once. With the default limit of -3 it is put at -2.9.
    ufo->SetPosition({_ufoCurrentPosition.x, data.minUfoHeight + 0.1f, _ufoCurrentPosition.z});
    Engine::Time::SetTimeScale(0);  // frozen until the player taps
    _froze = true;
  }
}

void FlyTutorialPm::OnDispose() {
  // A game that ends while frozen must not leave the app frozen.
  if (_froze) Engine::Time::SetTimeScale(1);
}

std::shared_ptr<AnalyticsPm> AnalyticsPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<AnalyticsPm>(new AnalyticsPm(std::move(ctx)));
  auto* raw = pm.get();
  if (pm->_ctx.gameState)
    pm->AddUnsafe(pm->_ctx.gameState->Subscribe([raw](const GameState& state) {
      // Each entry into Action restarts the measured time.
      if (state == GameState::Action) raw->_startGameTime = Engine::Time::UtcNow();
    }));
  if (pm->_ctx.gamePaused)
    pm->AddUnsafe(pm->_ctx.gamePaused->Subscribe([raw](const bool& paused) {
      // Counts the starts of pauses; the false values that end them are ignored.
      if (paused) ++raw->_pausesCount;
    }));
  if (pm->_ctx.onExitGame) pm->AddUnsafe(pm->_ctx.onExitGame->Subscribe([raw] { raw->_isExit = true; }));
  return pm;
}

}  // namespace Vornek::Quintar::UfoRush
