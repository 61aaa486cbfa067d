// Small fixtures for the Match3 model: boards drawn as ASCII rows, top row first ('1'-'4'
// the ordinary kinds, '#' locked, '.' empty, 'B' bomb, 'H' and 'V' the rockets), configs
// of four equally likely kinds, a random source that deals the kinds it is told, and a
// listener that writes down what the rules said.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/games/match3/core/Match3Logic.h"

namespace Vornek::Quintar::Match3::Testing {

// Builds a Match3 game whose outcome a test can predict to the tile. Text rows go through CodeOf
// and Draw into a field and come back through Rows and CharOf, so boards are compared as strings.
// The configs, the dealt kinds and the hand-driven scheduler settle what drops and when, while
// Recorder keeps the callbacks for the assertions. Match3Test::Start joins these: it builds the
// logic on the fixture's own objects, draws the board over it and then enters Action.
constexpr int32_t LOCKED = -1, BOMB = 10, H_ROCKET = 11, V_ROCKET = 12;

inline TilesConfig TestTiles() {
  TilesConfig tiles;
  tiles.lockedTileData = {LOCKED, "locked", 0};
  tiles.emptyTileData = {0, "empty", 0};
  tiles.bombData = {BOMB, "bomb", 0};
  tiles.horizontalRocketTileData = {H_ROCKET, "rocket_h", 0};
  tiles.verticalRocketTileData = {V_ROCKET, "rocket_v", 0};
  // Four kinds of weight 1 each own a quarter of the draw range. DealingRandom::Unit divides by 4
  // on that assumption, so changing the number of kinds or their weights changes what it deals.
  for (int32_t v = 1; v <= 4; ++v) tiles.tilesData.push_back({v, "tile" + std::to_string(v), 1});
  return tiles;
}

// matchScores by size: 3 -> 30, 4 -> 40, 5+ -> 50; multipliers 1, 2, 3.
inline ScoresConfig TestScores() { return {{0, 0, 0, 30, 40, 50}, {1, 2, 3}, {"", "", "Good", "Great"}, 5}; }

inline Match3Logic::Configs TestConfigs(int32_t width, int32_t height) {
  // One map of width * height entries, all 2, which leaves each cell open; a 0 would lock one.
  MapsConfig maps{{width, height}, {1, 1}, {MapData{std::vector<int32_t>(static_cast<size_t>(width * height), 2)}}};
  return {TestTiles(), maps, TestScores()};
}

// Deals the given kinds (then the kinds 1 2 3 4 over again) for new tiles; other draws 0.
class DealingRandom final : public Games::Core::RandomSource {
 public:
  std::deque<int32_t> kinds;
  uint64_t Below(uint64_t) override { return 0; }
  float Unit() override {
    // The cycle also advances on draws served from the queue. On a fresh source with three queued
    // kinds, the fourth draw therefore gives 1 + 3 % 4 = 4, not 1.
    int32_t kind = 1 + static_cast<int32_t>(_cycle++ % 4);
    if (!kinds.empty()) {
      kind = kinds.front();
      kinds.pop_front();
    }
    // Aims at the middle of the kind's quarter, away from rounding at the borders: kind 3 gives
    // 2.5 / 4 = 0.625, inside 0.5 to 0.75.
    return (static_cast<float>(kind) - 0.5f) / 4.0f;
  }

 private:
  uint64_t _cycle = 0;
};

struct Recorder final : Listener {
  std::vector<std::string> log;
  std::vector<std::pair<Position, int32_t>> scores;
  // manyMatches starts at -1 so that no call at all can be told from a call with 0.
  int regenerations = 0, specials = 0, manyMatches = -1, gameOvers = 0;
  std::vector<std::pair<Position, Position>> hints;

