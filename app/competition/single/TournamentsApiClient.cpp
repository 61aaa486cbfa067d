/*
 * Each call fills a request body where it needs one, posts it to a fixed path through the
 * authorised base client and hands back the base's task. Calls that read data, start a
 * participation or commit a score yield the deserialised answer; round starts, restarts and claims
 * yield nothing, so the changed participation has to be fetched separately. Nothing is stored here
 * between calls, and no failure is caught here.
 */
#include "app/competition/single/TournamentsApiClient.h"

namespace Vornek::Quintar::Tournaments::Networking {

namespace {

// Shared by the round start and restart, whose bodies are the same and whose paths differ.
// ad_payment is not set, as it is chosen when the participation is started.
GameStartRequestData RoundRequest(std::string tournamentId, std::string participationId) {
  GameStartRequestData request;
  request.tournament_id = std::move(tournamentId);
  request.participation_id = std::move(participationId);
  return request;
}

}  // namespace

TournamentsApiClient::TournamentsApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

TournamentsApiClient::Task<std::vector<GameResponseData>> TournamentsApiClient::GetGamesAsync() {
  return PostWithAuthAndDeserializeToAsync<std::vector<GameResponseData>>("game/list");
}

TournamentsApiClient::Task<std::vector<TournamentResponseData>> TournamentsApiClient::GetTournamentsAsync() {
  return PostWithAuthAndDeserializeToAsync<std::vector<TournamentResponseData>>("tournament/list");
}

TournamentsApiClient::Task<std::vector<TournamentParticipationResponseData>>
TournamentsApiClient::GetTournamentParticipationListAsync(std::string tournamentId) {
  TournamentParticipationListRequestData request;
  request.tournament_id = std::move(tournamentId);
  return PostWithAuthAndDeserializeToAsync<std::vector<TournamentParticipationResponseData>>(
      "tournament/participation/list", request);
}

TournamentsApiClient::Task<TournamentsApiClient::ParticipationPtr>
TournamentsApiClient::GetTournamentParticipationAsync(std::string participationId) {
  TournamentParticipationRequestData request;
  request.participation_id = std::move(participationId);
  return PostWithAuthAndDeserializeToAsync<ParticipationPtr>("tournament/participation/info", request);
}

// The body names the tournament tour_id here, unlike the other requests, which use tournament_id.
TournamentsApiClient::Task<std::shared_ptr<RoomResponseData>> TournamentsApiClient::GetRoomAsync(
    std::string tournamentId, std::string roomId) {
  RoomRequestData request;
  request.tour_id = std::move(tournamentId);
  request.room_id = std::move(roomId);
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<RoomResponseData>>("tournament/room", request);
}

// Sends no participation id, because the participation does not exist yet; NewParticipation takes
// the id and the ad_payment flag from an answer of this type.
TournamentsApiClient::Task<TournamentsApiClient::ParticipationPtr> TournamentsApiClient::StartNewParticipationAsync(
    std::string tournamentId, bool adPayment) {
  GameStartRequestData request;
  request.tournament_id = std::move(tournamentId);
  request.ad_payment = adPayment;
  return PostWithAuthAndDeserializeToAsync<ParticipationPtr>("tournament/start", request);
}

TournamentsApiClient::Task<void> TournamentsApiClient::StartRoundAsync(std::string tournamentId,
                                                                       std::string participationId) {
  auto request = RoundRequest(std::move(tournamentId), std::move(participationId));
  return PostWithAuthAsync("tournament/participation/round-start", request);
}

TournamentsApiClient::Task<void> TournamentsApiClient::RestartRoundAsync(std::string tournamentId,
                                                                         std::string participationId) {
  auto request = RoundRequest(std::move(tournamentId), std::move(participationId));
  return PostWithAuthAsync("tournament/participation/round-restart", request);
}

// The score is tied to the tournament alone: neither the participation nor the round goes with it,
// so the caller must have the right round started before it commits.
TournamentsApiClient::Task<TournamentsApiClient::ParticipationPtr> TournamentsApiClient::CommitScoreAsync(
    std::string tournamentId, uint32_t score) {
  GameResultRequestData request;
  request.tournament_id = std::move(tournamentId);
  request.score = score;
  return PostWithAuthAndDeserializeToAsync<ParticipationPtr>("tournament/commit", request);
}

// The claim is identified by the participation id alone; the tournament id is accepted but not
// sent, so passing a different one changes nothing.
TournamentsApiClient::Task<void> TournamentsApiClient::ClaimParticipationRewardAsync(std::string /*tournamentId*/,
                                                                                     std::string participationId) {
  TournamentParticipationClaimRequestData request;
  request.participation_id = std::move(participationId);
  return PostWithAuthAsync("tournament/participation/claim", request);
}

}  // namespace Vornek::Quintar::Tournaments::Networking
