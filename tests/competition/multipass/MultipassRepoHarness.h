// What the multipass repository tests share: the reactive members a start-up state would
// hand the repository (made here), counters of what it signals, the three operations sent
// as a sender would, pumps for the loopback runtime, and small builders of backend answers.
//
//   TestSupport::LoopbackTestEnv env;
//   MultipassRepoHarness repo(env);
//   repo.Start("u-7", server.BaseUrl());
//   ASSERT_TRUE(repo.WaitInitialized());
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/competition/multipass/MultipassTournamentsPm.h"
#include "support/LoopbackTestEnv.h"
#include "support/RepositoryHarness.h"

namespace MultipassTests {

using namespace Vornek::Quintar::Tournaments;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Json = nlohmann::ordered_json;
using State = MultipassTournamentParticipationState;

// Owns the reactive members a MultipassTournamentsPm works on and passes the same shared objects
// to Create in Start, so a test sees the repository's changes by reading them directly. A test
// fills games, calls Start and waits for the initialization, then passes an operation to Send,
// waits until it is Settled and looks into the dictionaries. Stopping, waiting and the signals not
// declared here come from RepositoryHarness. The free functions at the end build the JSON a
// scripted server answers with.
class MultipassRepoHarness
    : public TestSupport::RepositoryHarness<MultipassTournamentsPm, Networking::MultipassTournamentsApiClient> {
 public:
  using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;
  template <class Op>
  using Command = ::Rx::ReactiveCommand<std::shared_ptr<Op>>;

  explicit MultipassRepoHarness(TestSupport::LoopbackTestEnv& env) : RepositoryHarness(env) {}
  // Stop comes first, while the commands handed to the repository are still usable. Leaving it to
  // the base class would be too late: members declared here are destroyed before the base
  // destructor runs.
  ~MultipassRepoHarness() {
    Stop();
    tournamentCommand->Dispose();
    participationCommand->Dispose();
    fromResponseCommand->Dispose();
  }

  // The client's authentication and the repository get the same playerId. The members below are
  // not reset, so whatever a test put into them beforehand is what the repository starts with.
  void Start(const std::string& playerId, const std::string& baseUrl, const std::string& token = "tok") {
    auto auth = std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>(playerId, token));
    client = std::make_shared<Networking::MultipassTournamentsApiClient>(baseUrl, auth);
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new entry cannot go just anywhere in this list.
    pm = MultipassTournamentsPm::Create({
        .playerId = playerId,
        .apiClient = client,
        .games = games,
        .tournaments = tournaments,
        .participations = participations,
        .repositoryInitialized = repositoryInitialized,
        .updateRepository = updateRepository,
        .updateOverTime = updateOverTime,
        .repositoryUpdated = repositoryUpdated,
        .historyParticipationsUpdate = historyUpdate,
        .createOrUpdateTournamentCommand = tournamentCommand,
        .createOrUpdateTournamentParticipationFromResponseCommand = fromResponseCommand,
        .createOrUpdateTournamentParticipationCommand = participationCommand,
        .showNoInternetConnectionScreenEvent = noInternet,
    });
  }
  // Execute gives no result back, so the operation itself is returned: the caller keeps it, polls
  // Settled and reads the outcome from it.
  template <class Op, class Context>
  std::shared_ptr<Op> Send(Command<Op>& command, Context context) {
    auto operation = std::make_shared<Op>(std::move(context));
    command.Execute(operation);
    return operation;
  }
  template <class Op>
  static bool Settled(const std::shared_ptr<Op>& operation) {
    return operation->IsSettled();
  }

