// What the tournament runs' end-to-end suites (multipass, single) share: a Blocks game hosted
// as the session hosts it, the backend stand-in with a new player, the analytics facade
// (the host fixture's `analytics`), the balances the stand-in holds, pumps for the
// loopback runtime, and the scripted player who plays a hosted game to its end.
//
//   class SingleEndToEnd : public CompetitionTests::TournamentRunFixture { ... };
//   const uint32_t score = PlayBlocksGame();
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "BlocksGameFixture.h"
#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "framework/http/HttpClient.h"
#include "support/AppAnalyticsScope.h"
#include "support/BackendFixture.h"

namespace CompetitionTests {

class TournamentRunFixture : public BlocksGameTests::BlocksGameFixture {
 protected:
  void SetUp() override {
    BlocksGameFixture::SetUp();
    Vornek::Framework::Networking::HttpClientOptions::Defaults().useProxy = false;
    backend.emplace();
    scope.emplace("player");
    analytics = scope->facade;
    player = backend->NewAccount();
  }
  // After the suite's own parts are gone.
  void TearDown() override {
    scope.reset();
    analytics.reset();
    backend.reset();
    BlocksGameFixture::TearDown();
  }

  // Tokens and tickets as the stand-in holds them.
  std::pair<double, uint32_t> StandInBalances() {
    auto answer = backend->Call("profile/info", {{"id", player.id}, {"token", player.token}});
    const auto& items = answer.at("result").at("items");
    return {items.at("token").get<double>(), items.at("ticket").get<uint32_t>()};
  }

  // Frames of no time until `done`, waiting for loopback exchanges in real time.
  template <class Pred>
  bool PumpUntil(Pred done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step(1, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  void Settle() {
    EXPECT_TRUE(PumpUntil([] { return Vornek::Framework::Networking::HttpClient::InFlightCount() == 0; }));
    Step(1, 0);
  }
  // Virtual seconds, one at a time, letting the exchanges they start finish.
  void Advance(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      Step(1, 1.0);
      Settle();
    }
  }

  // Until the host has wired the Blocks game; then the scripted player plays a move every
  // 0.4 s (a few dozen of them) until the game-over screen, whose button submits.
  uint32_t PlayBlocksGame() {
    namespace AutoPlayer = Vornek::Quintar::Blocks::BlocksAutoPlayer;
    EXPECT_TRUE(PumpUntil([] {
      auto* entry = Engine::GameObject::FindObjectOfType<Vornek::Quintar::Blocks::BlocksEntryPoint>();
      return entry && entry->Game();
    })) << "no Blocks game was hosted";
    int played = 0;
    for (int step = 0; step < 1000 && !(GameOverScreen() && GameOverScreen()->gameObject().ActiveSelf()); ++step) {
      // A few dozen moves, then the clock runs out (cleared lines and bonuses add time).
      if (played < 30)
        if (auto move = AutoPlayer::ChooseMove(Game())) played += AutoPlayer::Play(Game(), *move);
      StepSeconds(0.4, 0.05);
    }
    EXPECT_TRUE(GameOverScreen() && GameOverScreen()->gameObject().ActiveSelf()) << "the game ended";
    EXPECT_GT(played, 10);
    const uint32_t score = Score();
    EXPECT_TRUE(GameOverScreen()->exitGameButton->Click());
    return score;
  }

  std::optional<TestSupport::BackendFixture> backend;
  std::optional<TestSupport::AppAnalyticsScope> scope;
  TestSupport::BackendCredentials player;
};

}  // namespace CompetitionTests
