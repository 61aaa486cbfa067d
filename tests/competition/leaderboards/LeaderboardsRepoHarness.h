// What the leaderboard repository tests share: the reactive members a gaming state would
// hand the repository (made here), counters of what it signals, pumps for the loopback
// runtime, and builders of backend answers with times around the runtime's UTC now.
//
//   TestSupport::LoopbackTestEnv env;
//   LeaderboardsRepoHarness repo(env);
//   repo.Start("u-7", server.BaseUrl());
//   ASSERT_TRUE(repo.WaitInitialized());
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/competition/leaderboards/LeaderboardsPm.h"
#include "engine/Time.h"
#include "support/LoopbackTestEnv.h"
#include "support/RepositoryHarness.h"

namespace LeaderboardTests {

using namespace Vornek::Quintar::Leaderboards;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Json = nlohmann::ordered_json;
using State = Vornek::Quintar::Data::LeaderboardParticipationState;
using GameEvent = Vornek::Framework::Rx::ReactiveEvent<Vornek::Quintar::Data::GameDataPtr, uint32_t>;

inline int64_t NowSeconds() { return Vornek::Framework::ToUnixSeconds(Engine::Time::UtcNow()); }

class LeaderboardsRepoHarness
    : public TestSupport::RepositoryHarness<LeaderboardsPm, Networking::LeaderboardsApiClient> {
 public:
  using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

  explicit LeaderboardsRepoHarness(TestSupport::LoopbackTestEnv& env) : RepositoryHarness(env) {}
  ~LeaderboardsRepoHarness() {
    Stop();
    moreRows->Dispose();
    gameScore->Dispose();
    medals->Dispose();
  }

  void Start(const std::string& player, const std::string& baseUrl, const std::string& token = "tok") {
    playerId->SetValue(player);
    auto auth = std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>(player, token));
    client = std::make_shared<Networking::LeaderboardsApiClient>(baseUrl, auth);
    pm = LeaderboardsPm::Create({
        .playerId = playerId,
        .playerName = playerName,
        .playerAvatarImage = playerAvatar,
        .participations = participations,
        .apiClient = client,
        .repositoryInitialized = repositoryInitialized,
        .updateRepository = updateRepository,
        .updateOverTime = updateOverTime,
        .repositoryUpdated = repositoryUpdated,
        .updateLeaderboardPlacementsCommand = moreRows,
        .updateGameScoreParticipationsAfterGame = gameScore,
        .updateMedalsParticipationsAfterGame = medals,
        .showNoInternetConnectionScreenEvent = noInternet,
    });
  }
  LeaderboardParticipationDataPtr Participation(const std::string& id) const {
    LeaderboardParticipationDataPtr found;
    participations->TryGetValue(id, found);
    return found;
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, p] : *participations) ids.push_back(id);
    return ids;
  }

  std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerId =
      std::make_shared<::Rx::ReactiveProperty<std::string>>();
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerName =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("Me");
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerAvatar =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("av-me");
  std::shared_ptr<LeaderboardParticipationsDictionary> participations =
      std::make_shared<LeaderboardParticipationsDictionary>();
  std::shared_ptr<::Rx::ReactiveCommand<LeaderboardParticipationDataPtr>> moreRows =
      std::make_shared<::Rx::ReactiveCommand<LeaderboardParticipationDataPtr>>();
  std::shared_ptr<GameEvent> gameScore = std::make_shared<GameEvent>();
  std::shared_ptr<GameEvent> medals = std::make_shared<GameEvent>();
};

// ---- answers as the backend sends them --------------------------------------------------

// Bands: row 0 pays 3 tickets, rows 1-2 pay 2 tokens, rows 3-9 pay 0.5 tokens.
inline Json LeaderboardAnswer(const std::string& id, int type = 0, bool bestScore = true, int state = 2,
                              const std::string& gameId = "blocks") {
  return {{"id", id},
          {"name", "League " + id},
          {"description", "About " + id},
          {"image", "img-" + id},
          {"rewards", Json::array({{{"ticket", 3}, {"token", 0}, {"low_place", 0}},
                                   {{"ticket", 0}, {"token", 2}, {"low_place", 2}},
                                   {{"ticket", 0}, {"token", 0.5}, {"low_place", 9}}})},
          {"type", type},
          {"best_score", bestScore},
          {"game_id", gameId},
          {"state", state},
          {"start_unix_time", 0},
          {"end_unix_time", 0}};
}

inline Json UserState(int64_t start, int64_t end, int state, uint32_t tryCount = 1) {
  return {{"start_unix_time", start},
          {"end_unix_time", end},
          {"score", 0},
          {"place", 0},
          {"try_count", tryCount},
          {"rwd", {{"ticket", 0}, {"token", 0}}},
          {"state", state},
          {"my_data", true}};
}

inline Json Rows(std::vector<std::pair<std::string, uint32_t>> rows) {
  Json list = Json::array();
  for (const auto& [id, score] : rows)
    list.push_back({{"prof_id", id}, {"name", "Name " + id}, {"avatar_image", "av-" + id}, {"score", score}});
  return list;
}

}  // namespace LeaderboardTests