  MultipassTournamentParticipationDataPtr Participation(const std::string& id) const {
    MultipassTournamentParticipationDataPtr found;
    participations->TryGetValue(id, found);
    return found;
  }
  MultipassTournamentDataPtr Tournament(const std::string& id) const {
    MultipassTournamentDataPtr found;
    tournaments->TryGetValue(id, found);
    return found;
  }
  // The ids come in the collection's own iteration order, unsorted, so comparing them with a list
  // also checks that order.
  std::vector<std::string> ParticipationIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, p] : *participations) ids.push_back(id);
    return ids;
  }
  std::vector<std::string> TournamentIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, t] : *tournaments) ids.push_back(id);
    return ids;
  }

  // Created with the harness rather than in Start, so games can be added before the repository
  // first looks at them.
  std::shared_ptr<::Rx::ReactiveCollection<Vornek::Quintar::Data::GameDataPtr>> games =
      std::make_shared<::Rx::ReactiveCollection<Vornek::Quintar::Data::GameDataPtr>>();
  std::shared_ptr<MultipassTournamentsDictionary> tournaments = std::make_shared<MultipassTournamentsDictionary>();
  std::shared_ptr<MultipassParticipationsDictionary> participations =
      std::make_shared<MultipassParticipationsDictionary>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> historyUpdate = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<Command<CreateOrUpdateMultipassTournamentOperation>> tournamentCommand =
      std::make_shared<Command<CreateOrUpdateMultipassTournamentOperation>>();
  std::shared_ptr<Command<CreateOrUpdateMultipassTournamentParticipationOperation>> participationCommand =
      std::make_shared<Command<CreateOrUpdateMultipassTournamentParticipationOperation>>();
  std::shared_ptr<Command<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>> fromResponseCommand =
      std::make_shared<Command<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>>();
};

// ---- answers as the backend sends them --------------------------------------------------

inline Json GameAnswer(const std::string& id, bool withTuning = true, const std::string& type = "Blocks") {
  Json game = {{"id", id}, {"name", "Game " + id}, {"game_type", type}, {"image_url", ""}};
  // Without tuning the key is left out entirely, not sent as null.
  if (withTuning) game["gameplay"] = {{"gameDurationSeconds", 90}};
  return game;
}

// Rooms of `roomSize`: 1st place 5 tickets and 10 medals, the others 1 token.
inline Json TournamentAnswer(const std::string& id, const std::string& gameId, uint32_t roomSize = 3) {
  // roomSize has to be at least 2. For 3, the second range ends at low_place 2 and covers indexes
  // 1 and 2; for 1, both ranges would end at index 0, and for 0 the unsigned subtraction would
  // wrap round.
  return {{"id", id},
          {"name", "Tournament " + id},
          {"system_name", "sys_" + id},
          {"game_id", gameId},
          {"enabled", true},
          {"start_price", {{"ticket", 1}, {"token", 0}, {"ad_allowed", true}, {"ad_count", 1}}},
          {"rewards",
           Json::array({{{"low_place", 0}, {"ticket", 5}, {"token", 0}, {"lb_medals_ad", 10}},
                        {{"low_place", roomSize - 1}, {"ticket", 0}, {"token", 1}, {"lb_medals_ad", 0}}})},
          {"room_size", roomSize},
          {"max_participant_passes", 2}};
}

// One result of a room. The same player may appear in several lines, one for each pass played.
struct Line {
  std::string player;
  uint32_t score;
};

// The lines keep the order given and are not ranked here, so a test can send them out of order.
// created is in Unix seconds and serves for both the participation and its room, which closes an
// hour later: 1000 gives 4600.
inline Json ParticipationAnswer(const std::string& id, const std::string& tournamentId, std::vector<Line> results,
                                int64_t created, State state = State::OPEN) {
  // Starts as an explicit array, so that a room without results is sent as [] and not as null.
  Json lines = Json::array();
  for (const auto& line : results)
    lines.push_back({{"id", line.player}, {"name", "Name " + line.player}, {"avatar_image", "av"}, {"score", line.score},
                     {"ad_payment", false}, {"medal_multiplier", 1}});
  // The state is spread over two flags: OPEN sets neither, CLOSE sets is_rewarded, and CLAIMED
  // sets both.
  return {{"id", id},
          {"tournament_id", tournamentId},
          {"room_id", "room-" + id},
          {"pass_count", 1},
          {"reward", {{"is_rewarded", state != State::OPEN}, {"is_claimed", state == State::CLAIMED}}},
          {"room_results", lines},
          {"create_unix_time", created},
          {"room_create_unix_time", created},
          {"room_close_unix_time", created + 3600}};
}

}  // namespace MultipassTests
