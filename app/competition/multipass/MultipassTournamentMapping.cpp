/*
 * Converts server records into the tournament model and moves that model to and from its cache
 * form. ApplyTournament has to fill a tournament first, because NewRoomTable takes the room's size
 * and rewards from it and ApplyRoomResults then lays the ranked results over such a table. Medals
 * depend on the multiplier behind each result, so they are settled there through MedalsFor and not
 * when the table is made. The ToStorage and FromStorage pairs copy field by field and recompute
 * nothing, so a new model field that must survive a restart has to be added on both sides.
 */
#include "app/competition/multipass/MultipassTournamentMapping.h"

#include <algorithm>

namespace Vornek::Quintar::Tournaments {

namespace {

using Networking::MultipassTournamentParticipationResponseData;
using Networking::MultipassTournamentResponseData;
using State = MultipassTournamentParticipationState;

// is_rewarded decides first: a record with is_claimed set but is_rewarded clear is still OPEN.
State StateOf(const MultipassTournamentParticipationResponseData::RewardState& reward) {
  if (!reward.is_rewarded) return State::OPEN;
  return reward.is_claimed ? State::CLAIMED : State::CLOSE;
}

}  // namespace

Data::EntryCostData EntryCostOf(const Networking::TournamentEntryCostResponseData& price) {
  Data::EntryCostData cost;
  cost.tickets = price.ticket;
  cost.tokens = price.token;
  cost.adAllowed = price.ad_allowed;
  cost.adCount = price.ad_count;
  cost.options.reserve(price.options.size());
  // The options are built by position, token before multiplier, so this order has to follow the
  // member order of the model's option type.
  for (const auto& option : price.options) cost.options.push_back({option.token, option.medal_multiplier});
  return cost;
}

// With low places 0, 2 and 9 the ranges come out as 0-0, 1-2 and 3-9. The tiers have to arrive
// from the best place down: a low_place not above the one before it gives a range that ends before
// it starts, and NewRoomTable finds no place in it.
std::vector<Data::PlacementsRewardData> PlacementsOf(const std::vector<Networking::RewardResponseData>& ranges) {
  std::vector<Data::PlacementsRewardData> placements;
  placements.reserve(ranges.size());
  uint32_t from = 0;
  for (const auto& range : ranges) {
    Data::PlacementsRewardData placement;
    placement.fromPlaceIndex = from;
    placement.toPlaceIndex = range.low_place;
    placement.reward.tickets = range.ticket;
    placement.reward.tokens = range.token;
    // The tier's own medals come from lb_medals_ad, while each option brings its own lb_medals;
    // MedalsFor later chooses between the two.
    placement.reward.medals = range.lb_medals_ad;
    placement.reward.options.reserve(range.options.size());
    for (const auto& option : range.options)
      placement.reward.options.push_back({option.token, option.medal_multiplier, option.lb_medals});
    placements.push_back(std::move(placement));
    from = range.low_place + 1;
  }
  return placements;
}

// Overwrites the target in place, so whoever shares the tournament sees the new values. Room
// tables built earlier hold copies of the rewards and do not change with it.
void ApplyTournament(MultipassTournamentData& target, const MultipassTournamentResponseData& source,
                     Data::GameDataPtr game) {
  target.name = source.name;
  target.systemName = source.system_name;
  target.enabled = source.enabled;
  target.game = std::move(game);
  target.entryCost = EntryCostOf(source.start_price);
  target.maxPassCount = source.max_participant_passes;
  target.maxParticipantCount = source.room_size;
  // Has to be set before totalReward, which is summed from these ranges.
  target.placementsRewards = PlacementsOf(source.rewards);
  // Tickets and tokens only; a reversed range counts no places.
  target.totalReward = Data::TotalReward(target.placementsRewards);
}

// Expects a tournament that is already filled, its id included, since the error text names it. A
// room size of 0 gives an empty table, for which ApplyRoomResults then accepts no results.
std::vector<ParticipationPlacementData> NewRoomTable(const MultipassTournamentData& tournament) {
  if (tournament.maxParticipantCount > MAX_ROOM_SIZE)
    throw InvalidMultipassAnswerError("Tournament " + tournament.id + " has rooms of " +
                                      std::to_string(tournament.maxParticipantCount) + " places, more than " +
                                      std::to_string(MAX_ROOM_SIZE));
  std::vector<ParticipationPlacementData> table(tournament.maxParticipantCount);
  for (uint32_t place = 0; place < tournament.maxParticipantCount; ++place) {
    for (const auto& range : tournament.placementsRewards) {
      // The first range that holds the place wins. With ranges 0-0 and 1-2 in a room of five,
      // places 3 and 4 match nothing and keep a default reward.
      if (range.fromPlaceIndex <= place && place <= range.toPlaceIndex) {
        table[place].reward = range.reward;
        // The medals actually paid are unknown until a result takes this place; ApplyRoomResults
        // fills them in.
        table[place].reward.medalsTotal = 0;
        break;
      }
    }
  }
  return table;
}

// For a place with 10 medals and options of 25 medals at multiplier 2 and 0 medals at multiplier
// 3, a multiplier of 2 pays 25, while 0, 1, 3 and 4 all pay 10.
uint32_t MedalsFor(const Data::RewardData& placeReward, uint32_t multiplier) {
  if (multiplier >= 2 && !placeReward.options.empty()) {
    const Data::RewardOption* match = nullptr;
    for (const auto& option : placeReward.options) {
      if (option.medalsMultiplayer != multiplier) continue;
      // The scan goes on after a match so that a second variant is noticed instead of the list
      // order deciding the payout. Duplicates for a multiplier other than the requested one do not
      // throw.
      if (match)
        throw InvalidMultipassAnswerError("Reward options hold more than one variant for medals multiplier " +
                                          std::to_string(multiplier));
      match = &option;
    }
    if (match && match->medals != 0) return match->medals;
  }
  return placeReward.medals;
}

// The table already in the target is an input, as its rewards decide what each result earns. One
// player can own several results in a room: the best place comes from one of them, the total from
// all of them. The room id and the creation times are left as they are.
void ApplyRoomResults(MultipassTournamentParticipationData& target,
                      const MultipassTournamentParticipationResponseData& source, std::string_view playerId) {
  const auto& results = source.room_results;
  // Fewer results than places are accepted; more would index past the end of the table in the loop
  // below.
  if (results.size() > target.leaderboardPlaces.size())
    throw InvalidMultipassAnswerError("Room " + source.room_id + " of participation " + source.id + " has " +
                                      std::to_string(results.size()) + " results for " +
                                      std::to_string(target.leaderboardPlaces.size()) + " places");

  std::vector<const MultipassTournamentParticipationResponseData::LeaderboardPlace*> ranked;
  ranked.reserve(results.size());
  // Pointers are sorted instead of records, which leaves the source in its order and copies no
  // strings. They stay valid because the source is not changed during the call.
  for (const auto& result : results) ranked.push_back(&result);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto* a, const auto* b) { return a->score > b->score; });

  // Built aside and committed at the end, so a failure leaves the participation as it was.
  std::vector<ParticipationPlacementData> table = target.leaderboardPlaces;
  uint32_t bestScore = 0;
  uint32_t bestPlace = 0;
  // Starts from the reward held so far: when no result belongs to the player, the best score and
  // place become 0 but this reward stays.
  Data::RewardData bestPlaceReward = target.ownBestPlaceReward;
  Data::RewardData totalReward;
  for (size_t i = 0; i < ranked.size(); ++i) {
    const auto& result = *ranked[i];
    auto& entry = table[i];
    const uint32_t place = static_cast<uint32_t>(i + 1);
    // Reads only the place's base medals and options, which are never overwritten here, so
    // applying a later answer to the same table starts from the same values.
    const uint32_t medals = MedalsFor(entry.reward, result.medal_multiplier);
    entry.user = Data::LeaderboardUserData{result.id,    result.name,         result.avatar_image, place,
                                           result.score, result.id == playerId, result.ad_payment, result.medal_multiplier};
    entry.reward.medalsTotal = medals;
    if (!entry.user.isOwn) continue;
    // Unsigned on purpose: while there is no best place (0) any place qualifies.
    if (static_cast<uint32_t>(bestPlace - 1u) >= place) {
      bestScore = result.score;
      bestPlace = place;
      bestPlaceReward = Data::RewardData{entry.reward.tickets, entry.reward.tokens, medals, {}, 0};
    }
    // Added for each own result, not just the best one: own places paying 50 and 20 tickets give a
    // total of 70.
    totalReward.tickets += entry.reward.tickets;
    totalReward.tokens += entry.reward.tokens;
    totalReward.medals += medals;
  }

  target.passCount = source.pass_count;
  target.roomCloseDateTime = Framework::DateTimeFromUnixSeconds(source.room_close_unix_time);
  target.ownBestScore = bestScore;
  target.ownBestPlace = bestPlace;
  target.ownBestPlaceReward = std::move(bestPlaceReward);
  target.ownTotalReward = std::move(totalReward);
  target.participantCount = static_cast<int32_t>(results.size());
  target.leaderboardPlaces = std::move(table);
  // Set last because subscribers of the state can run inside SetValue, and they should find the
  // new table, places and rewards already there.
  target.state->SetValue(StateOf(source.reward));
}

