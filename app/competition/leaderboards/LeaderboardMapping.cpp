/*
 * Translates between server records, the shared model and cache records, and computes ratings
 * without any network or store access. Reward bands are the link between the parts:
 * FillLeaderboard turns the server's upper bounds into closed, zero-based ranges, RowReward looks
 * a row up in them, and both BuildPlacements and PredictPlacements take their rewards from there.
 * In a rating the reward belongs to the position and only the user part moves between rows, so
 * code that reorders rows has to renumber places and leave rewards alone.
 */
#include "app/competition/leaderboards/LeaderboardMapping.h"

#include <limits>

namespace Vornek::Quintar::Leaderboards {

namespace {

using ServerType = Networking::LeaderboardResponseData::LeaderboardType;
using ServerState = Networking::LeaderboardResponseData::LeaderboardState;
using ServerUserState = Networking::LeaderboardUserStateResponseData::LeaderboardUserState;

// Adds in 64 bits and caps the result, so a huge score cannot wrap round to a small one:
// 4294967290 + 10 gives 4294967295, where 32-bit addition would give 4.
uint32_t SaturatingAdd(uint32_t a, uint32_t b) {
  const uint64_t sum = static_cast<uint64_t>(a) + b;
  return sum > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(sum);
}

}  // namespace

Data::LedaerboardType MapType(ServerType type) {
  switch (type) {
    case ServerType::normal: return Data::LedaerboardType::GAME_SCORE;
    case ServerType::medal: return Data::LedaerboardType::MEDALS;
  }
  // Reached by a number outside the enumeration. The switch has no default, so the fallback sits
  // behind it; the two mappings below work the same way.
  return Data::LedaerboardType::UNKNOWN;
}

Data::LeaderboardState MapState(ServerState state) {
  switch (state) {
    case ServerState::wait: return Data::LeaderboardState::EDITED;
    case ServerState::construct: return Data::LeaderboardState::PLANNED;
    // A leaderboard still waiting for players counts as running, the same as an active one.
    case ServerState::active:
    case ServerState::wait_players: return Data::LeaderboardState::IN_PROGRESS;
    case ServerState::finish: return Data::LeaderboardState::COMLETED;
  }
  return Data::LeaderboardState::UNKNOWN;
}

Data::LeaderboardParticipationState MapUserState(ServerUserState state) {
  switch (state) {
    case ServerUserState::progress: return Data::LeaderboardParticipationState::IN_PROGRESS;
    case ServerUserState::ranged: return Data::LeaderboardParticipationState::COMPLETED;
    case ServerUserState::claimed: return Data::LeaderboardParticipationState::CLOSED;
  }
  return Data::LeaderboardParticipationState::PREPARE;
}

// The start time is part of the key because one leaderboard runs through many periods: "lb-1"
// starting at 1709251200 becomes "lb-1_1709251200".
std::string CreateParticipationId(const std::string& leaderboardId, int64_t startUnixTime) {
  return leaderboardId + "_" + std::to_string(startUnixTime);
}

void FillLeaderboard(Data::LeaderboardData& target, const Networking::LeaderboardResponseData& record) {
  std::vector<Data::PlacementsRewardData> bands;
  bands.reserve(record.rewards.size());
  // Each band brings only its last row, so its first row is carried over from the band before.
  // Upper bounds 0, 2 and 9 become the ranges 0-0, 1-2 and 3-9. This relies on the record listing
  // its bands from the best place downwards.
  uint32_t from = 0;
  for (const auto& band : record.rewards) {
    Data::PlacementsRewardData placement;
    placement.reward.tickets = band.ticket;
    placement.reward.tokens = band.token;
    placement.fromPlaceIndex = from;
    placement.toPlaceIndex = band.low_place;
    bands.push_back(std::move(placement));
    // Without this check a band ending at the largest uint32_t would wrap `from` to 0, and the
    // next band would start again at the top row.
    from = band.low_place == std::numeric_limits<uint32_t>::max() ? band.low_place : band.low_place + 1;
  }
  // Has to come before the total, which is computed from the bands now held by the target.
  target.placementsRewards = std::move(bands);
  // A band that does not rise past the previous one holds no row (and adds nothing).
  target.totalReward = Data::TotalReward(target.placementsRewards);
  target.name = record.name;
  target.description = record.description;
  target.image = record.image;
  // An icon set earlier does not survive a refill.
  target.activityIcon.clear();
  target.type = MapType(record.type);
  target.isBestScore = record.best_score;
  target.gameId = record.game_id;
  target.state = MapState(record.state);
}

// Both ends of a band are inclusive and the first match wins. A band whose start lies past its
// end, such as 5-3, matches no row.
Data::RewardData RowReward(const std::vector<Data::PlacementsRewardData>& bands, uint32_t row) {
  for (const auto& band : bands) {
    if (band.fromPlaceIndex <= row && row <= band.toPlaceIndex) {
      Data::RewardData reward;
      reward.tickets = band.reward.tickets;
      reward.tokens = band.reward.tokens;
      return reward;
    }
  }
  return {};
}

Placements BuildPlacements(const LeaderboardParticipationDataPtr& participation,
                           const std::vector<Networking::LeaderboardPlaceResponseData>& rows,
                           const std::string& playerId, std::optional<OwnRow>& own) {
  // Gives the reference something to bind to when the participation has no leaderboard; every row
  // then gets a zero reward.
  static const std::vector<Data::PlacementsRewardData> noBands;
  const auto& bands = participation->leaderboard ? participation->leaderboard->placementsRewards : noBands;
  Placements placements;
  placements.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // The position in the answer is taken as the place, so `rows` must begin at the top of the
    // rating. An answer fetched from a later start would be numbered from 1 again.
    const uint32_t index = static_cast<uint32_t>(i);
    Data::LeaderboardPlacementData placement;
    placement.participation = participation;
    placement.reward = RowReward(bands, index);
    // With an empty player id no row is marked as own, not even one whose prof_id is empty too.
    placement.user = {.id = row.prof_id,
                      .name = row.name,
                      .avatarImage = row.avatar_image,
                      .place = index + 1,
                      .score = row.score,
                      .isOwn = !playerId.empty() && row.prof_id == playerId,
                      .isAdPayed = false,
                      .medalsMultiplayer = 0};
    // Assigned only on a match, so without an own row `own` keeps whatever the caller passed in.
    if (placement.user.isOwn) own = OwnRow{index + 1, row.score, placement.reward};
    placements.push_back(std::move(placement));
  }
  return placements;
}

