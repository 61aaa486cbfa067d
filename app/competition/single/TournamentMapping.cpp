/*
 * Turns server answers into the tournament and participation model, and that model into cache
 * records and back. A tournament has to exist first, since its rounds fix how many rooms a
 * participation gets and how many places each room has; the players of a room answer are then
 * ranked into those places. Rooms and rounds are paired by position, so their order carries
 * meaning. No state is kept between calls, and the checks that throw run before the target passed
 * in is written.
 */
#include "app/competition/single/TournamentMapping.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vornek::Quintar::Tournaments {

namespace {

using Data::RoomState;
using Networking::TournamentParticipationResponseData;
using ParticipationState = TournamentParticipationResponseData::State;

// The reward of each place of a round: the tier holding it, empty past the last tier.
std::vector<Data::RewardData> PlaceRewards(const RoundData& round) {
  std::vector<Data::RewardData> rewards(round.participantCount);
  // The tier index only moves forward, so the tiers must come in rising toPlaceIndex, a zero-based
  // and inclusive bound. With bounds 0 and 2 and five places, place 0 gets the first tier, places
  // 1 and 2 the second, and places 3 and 4 keep the default reward.
  size_t tier = 0;
  for (uint32_t place = 0; place < round.participantCount; ++place) {
    while (tier < round.placementsRewards.size() && place > round.placementsRewards[tier].toPlaceIndex) ++tier;
    if (tier >= round.placementsRewards.size()) break;
    rewards[place] = round.placementsRewards[tier].reward;
    // Clears the medals on this place's copy; the tier in the round keeps its own figure.
    rewards[place].medalsTotal = 0;
  }
  return rewards;
}

}  // namespace

Data::TournamentState TournamentStateOf(Networking::TournamentResponseData::State state) {
  using State = Networking::TournamentResponseData::State;
  switch (state) {
    case State::wait: return Data::TournamentState::EDITED;
    case State::construct: return Data::TournamentState::PLANNED;
    case State::active: return Data::TournamentState::IN_PROGRESS;
    case State::wait_players:
    case State::finish: return Data::TournamentState::COMLETED;
  }
  return Data::TournamentState::UNKNOWN;
}

// Builds the rounds in a local list and writes the target after the last check, so a throw leaves
// the earlier rounds in place. The target's id is not written either and stays as the caller set
// it.
void ApplyTournament(const TournamentDataPtr& target, const Networking::TournamentResponseData& source,
                     const GameLookup& games) {
  auto game = games.find(source.game);
  if (game == games.end() || !game->second)
    throw MissingGameError("Game " + source.game + " of tournament " + source.id + " is unknown");
  std::vector<std::shared_ptr<RoundData>> rounds;
  rounds.reserve(source.rounds.size());
  for (size_t i = 0; i < source.rounds.size(); ++i) {
    const auto& answer = source.rounds[i];
    // Bounds what a participation can allocate, as NewParticipation makes one place per player of
    // each round. A room of exactly MAX_ROOM_SIZE passes.
    if (answer.max_players > MAX_ROOM_SIZE)
      throw InvalidTournamentAnswerError("Round " + std::to_string(i) + " of tournament " + source.id +
                                         " has rooms of " + std::to_string(answer.max_players) + " places");
    auto round = std::make_shared<RoundData>();
    round->index = static_cast<uint16_t>(i);
    round->tournament = target;
    round->entryCost = EntryCostOf(answer.start_price);
    round->entryCost.options.clear();  // no paid options in single tournaments
    round->game = game->second;
    round->participantCount = answer.max_players;
    round->placementsRewards = PlacementsOf(answer.rewards);
    round->scoreMultiplier = answer.lb_score_rate;
    round->isRetriable = answer.can_restart;
    rounds.push_back(std::move(round));
  }
  target->systemName = source.system_name;
  target->name = source.name;
  target->startDateTime = Framework::DateTimeFromUnixSeconds(source.start_unix_time);
  target->finishDateTime = Framework::DateTimeFromUnixSeconds(source.end_unix_time);
  target->rounds = std::move(rounds);
  // Has to follow the move above, as it works on the rounds now in the target and the local list
  // has given them up.
  target->totalReward = Data::TournamentTotalReward(target->rounds);
}

