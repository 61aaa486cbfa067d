// The first-run onboarding. Its status only moves forward: "created" (the tutorial game)
// -> "committed" (score in; the register step) -> "configured" (the first real game) ->
// "completed". A step asked for again is answered as done; a step asked for before its
// predecessor is refused with `onboarding_step_invalid`. The tutorial table is the player
// and the fixture's bots, whose scores follow the player's (so the player always leads);
// the player's prize is credited once, with the score.
#include <algorithm>
#include <cmath>

#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/store/Accounts.h"

namespace Backend::Areas {

namespace {

constexpr const char* kSteps[] = {"created", "committed", "configured", "completed"};

int StepIndex(const std::string& status) {
  for (int i = 0; i < 4; ++i)
    if (status == kSteps[i]) return i;
  return 3;  // an unknown status counts as done, as the app reads it
}

int CurrentStep(Call& call) {
  auto row = call.db.Query("SELECT onboarding_status FROM accounts WHERE id = ?", call.accountId);
  row.Next();
  return StepIndex(row.Text(0));
}

// Moves from step `from` to the next one; false when that was done already.
bool Advance(Call& call, int from) {
  int current = CurrentStep(call);
  if (current > from) return false;
  if (current < from) throw ApiError(Codes::ONBOARDING_STEP_INVALID, std::string("The onboarding is at \"") +
                                                                         kSteps[current] + "\"");
  call.db.Run("UPDATE accounts SET onboarding_status = ? WHERE id = ?", kSteps[from + 1], call.accountId);
  return true;
}

struct Row {
  std::string id;
  std::string name;
  uint32_t score;
};

std::vector<Row> Table(Call& call, uint32_t score, const std::string& name) {
  std::vector<Row> rows{{call.accountId, name, score}};
  for (const auto& bot : call.fixtures().onboardingBots)
    rows.push_back({bot.id, bot.name, static_cast<uint32_t>(std::floor(score * bot.scoreFactor))});
  // Stable: on equal scores the player stays ahead.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
  return rows;
}

Json Info(Call& call) { return {{"game_id", call.fixtures().onboardingGameId}}; }

Json CommitScore(Call& call) {
  uint32_t score = call.body.UInt32("score");
  if (!Advance(call, 0)) return nullptr;
  call.db.Run("UPDATE accounts SET tutorial_score = ?, games_count = games_count + 1 WHERE id = ?", score,
              call.accountId);
  // The player leads the table, so the first range's prize is theirs.
  if (const Prize* prize = call.fixtures().PrizeFor(0)) {
    Accounts::AddTokens(call.db, call.accountId, prize->tokens);
    call.db.Run("UPDATE accounts SET medals = medals + ? WHERE id = ?", prize->medals, call.accountId);
  }
  return nullptr;
}

Json GameResult(Call& call) {
  auto row = call.db.Query("SELECT tutorial_score, name FROM accounts WHERE id = ?", call.accountId);
  row.Next();
  if (row.IsNull(0)) throw ApiError(Codes::ONBOARDING_STEP_INVALID, "No tutorial score was committed");
  auto rows = Table(call, static_cast<uint32_t>(row.Int(0)), row.Text(1));
  Json table = Json::array();
  for (uint32_t place = 0; place < rows.size(); ++place) {
    const Prize* prize = call.fixtures().PrizeFor(place);
    table.push_back({{"id", rows[place].id},
                     {"name", rows[place].name},
                     {"place", place},
                     {"score", rows[place].score},
                     {"reward", prize ? CentsToDouble(prize->tokens) : 0.0},
                     {"medals", prize ? prize->medals : 0}});
  }
  return table;
}

Json ProfileSetup(Call& call) {
  Advance(call, 1);
  return nullptr;
}

Json Complete(Call& call) {
  Advance(call, 2);
  return nullptr;
}

}  // namespace

void RegisterOnboarding(Router& router) {
  router.Add("onboarding/info", Access::Player, Info);
  router.Add("onboarding/commit-score", Access::Player, CommitScore);
  router.Add("onboarding/game-result", Access::Player, GameResult);
  router.Add("onboarding/profile-setup", Access::Player, ProfileSetup);
  router.Add("onboarding/complete", Access::Player, Complete);
}

}  // namespace Backend::Areas