Prediction PredictPlacements(const LeaderboardParticipationDataPtr& participation, const PlayerIdentity& player,
                             uint32_t newScore) {
  // Works on a copy of the rows; the participation's own placements stay as they are until the
  // caller stores the prediction.
  Prediction prediction{participation->placements->Value(), std::nullopt};
  Placements& rows = prediction.placements;
  const bool bestScore = participation->leaderboard && participation->leaderboard->isBestScore;

  size_t f = 0;
  while (f < rows.size() && !rows[f].user.isOwn) ++f;
  if (f < rows.size()) {
    // With 50 in the row and a new result of 70, a best-score leaderboard gives 70 and an adding
    // one 120.
    const uint32_t total = bestScore ? newScore : SaturatingAdd(newScore, rows[f].user.score);
    // Nothing gained means nothing to move: the copied rows go back unchanged and `own` stays
    // empty.
    if (total <= rows[f].user.score) return prediction;
    rows[f].user.score = total;
    // Only `user` is swapped, so the reward stays with its position; the swap carries the old
    // places along, hence the two assignments after it. Take scores 100, 80 and an own 50 that
    // grows to 80: the own row passes the equal 80, stops below 100 and ends at index 1 with place
    // 2.
    while (f > 0 && rows[f - 1].user.score <= total) {
      std::swap(rows[f - 1].user, rows[f].user);
      rows[f].user.place = static_cast<uint32_t>(f + 1);
      rows[f - 1].user.place = static_cast<uint32_t>(f);
      --f;
    }
    prediction.own = OwnRow{rows[f].user.place, total, rows[f].reward};
    return prediction;
  }

  static const std::vector<Data::PlacementsRewardData> noBands;
  const auto& bands = participation->leaderboard ? participation->leaderboard->placementsRewards : noBands;
  const uint32_t n = static_cast<uint32_t>(rows.size());
  // The rating grows by one position at the bottom. Its place and reward are fixed before any user
  // is moved, since both belong to the position.
  Data::LeaderboardPlacementData appended;
  appended.participation = participation;
  appended.user.place = n + 1;
  appended.reward = RowReward(bands, n);
  rows.push_back(std::move(appended));

  size_t i = 0;
  while (rows[i].user.score >= newScore) ++i;  // the appended row (score 0) always stops it
  Data::LeaderboardUserData mine{.id = player.id,
                                 .name = player.name,
                                 .avatarImage = player.avatarImage,
                                 .place = rows[i].user.place,
                                 .score = newScore,
                                 .isOwn = true,
                                 .isAdPayed = false,
                                 .medalsMultiplayer = 0};
  // Shifts users down from the bottom up, because the other direction would overwrite a row before
  // it was copied. Each slot keeps its own place. With scores 90 and 60 and a new 70, n is 2 and i
  // is 1: the 60 moves to index 2 as place 3, and the player takes index 1 as place 2.
  for (size_t k = n; k > i; --k) {
    const uint32_t place = rows[k].user.place;
    rows[k].user = rows[k - 1].user;
    rows[k].user.place = place;
  }
  rows[i].user = std::move(mine);
  prediction.own = OwnRow{rows[i].user.place, newScore, rows[i].reward};
  return prediction;
}