MultipassTournamentStorageData ToStorage(const MultipassTournamentData& tournament) {
  MultipassTournamentStorageData record;
  record.id = tournament.id;
  record.name = tournament.name;
  record.systemName = tournament.systemName;
  // A tournament without a game is stored with an empty gameId.
  record.gameId = tournament.game ? tournament.game->id : std::string();
  record.enabled = tournament.enabled;
  record.entryCost = tournament.entryCost;
  record.maxPassCount = tournament.maxPassCount;
  record.totalReward = tournament.totalReward;
  record.placementsRewards = tournament.placementsRewards;
  record.maxParticipantCount = tournament.maxParticipantCount;
  return record;
}

// The record's gameId is not compared with the given game, so the caller has to look up the right
// one first.
MultipassTournamentDataPtr FromStorage(const MultipassTournamentStorageData& record, Data::GameDataPtr game) {
  auto tournament = std::make_shared<MultipassTournamentData>();
  tournament->id = record.id;
  tournament->name = record.name;
  tournament->systemName = record.systemName;
  tournament->game = std::move(game);
  tournament->enabled = record.enabled;
  tournament->entryCost = record.entryCost;
  tournament->maxPassCount = record.maxPassCount;
  tournament->totalReward = record.totalReward;
  tournament->placementsRewards = record.placementsRewards;
  tournament->maxParticipantCount = record.maxParticipantCount;
  return tournament;
}

