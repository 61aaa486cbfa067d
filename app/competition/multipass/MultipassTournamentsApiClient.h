// The app's way to the multipass-tournament paths of the backend: the game catalogue, the
// tournaments, the player's participations, a game's start (which buys a pass), its
// score, the giving back of an unused pass and the reward claims. A thin client: one
// request record, one fixed path, the answer's result read back. It keeps no state and
// handles no failure: a transport error, an HTTP error after the sender's retries or an
// envelope with success false faults the returned task, unchanged, for the caller.
//
//   auto client = std::make_shared<MultipassTournamentsApiClient>(settings.TournamentApiHost(), authData);
//   auto slice = co_await KeepOperation(client->GetTournamentsSliceAsync(knownIds));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/competition/multipass/MultipassTournamentsRequestData.h"
#include "app/competition/multipass/MultipassTournamentsResponseData.h"
#include "framework/http/BaseAuthorizedApiClient.h"

namespace Vornek::Quintar::Tournaments::Networking {

class MultipassTournamentsApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  using TournamentList = std::vector<MultipassTournamentResponseData>;
  using ParticipationList = std::vector<MultipassTournamentParticipationResponseData>;

  MultipassTournamentsApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  Task<std::vector<GameResponseData>> GetGamesAsync();  // "game/list"
  // Null when the answer has no result.
  Task<std::shared_ptr<MultipassTournamentResponseData>> GetTournamentAsync(std::string tournamentId);
  // May answer fewer tournaments than were asked for.
  Task<TournamentList> GetTournamentsSliceAsync(std::vector<std::string> tournaments);
  Task<TournamentList> GetAllTournamentsAsync();
  Task<ParticipationList> GetAllTournamentParticipationListAsync();
  Task<ParticipationList> GetActiveTournamentParticipationListAsync();
  Task<ParticipationList> GetHistoryTournamentParticipationListAsync();
  Task<std::shared_ptr<MultipassTournamentParticipationResponseData>> GetTournamentParticipationAsync(
      std::string participationId);
  // By ads (start_price 0) or paid (ad_payment false); both buy the player's one pass.
  Task<std::shared_ptr<GameStartResponseData>> StartNewGameAsync(std::string tournamentId, bool adPayment);
  Task<std::shared_ptr<GameStartResponseData>> StartNewGameAsync(std::string tournamentId, double startPrice);
  // Answers the participation the score went to.
  Task<std::shared_ptr<MultipassTournamentParticipationResponseData>> CommitScoreAsync(std::string tournamentId,
                                                                                      uint32_t score);
  Task<void> RevokeTournamentPassAsync();
  Task<void> ClaimParticipationRewardAsync(std::string participationId);
  // The ids the server marked claimed. An empty list is sent too.
  Task<std::vector<std::string>> ClaimParticipationSliceRewardAsync(std::vector<std::string> participationIds);

 private:
  Task<std::shared_ptr<GameStartResponseData>> StartAsync(GameStartRequestData request);
};

}  // namespace Vornek::Quintar::Tournaments::Networking