// Reads neither source.rooms nor source.state: the rooms start without an id, and no current room
// is set. ApplyRoom and CurrentRoomOf interpret those parts of the answer. The tournament must not
// be null.
TournamentParticipationDataPtr NewParticipation(const TournamentParticipationResponseData& source,
                                                const TournamentDataPtr& tournament) {
  auto participation = std::make_shared<TournamentParticipationData>();
  participation->id = source._id;
  participation->tournament = tournament;
  participation->startDateTime = Framework::DateTimeFromUnixSeconds(source.start_unix_time);
  participation->adPayment = source.ad_payment;
  for (const auto& round : tournament->rounds) {
    auto room = std::make_shared<RoomData>();
    room->participation = participation;
    room->round = round;
    room->state->SetValue(round->index == 0 ? RoomState::READY_TO_GAME : RoomState::NOT_READY);
    // The places made here are the most players ApplyRoom accepts for the room, and they exist
    // before anyone has joined.
    for (auto& reward : PlaceRewards(*round)) room->leaderboardPlaces.push_back({room, {}, std::move(reward)});
    participation->rooms.push_back(std::move(room));
  }
  return participation;
}

// Can run again for the same room: players are placed anew while each reward stays with its place.
// Places beyond the number of players are not written, and the own score, place and reward keep
// their values when playerId is not among the players.
void ApplyRoom(RoomData& room, const Networking::RoomResponseData& source, std::string_view playerId) {
  if (source.profs.size() > room.leaderboardPlaces.size())
    throw InvalidTournamentAnswerError("Room " + source.id + " has " + std::to_string(source.profs.size()) +
                                       " players for " + std::to_string(room.leaderboardPlaces.size()) + " places");
  // Sorting pointers leaves the answer in its own order; they point into source.profs and are used
  // only during this call. Scores 40, 90, 40 rank as 90 first, then the two 40s in the order they
  // came.
  std::vector<const Networking::LeaderboardPlaceResponseData*> ranked;
  ranked.reserve(source.profs.size());
  for (const auto& player : source.profs) ranked.push_back(&player);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto* a, const auto* b) { return a->score > b->score; });

  // An empty id marks a room not yet matched to the server's. Once the id is set, later answers
  // leave the start and the state alone, so a room already CLAIMED is not put back to WIN.
  if (room.id.empty()) {
    room.id = source.id;
    room.startDateTime = Framework::DateTimeFromUnixSeconds(source.create_unix_time);
    if (source.state != Networking::RoomResponseData::RoomState::open) room.state->SetValue(RoomState::WIN);
  }
  room.finishDateTime = Framework::DateTimeFromUnixSeconds(source.end_unix_time);
  room.participantCount = static_cast<int32_t>(source.profs.size());
  for (size_t j = 0; j < ranked.size(); ++j) {
    const auto& player = *ranked[j];
    auto& slot = room.leaderboardPlaces[j];
    // Places count from 1 and slots from 0, so the top player has place 1 and the reward of slot
    // 0.
    const auto place = static_cast<uint32_t>(j + 1);
    slot.user = {player.id, player.name, player.avatar_image, place, player.score, player.id == playerId, false, 0};
    if (!slot.user.isOwn) continue;
    room.ownScore = player.score;
    room.ownPlace = place;
    room.ownReward = slot.reward;
  }
}

// The number of named rooms gives the index. With two named out of three, open gives index 2 ready
// to play, while commit gives index 1 waiting for players. With all three named, open gives index
// 3, which is past the end and throws, as any index does when roomCount is 0.
CurrentRoom CurrentRoomOf(const TournamentParticipationResponseData& source, size_t roomCount) {
  const size_t named = source.rooms.size();
  // The test for zero keeps the unsigned subtraction from wrapping round. A state number outside
  // the enum keeps this NOT_READY default.
  CurrentRoom current{named == 0 ? 0 : named - 1, RoomState::NOT_READY};
  switch (source.state) {
    case ParticipationState::open: current = {named, RoomState::READY_TO_GAME}; break;
    case ParticipationState::game: current = {named, RoomState::GAMING}; break;
    case ParticipationState::commit: current.state = RoomState::WAITING_PLAYERS; break;
    case ParticipationState::end_win: current.state = RoomState::WIN; break;
    case ParticipationState::end_lose:
    case ParticipationState::end_lose_restart: current.state = RoomState::LOSE; break;
    case ParticipationState::end_claim: current.state = RoomState::CLAIMED; break;
  }
  if (current.index >= roomCount)
    throw InvalidTournamentAnswerError("Participation " + source._id + " is at room " + std::to_string(current.index) +
                                       " of " + std::to_string(roomCount));
  return current;
}

Data::TournamentStorageData ToStorage(const TournamentData& tournament) {
  Data::TournamentStorageData record;
  record.id = tournament.id;
  record.systemName = tournament.systemName;
  record.name = tournament.name;
  record.startDateTime = tournament.startDateTime;
  record.finishDateTime = tournament.finishDateTime;
  record.state = tournament.state;
  record.totalReward = tournament.totalReward;
  for (const auto& round : tournament.rounds) {
    // FromStorage throws on an empty round, so a null one is left out of the record here.
    if (!round) continue;
    record.rounds.push_back(std::make_shared<Data::RoundStorageData>(Data::RoundStorageData{
        round->index, round->entryCost, round->game ? round->game->id : std::string(), round->participantCount,
        round->placementsRewards, round->scoreMultiplier, round->isRetriable}));
  }
  return record;
}

