/*
 * Turns each backend call into one POST through the authorized base client and hands back that
 * client's task as it is. The methods keep no state between calls and neither check nor retry
 * anything, so failures are for the awaiting caller to handle. A game begins with one of the
 * StartNewGameAsync overloads and ends either with CommitScoreAsync or, when the pass is to be
 * given back, with RevokeTournamentPassAsync.
 */
#include "app/competition/multipass/MultipassTournamentsApiClient.h"

namespace Vornek::Quintar::Tournaments::Networking {

MultipassTournamentsApiClient::MultipassTournamentsApiClient(std::string apiUri,
                                                             std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

MultipassTournamentsApiClient::Task<std::vector<GameResponseData>> MultipassTournamentsApiClient::GetGamesAsync() {
  return PostWithAuthAndDeserializeToAsync<std::vector<GameResponseData>>("game/list");
}

// The method is not a coroutine, so the local request is destroyed as soon as it returns, possibly
// before the answer arrives. This relies on the base call not holding a reference to it beyond
// that point, as do the other methods that build a request.
MultipassTournamentsApiClient::Task<std::shared_ptr<MultipassTournamentResponseData>>
MultipassTournamentsApiClient::GetTournamentAsync(std::string tournamentId) {
  MultipassTournamentRequestData request;
  request.tournament_id = std::move(tournamentId);
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<MultipassTournamentResponseData>>(
      "multipass-tournament/info", request);
}

MultipassTournamentsApiClient::Task<MultipassTournamentsApiClient::TournamentList>
MultipassTournamentsApiClient::GetTournamentsSliceAsync(std::vector<std::string> tournaments) {
  MultipassTournamentRequestData request;
  // The same request type serves the single lookup and the slice: there tournament_id is filled,
  // here only tournament_ids, and the path has to match the field in use.
  request.tournament_ids = std::move(tournaments);
  return PostWithAuthAndDeserializeToAsync<TournamentList>("multipass-tournament/slice", request);
}

MultipassTournamentsApiClient::Task<MultipassTournamentsApiClient::TournamentList>
MultipassTournamentsApiClient::GetAllTournamentsAsync() {
  return PostWithAuthAndDeserializeToAsync<TournamentList>("multipass-tournament/list");
}

// This call and the active and history ones below send no request data of their own and share one
// answer type; only the path selects which participations come back.
MultipassTournamentsApiClient::Task<MultipassTournamentsApiClient::ParticipationList>
MultipassTournamentsApiClient::GetAllTournamentParticipationListAsync() {
  return PostWithAuthAndDeserializeToAsync<ParticipationList>("multipass-tournament/participation/list");
}

MultipassTournamentsApiClient::Task<MultipassTournamentsApiClient::ParticipationList>
MultipassTournamentsApiClient::GetActiveTournamentParticipationListAsync() {
  return PostWithAuthAndDeserializeToAsync<ParticipationList>("multipass-tournament/participation/active");
}

MultipassTournamentsApiClient::Task<MultipassTournamentsApiClient::ParticipationList>
MultipassTournamentsApiClient::GetHistoryTournamentParticipationListAsync() {
  return PostWithAuthAndDeserializeToAsync<ParticipationList>("multipass-tournament/participation/history");
}

MultipassTournamentsApiClient::Task<std::shared_ptr<MultipassTournamentParticipationResponseData>>
MultipassTournamentsApiClient::GetTournamentParticipationAsync(std::string participationId) {
  TournamentParticipationRequestData request;
  request.participation_id = std::move(participationId);
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<MultipassTournamentParticipationResponseData>>(
      "multipass-tournament/participation/info", request);
}

// The entry without a price: start_price keeps its default even when adPayment is false. The
// second argument's type alone selects the overload, and an integer is ambiguous between bool and
// double, so a price has to be passed as a double.
MultipassTournamentsApiClient::Task<std::shared_ptr<GameStartResponseData>>
MultipassTournamentsApiClient::StartNewGameAsync(std::string tournamentId, bool adPayment) {
  GameStartRequestData request;
  request.tournament_id = std::move(tournamentId);
  request.ad_payment = adPayment;
  return StartAsync(std::move(request));
}

// The entry with a price: ad_payment keeps its default, so a request never has both fields set by
// this client.
MultipassTournamentsApiClient::Task<std::shared_ptr<GameStartResponseData>>
MultipassTournamentsApiClient::StartNewGameAsync(std::string tournamentId, double startPrice) {
  GameStartRequestData request;
  request.tournament_id = std::move(tournamentId);
  request.start_price = startPrice;
  return StartAsync(std::move(request));
}

// Both overloads end here, which keeps the path and the answer type of a game start in one place.
MultipassTournamentsApiClient::Task<std::shared_ptr<GameStartResponseData>> MultipassTournamentsApiClient::StartAsync(
    GameStartRequestData request) {
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<GameStartResponseData>>("multipass-tournament/start",
                                                                                  request);
}

// The score is tied to the tournament id alone; no pass id is sent. The answer is the
// participation record, in the form that the repository's from-response operation takes, so it can
// be stored without another request.
MultipassTournamentsApiClient::Task<std::shared_ptr<MultipassTournamentParticipationResponseData>>
MultipassTournamentsApiClient::CommitScoreAsync(std::string tournamentId, uint32_t score) {
  GameResultRequestData request;
  request.tournament_id = std::move(tournamentId);
  request.score = score;
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<MultipassTournamentParticipationResponseData>>(
      "multipass-tournament/commit", request);
}

// The request names neither a pass nor a tournament, so a caller cannot choose which pass is given
// back. No answer body is read; completion of the task is the only sign of success.
MultipassTournamentsApiClient::Task<void> MultipassTournamentsApiClient::RevokeTournamentPassAsync() {
  BaseAuthorizedRequestData request;
  return PostWithAuthAsync("multipass-tournament/stop", request);
}

// Returns no data, so the caller has to update or reload the participation's state itself.
MultipassTournamentsApiClient::Task<void> MultipassTournamentsApiClient::ClaimParticipationRewardAsync(
    std::string participationId) {
  MultipassTournamentParticipationClaimRewardRequestData request;
  request.participation_id = std::move(participationId);
  return PostWithAuthAsync("multipass-tournament/participation/claim", request);
}

MultipassTournamentsApiClient::Task<std::vector<std::string>>
MultipassTournamentsApiClient::ClaimParticipationSliceRewardAsync(std::vector<std::string> participationIds) {
  MultipassTournamentParticipationClaimRewardRequestData request;
  // Fills the list field and leaves participation_id at its default, the reverse of the single
  // claim above. Unlike that call, this one returns a list of strings from the server.
  request.participation_ids = std::move(participationIds);
  return PostWithAuthAndDeserializeToAsync<std::vector<std::string>>("multipass-tournament/participation/claim-slice",
                                                                     request);
}

}  // namespace Vornek::Quintar::Tournaments::Networking