MultipassTournamentParticipationStorageData ToStorage(const MultipassTournamentParticipationData& participation) {
  MultipassTournamentParticipationStorageData record;
  record.id = participation.id;
  // The participation does not own its tournament. If that is already gone, the record keeps an
  // empty tournamentId.
  if (auto tournament = participation.tournament.lock()) record.tournamentId = tournament->id;
  record.roomId = participation.roomId;
  record.passCount = participation.passCount;
  record.ownBestScore = participation.ownBestScore;
  record.ownBestPlace = participation.ownBestPlace;
  record.ownTotalReward = participation.ownTotalReward;
  record.createDateTime = Framework::ToTicks(participation.createDateTime);
  record.roomCreateDateTime = Framework::ToTicks(participation.roomCreateDateTime);
  record.roomCloseDateTime = Framework::ToTicks(participation.roomCloseDateTime);
  record.participantCount = participation.participantCount;
  record.state = participation.state->Value();
  record.leaderboardPlaces.reserve(participation.leaderboardPlaces.size());
  // The link from a place back to its participation is dropped here and rebuilt by FromStorage.
  for (const auto& place : participation.leaderboardPlaces) record.leaderboardPlaces.push_back({place.user, place.reward});
  return record;
}

MultipassTournamentParticipationDataPtr FromStorage(const MultipassTournamentParticipationStorageData& record,
                                                    const MultipassTournamentDataPtr& tournament) {
  auto participation = std::make_shared<MultipassTournamentParticipationData>();
  participation->id = record.id;
  participation->passCount = record.passCount;
  participation->ownBestScore = record.ownBestScore;
  participation->ownBestPlace = record.ownBestPlace;
  participation->ownTotalReward = record.ownTotalReward;
  participation->createDateTime = Framework::DateTimeFromTicks(record.createDateTime);
  participation->roomId = record.roomId;
  participation->roomCreateDateTime = Framework::DateTimeFromTicks(record.roomCreateDateTime);
  participation->roomCloseDateTime = Framework::DateTimeFromTicks(record.roomCloseDateTime);
  participation->participantCount = record.participantCount;
  participation->leaderboardPlaces.reserve(record.leaderboardPlaces.size());
  for (const auto& place : record.leaderboardPlaces)
    participation->leaderboardPlaces.push_back({place.user, place.reward, participation});
  participation->state->SetValue(record.state);
  // This link does not keep the tournament alive; another owner has to hold it for as long as the
  // participation needs it.
  participation->tournament = tournament;
  return participation;
}

}  // namespace Vornek::Quintar::Tournaments
