// What a host of the older LevelView contract gives a game scene, with what the game sends
// back recorded: points, finishes, sounds by clip name and haptics.
//   LevelViewProbe probe;
//   level->SetCtx(probe.ctx);
//   probe.ctx.gameStartedTrigger->Notify();
//   EXPECT_EQ(probe.finishes, 1);
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/games/host/LevelView.h"

// Plays the host's side of a game scene: it owns the reactive objects in ctx and subscribes to
// four of them to record what the game sends. The handlers capture this, so a probe must stay at
// one address while they are subscribed.
struct LevelViewProbe {
  template <class T>
  using Event = Vornek::Framework::Rx::ReactiveEvent<T>;
  using HapticTypes = Vornek::Quintar::Haptics::HapticTypes;

  LevelViewProbe() {
    // Adds each award to the score as well as recording it: awards of 10 and then 5 leave points
    // as {10, 5} and gameScore at 15.
    subscriptions.push_back(ctx.addScoreEvent->Subscribe([this](const uint32_t& p) {
      points.push_back(p);
      ctx.gameScore->SetValue(ctx.gameScore->Value() + p);
    }));
    subscriptions.push_back(ctx.gameFinishTrigger->Subscribe([this] { ++finishes; }));
    subscriptions.push_back(ctx.playSound->Subscribe(
        [this](const Vornek::Quintar::Sounds::PlaySoundData& s) { sounds.push_back(s.sound.name); }));
    subscriptions.push_back(ctx.callHaptic->Subscribe([this](const HapticTypes& h) { haptics.push_back(h); }));
  }
  // A scene may still share ctx's objects after the probe is gone; disposing the subscriptions
  // keeps a late event from reaching the destroyed vectors.
  ~LevelViewProbe() {
    for (auto& s : subscriptions) s->Dispose();
  }
  // Matches the whole clip name, and a clip asked for twice counts twice.
  size_t Count(const std::string& sound) const {
    return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), sound));
  }

  // Declared ahead of ctx, as paused is, because members initialize in declaration order and ctx's
  // initializer copies both pointers. A test that raises gameOver here reaches the same object the
  // scene holds.
  std::shared_ptr<Event<Vornek::Quintar::GameOverExternalReason>> gameOver =
      std::make_shared<Event<Vornek::Quintar::GameOverExternalReason>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> paused = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  // The values are matched by position, and the neighbouring uint32_t events share one type, so
  // swapping them would still compile.
  Vornek::Quintar::Games::LevelView::Ctx ctx{std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>(),
                                             gameOver,
                                             std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>(),
                                             paused,
                                             std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0u),
                                             std::make_shared<Event<uint32_t>>(),
                                             std::make_shared<Event<uint32_t>>(),
                                             std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>(),
                                             std::make_shared<Event<HapticTypes>>(),
                                             std::make_shared<Event<Vornek::Quintar::Sounds::PlaySoundData>>(),
                                             std::make_shared<Event<Vornek::Quintar::Sounds::StopSoundData>>()};
  std::vector<::Rx::DisposablePtr> subscriptions;
  std::vector<uint32_t> points;
  std::vector<std::string> sounds;
  std::vector<HapticTypes> haptics;
  int finishes = 0;
};
