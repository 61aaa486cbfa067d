// The backend client of the single (round-based) tournaments: the game list, the
// tournaments, the player's participations and rooms, a participation's and a round's
// start, the score commit and the reward claim. A thin client like the multipass one: one
// request record, one fixed path, the answer's result read back; every failure faults the
// returned task, unchanged, for the caller (TournamentsPm, TournamentGamePm,
// TournamentsClaimPm).
//
//   auto client = std::make_shared<TournamentsApiClient>(settings.TournamentApiHost(), authData);
//   auto rooms = co_await KeepOperation(client->GetRoomAsync(tournamentId, roomId));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/competition/single/TournamentsRequestData.h"
#include "app/competition/single/TournamentsResponseData.h"
#include "framework/http/BaseAuthorizedApiClient.h"

namespace Vornek::Quintar::Tournaments::Networking {

class TournamentsApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  using ParticipationPtr = std::shared_ptr<TournamentParticipationResponseData>;

  TournamentsApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  Task<std::vector<GameResponseData>> GetGamesAsync();              // "game/list"
  Task<std::vector<TournamentResponseData>> GetTournamentsAsync();  // "tournament/list"
  Task<std::vector<TournamentParticipationResponseData>> GetTournamentParticipationListAsync(std::string tournamentId);
  // Null when the answer has no result.
  Task<ParticipationPtr> GetTournamentParticipationAsync(std::string participationId);
  Task<std::shared_ptr<RoomResponseData>> GetRoomAsync(std::string tournamentId, std::string roomId);
  // For an entry flow; nothing in the app calls the three starts yet.
  Task<ParticipationPtr> StartNewParticipationAsync(std::string tournamentId, bool adPayment);
  Task<void> StartRoundAsync(std::string tournamentId, std::string participationId);
  Task<void> RestartRoundAsync(std::string tournamentId, std::string participationId);
  Task<ParticipationPtr> CommitScoreAsync(std::string tournamentId, uint32_t score);
  // The tournament id is not sent: the claim names the participation alone.
  Task<void> ClaimParticipationRewardAsync(std::string tournamentId, std::string participationId);
};

}  // namespace Vornek::Quintar::Tournaments::Networking