  static std::string P(Position p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
  void OnTilesSwapSuccess(Position a, int32_t, Position b, int32_t) override { log.push_back("swap " + P(a) + P(b)); }
  void OnTilesSwapFail(Position a, int32_t, Position b, int32_t) override { log.push_back("fail " + P(a) + P(b)); }
  // The destination arrives first, but the line is written as source>destination.
  void OnTileMoveFrom(Position to, int32_t, Position from, int32_t) override {
    log.push_back("move " + P(from) + ">" + P(to));
  }
  void OnTileExploded(Position p, int32_t) override { log.push_back("exploded " + P(p)); }
  void OnTileLaunchHorizontalRockets(Position p, int32_t) override { log.push_back("h rockets " + P(p)); }
  void OnTileLaunchVerticalRockets(Position p, int32_t) override { log.push_back("v rockets " + P(p)); }
  void OnBombExplode() override { log.push_back("bomb"); }
  void OnAddScore(Position p, int32_t points) override { scores.emplace_back(p, points); }
  void OnRegeneration() override { ++regenerations; }
  void OnSpawnSpecial() override { ++specials; }
  void OnManyMatches(int32_t n) override { manyMatches = n; }
  void OnGameOverExternal() override { ++gameOvers; }
  void OnShowTutorial(Position a, Position b) override { hints.emplace_back(a, b); }
  int Total() const {
    int total = 0;
    for (const auto& s : scores) total += s.second;
    return total;
  }
};

// Any character not listed is read as a digit without a check, so '3' gives 3 and a mistyped
// letter gives a meaningless kind.
inline int32_t CodeOf(char c) {
  switch (c) {
    case '#': return LOCKED;
    case '.': return 0;
    case 'B': return BOMB;
    case 'H': return H_ROCKET;
    case 'V': return V_ROCKET;
    default: return c - '0';
  }
}

// Must stay the inverse of CodeOf, because tests compare Rows with the very strings they drew.
inline char CharOf(int32_t v) {
  switch (v) {
    case LOCKED: return '#';
    case 0: return '.';
    case BOMB: return 'B';
    case H_ROCKET: return 'H';
    case V_ROCKET: return 'V';
    default: return static_cast<char>('0' + v);
  }
}

// y = 0 is the bottom row while rows[0] is the top one, so in a board of three rows y = 0 reads
// rows[2]. The width comes from rows[0]: there must be at least one row, and the others must be no
// shorter.
inline void Draw(TileField& field, const std::vector<std::string>& rows) {
  const auto height = static_cast<int32_t>(rows.size());
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < static_cast<int32_t>(rows[0].size()); ++x)
      field.SetValue(x, y, CodeOf(rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)]));
}

inline std::vector<std::string> Rows(const TileField& field) {
  std::vector<std::string> rows;
  for (int32_t y = field.Size().y - 1; y >= 0; --y) {
    std::string row;
    for (int32_t x = 0; x < field.Size().x; ++x) row += CharOf(field.GetValue(x, y));
    rows.push_back(row);
  }
  return rows;
}

// A game on a drawn board, in Action, on a scheduler advanced by hand.
class Match3Test : public ::testing::Test {
 protected:
  // Recorder and random are left as they are, so a test that starts several games clears the
  // recorder itself, and kinds queued before Start are still there for the new game.
  void Start(const std::vector<std::string>& rows, bool action = true) {
    // The old game goes first, before the scheduler it was built on is overwritten. The assignment
    // keeps the scheduler object in place for the next game.
    logic.reset();
    scheduler = {};  // the last game's delays go with it
    logic = std::make_unique<Match3Logic>(
        TestConfigs(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())), random, scheduler,
        recorder);
    Draw(logic->MutableField(), rows);
    // Entering Action resolves matches already on the board, so their scores are recorded before
    // Start returns; pass false to look at the board before play.
    if (action) logic->SetGameState(GameState::Action);
  }
  std::vector<std::string> Board() const { return Rows(logic->Field()); }

  // Declared before logic, these are destroyed after it, so the game never outlives the objects it
  // was given.
  DealingRandom random;
  Games::Core::ManualScheduler scheduler;
  Recorder recorder;
  std::unique_ptr<Match3Logic> logic;
};

}  // namespace Vornek::Quintar::Match3::Testing
