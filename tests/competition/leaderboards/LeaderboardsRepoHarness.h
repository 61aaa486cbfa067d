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

namespace LeaderboardTests {

using namespace Vornek::Quintar::Leaderboards;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Json = nlohmann::ordered_json;
using State = Vornek::Quintar::Data::LeaderboardParticipationState;
using GameEvent = Vornek::Framework::Rx::ReactiveEvent<Vornek::Quintar::Data::GameDataPtr, uint32_t>;

inline int64_t NowSeconds() { return Vornek::Framework::ToUnixSeconds(Engine::Time::UtcNow()); }

class LeaderboardsRepoHarness {
 public:
  using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

  explicit LeaderboardsRepoHarness(TestSupport::LoopbackTestEnv& env) : _env(env) {
    _subscriptions.push_back(repositoryInitialized->Subscribe([this] { ++initializedCount; }));
    _subscriptions.push_back(repositoryUpdated->Subscribe([this] { ++updatedCount; }));
    _subscriptions.push_back(
        noInternet->Subscribe([this](const std::function<void()>& retry) { retries.push_back(retry); }));
  }
  ~LeaderboardsRepoHarness() {
    Stop();
    for (auto& s : _subscriptions) s->Dispose();
    repositoryInitialized->Dispose();
    repositoryUpdated->Dispose();
    updateRepository->Dispose();
    noInternet->Dispose();
    moreRows->Dispose();
    gameScore->Dispose();
    medals->Dispose();
  }
  LeaderboardsRepoHarness(const LeaderboardsRepoHarness&) = delete;
  LeaderboardsRepoHarness& operator=(const LeaderboardsRepoHarness&) = delete;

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
  // Disposes the repository (which writes its caches) and lets the frame release it.
  void Stop() {
    if (!pm) return;
    pm->Dispose();
    pm.reset();
    client.reset();
    _env.runtime.StepFrame(0);
  }

  // Until the first load is done (true) or the no-internet screen was asked for (false).
  bool WaitInitialized() {
    const size_t failures = retries.size();
    EXPECT_TRUE(_env.PumpUntil([&] { return initializedCount > 0 || retries.size() > failures; }))
        << "the repository neither initialized nor failed";
    return initializedCount > 0;
  }
  bool WaitUpdated(int count) {
    return _env.PumpUntil([&] { return updatedCount >= count; });
  }
  // Virtual seconds in steps, letting loopback exchanges finish between them.
  void Advance(double seconds, double step = 1.0) {
    for (double done = 0; done < seconds; done += step) {
      _env.runtime.StepFrame(step);
      _env.Settle();
    }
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
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> repositoryInitialized =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> updateRepository =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> updateOverTime = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> repositoryUpdated =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<LeaderboardParticipationDataPtr>> moreRows =
      std::make_shared<::Rx::ReactiveCommand<LeaderboardParticipationDataPtr>>();
  std::shared_ptr<GameEvent> gameScore = std::make_shared<GameEvent>();
  std::shared_ptr<GameEvent> medals = std::make_shared<GameEvent>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>> noInternet =
      std::make_shared<Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>>();

  std::shared_ptr<Networking::LeaderboardsApiClient> client;
  std::shared_ptr<LeaderboardsPm> pm;
  int initializedCount = 0;
  int updatedCount = 0;
  std::vector<std::function<void()>> retries;

 private:
  TestSupport::LoopbackTestEnv& _env;
  std::vector<::Rx::DisposablePtr> _subscriptions;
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