// Flattens the reactive properties to their current values. The leaderboard is reduced to its id
// and the rows lose their link to the participation, so FromStorage has to be given the
// leaderboard and sets those links anew.
Data::LeaderboardParticipationStorageElement ToStorage(const Data::LeaderboardParticipationData& p) {
  Data::LeaderboardParticipationStorageElement record;
  record.id = p.id;
  record.leaderboardId = p.leaderboard ? p.leaderboard->id : std::string();
  record.startUnixTime = p.startUnixTime;
  record.startTime = p.startTime;
  record.finishTime = p.finishTime;
  record.ownScore = p.ownScore;
  record.ownPlace = p.ownPlace->Value();
  record.ownReward = p.ownReward->Value();
  record.tryCount = p.tryCount;
  record.state = p.state->Value();
  const auto& rows = p.placements->Value();
  record.placements.reserve(rows.size());
  for (const auto& row : rows) record.placements.push_back({row.user, row.reward});
  return record;
}

LeaderboardParticipationDataPtr FromStorage(const Data::LeaderboardParticipationStorageElement& record,
                                            LeaderboardDataPtr leaderboard) {
  auto p = std::make_shared<Data::LeaderboardParticipationData>();
  p->id = record.id;
  p->leaderboard = std::move(leaderboard);
  p->startUnixTime = record.startUnixTime;
  p->startTime = record.startTime;
  p->finishTime = record.finishTime;
  p->ownScore = record.ownScore;
  p->tryCount = record.tryCount;
  p->ownPlace->SetValue(record.ownPlace);
  p->ownReward->SetValue(record.ownReward);
  p->state->SetValue(record.state);
  Placements rows;
  rows.reserve(record.placements.size());
  // Each row is tied to the participation being built here, as BuildPlacements does for rows from
  // the server.
  for (const auto& row : record.placements) rows.push_back({p, row.user, row.reward});
  p->placements->SetValue(std::move(rows));
  return p;
}

}  // namespace Vornek::Quintar::Leaderboards