TournamentDataPtr FromStorage(const Data::TournamentStorageData& record, const GameLookup& games) {
  auto tournament = std::make_shared<TournamentData>();
  tournament->id = record.id;
  tournament->systemName = record.systemName;
  tournament->name = record.name;
  tournament->startDateTime = record.startDateTime;
  tournament->finishDateTime = record.finishDateTime;
  tournament->state = record.state;
  tournament->totalReward = record.totalReward;
  for (const auto& stored : record.rounds) {
    if (!stored) throw InvalidTournamentAnswerError("Tournament " + record.id + " has an empty round");
    auto round = std::make_shared<RoundData>();
    round->index = stored->index;
    round->tournament = tournament;
    round->entryCost = stored->entryCost;
    auto game = games.find(stored->gameId);
    // Unlike ApplyTournament, a game missing from the list does not throw here; readers of
    // round->game have to allow for null, as ToStorage does.
    round->game = game == games.end() ? nullptr : game->second;
    round->participantCount = stored->participantCount;
    round->placementsRewards = stored->placementsRewards;
    round->scoreMultiplier = stored->scoreMultiplier;
    round->isRetriable = stored->isRetriable;
    tournament->rounds.push_back(std::move(round));
  }
  return tournament;
}

Data::TournamentParticipationStorageData ToStorage(const TournamentParticipationData& participation) {
  Data::TournamentParticipationStorageData record;
  record.id = participation.id;
  record.tournamentId = participation.tournament ? participation.tournament->id : std::string();
  record.startDateTime = participation.startDateTime;
  if (const auto& current = participation.currentRoom->Value()) record.currentRoomId = current->id;
  record.adPayment = participation.adPayment;
  for (const auto& room : participation.rooms) {
    if (!room) continue;
    auto stored = std::make_shared<Data::RoomStorageData>();
    stored->id = room->id;
    stored->state = room->state->Value();
    stored->startDateTime = room->startDateTime;
    stored->finishDateTime = room->finishDateTime;
    stored->participantCount = room->participantCount;
    stored->ownScore = room->ownScore;
    stored->ownPlace = room->ownPlace;
    stored->ownReward = room->ownReward;
    for (const auto& place : room->leaderboardPlaces) stored->leaderboardPlaces.push_back({place.user, place.reward});
    record.rooms.push_back(std::move(stored));
  }
  return record;
}

TournamentParticipationDataPtr FromStorage(const Data::TournamentParticipationStorageData& record,
                                           const TournamentDataPtr& tournament) {
  // Rooms take their round by position below, so more rooms than rounds would read past the end of
  // the list. Fewer rooms are accepted, and the remaining rounds get none.
  if (record.rooms.size() > tournament->rounds.size())
    throw InvalidTournamentAnswerError("Participation " + record.id + " has " + std::to_string(record.rooms.size()) +
                                       " rooms for " + std::to_string(tournament->rounds.size()) + " rounds");
  auto participation = std::make_shared<TournamentParticipationData>();
  participation->id = record.id;
  participation->tournament = tournament;
  participation->startDateTime = record.startDateTime;
  participation->adPayment = record.adPayment;
  for (size_t i = 0; i < record.rooms.size(); ++i) {
    const auto& stored = record.rooms[i];
    if (!stored) throw InvalidTournamentAnswerError("Participation " + record.id + " has an empty room");
    auto room = std::make_shared<RoomData>();
    // A saved id that is not empty also tells ApplyRoom that the room is known, so it leaves the
    // restored state alone.
    room->id = stored->id;
    room->participation = participation;
    room->round = tournament->rounds[i];
    room->state->SetValue(stored->state);
    room->startDateTime = stored->startDateTime;
    room->finishDateTime = stored->finishDateTime;
    room->participantCount = stored->participantCount;
    room->ownScore = stored->ownScore;
    room->ownPlace = stored->ownPlace;
    room->ownReward = stored->ownReward;
    for (const auto& place : stored->leaderboardPlaces)
      room->leaderboardPlaces.push_back({room, place.user, place.reward});
    // The last match wins; two unnamed rooms match an unnamed current room.
    if (room->id == record.currentRoomId) participation->currentRoom->SetValue(room);
    // The move empties the local pointer, so it has to come after the places and the current room
    // have taken theirs.
    participation->rooms.push_back(std::move(room));
  }
  return participation;
}

}  // namespace Vornek::Quintar::Tournaments
