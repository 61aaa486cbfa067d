// The multipass repository with the real client against the backend stand-in in-process, on
// the virtual clock: start-up with and without caches, a refresh that adds, changes and
// removes tournaments and participations, the refresh held while a game runs, and a restart
// that finds no network and then restores from its caches.
#include <gtest/gtest.h>

#include <fstream>

#include "MultipassRepoHarness.h"
#include "backend/store/Multipass.h"
#include "support/BackendFixture.h"

namespace MultipassTests {
namespace {

using Networking::MultipassTournamentParticipationResponseData;
using TestSupport::BackendCredentials;
using TestSupport::BackendFixture;
using TestSupport::LoopbackTestEnv;

const std::string kMain = "combined-main";    // Blocks, 10 places, 2 passes, 30 min rooms
const std::string kShort = "combined-short";  // Blocks, 5 places, 1 pass, 10 min rooms
const std::string kUfo = "ufo-daily";         // UfoRush

size_t Requests(const LoopbackTestEnv& env, const std::string& path) {
  return env.CountContaining("POST " + path + " -> 200");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A game the player plays through the client: a start by ads, then the score.
std::shared_ptr<MultipassTournamentParticipationResponseData> Play(LoopbackTestEnv& env,
                                                                  Networking::MultipassTournamentsApiClient& client,
                                                                  const std::string& tournament, uint32_t score) {
  auto start = client.StartNewGameAsync(tournament, true);
  env.Complete(start);
  EXPECT_EQ(TestSupport::FaultText(start), "");
  auto commit = client.CommitScoreAsync(tournament, score);
  env.Complete(commit);
  EXPECT_EQ(TestSupport::FaultText(commit), "");
  return commit.IsCompleted() && !commit.IsFaulted() ? commit.GetResult() : nullptr;
}

std::shared_ptr<Networking::MultipassTournamentsApiClient> ClientFor(const BackendFixture& backend,
                                                                     const BackendCredentials& player) {
  auto auth = std::make_shared<MultipassRepoHarness::AuthProperty>(
      std::make_shared<const AuthenticationData>(player.id, player.token));
  return std::make_shared<Networking::MultipassTournamentsApiClient>(backend.BaseUrl(), auth);
}

// A new player of the stand-in and the client a sender of theirs would use.
class MultipassEndToEnd : public ::testing::Test {
 protected:
  LoopbackTestEnv env;
  BackendFixture backend;
  const BackendCredentials player = backend.NewAccount();
  std::shared_ptr<Networking::MultipassTournamentsApiClient> client = ClientFor(backend, player);
};

TEST_F(MultipassEndToEnd, StartUpWithoutAndWithCaches) {
  Play(env, *client, kMain, 2400);
  Play(env, *client, kMain, 1800);  // the second pass: the same participation
  Play(env, *client, kShort, 900);

  MultipassRepoHarness first(env);
  first.Start(player.id, backend.BaseUrl(), player.token);
  ASSERT_TRUE(first.WaitInitialized());
  EXPECT_EQ(Requests(env, "multipass-tournament/info"), 2u);
  EXPECT_EQ(Requests(env, "multipass-tournament/slice"), 0u);
  ASSERT_EQ(first.ParticipationIds().size(), 2u);
  auto main = first.Participation(first.ParticipationIds()[0]);
  EXPECT_EQ(main->tournament.lock()->name, "Daily Blocks");
  EXPECT_EQ(main->passCount, 2);
  EXPECT_EQ(main->ownBestScore, 2400u);
  EXPECT_EQ(main->leaderboardPlaces.size(), 10u);
  EXPECT_EQ(main->number, 1u);
  EXPECT_EQ(first.Participation(first.ParticipationIds()[1])->number, 2u);  // the same game type
  ASSERT_EQ(first.games->Count(), 4u);                                      // Blocks, UfoRush, Match3 and 2048
  EXPECT_NE((*first.games)[0]->gameplay.text.find("\"figuresSpawnWeightData\""), std::string::npos);
  const auto ids = first.ParticipationIds();
  first.Stop();

  MultipassRepoHarness second(env);
  second.Start(player.id, backend.BaseUrl(), player.token);
  ASSERT_TRUE(second.WaitInitialized());
  EXPECT_EQ(Requests(env, "multipass-tournament/info"), 2u);  // none more: the tournaments came from the cache
  EXPECT_EQ(Requests(env, "multipass-tournament/slice"), 1u);
  EXPECT_EQ(second.ParticipationIds(), ids);
  EXPECT_EQ(second.Participation(ids[0])->number, 1u);
  EXPECT_EQ(second.Participation(ids[0])->ownBestScore, 2400u);
}

TEST_F(MultipassEndToEnd, RefreshAddsChangesAndRemoves) {
  const std::string mainId = Play(env, *client, kMain, 2400)->id;
  const std::string ufoId = Play(env, *client, kUfo, 50)->id;

  MultipassRepoHarness repo(env);
  repo.Start(player.id, backend.BaseUrl(), player.token);
  ASSERT_TRUE(repo.WaitInitialized());
  ASSERT_EQ(repo.TournamentIds(), (std::vector<std::string>{kMain, kUfo}));
  const int32_t opponentsBefore = repo.Participation(mainId)->participantCount;

  std::vector<std::string> events;
  std::vector<::Rx::DisposablePtr> subs;
  subs.push_back(repo.tournaments->ObserveAdd()->Subscribe([&](const auto& e) { events.push_back("+t " + e.Key); }));
  subs.push_back(repo.tournaments->ObserveRemove()->Subscribe([&](const auto& e) { events.push_back("-t " + e.Key); }));
  subs.push_back(
      repo.participations->ObserveRemove()->Subscribe([&](const auto& e) { events.push_back("-p " + e.Key); }));
  subs.push_back(repo.participations->ObserveAdd()->Subscribe([&](const auto& e) { events.push_back("+p " + e.Key); }));

  // On the server: the main tournament is renamed, the Ufo one withdrawn, a new game played.
  backend->Routes().Locked([&](Backend::Database& db) {
    auto renamed = backend->Data().multipassTournaments[0];
    renamed.wire["name"] = "Daily Blocks XL";
    Backend::Multipass::PutTournament(db, renamed);
    Backend::Multipass::RemoveTournament(db, kUfo);
  });
  const std::string shortId = Play(env, *client, kShort, 700)->id;

  repo.Advance(120);
  ASSERT_TRUE(repo.WaitUpdated(1));
  EXPECT_EQ(events, (std::vector<std::string>{"-p " + ufoId, "-t " + kUfo, "+t " + kShort, "+p " + shortId}));
  EXPECT_EQ(repo.Tournament(kMain)->name, "Daily Blocks XL");
  EXPECT_EQ(repo.Participation(shortId)->tournament.lock(), repo.Tournament(kShort));
  EXPECT_EQ(repo.Participation(shortId)->number, 2u);
  // Opponents joined the main room in the meantime (one every two minutes).
  EXPECT_GT(repo.Participation(mainId)->participantCount, opponentsBefore);
  for (auto& sub : subs) sub->Dispose();
}

TEST_F(MultipassEndToEnd, RefreshWaitsWhileAGameRunsAndResumesAfter) {
  Play(env, *client, kShort, 400);

  MultipassRepoHarness repo(env);
  repo.Start(player.id, backend.BaseUrl(), player.token);
  ASSERT_TRUE(repo.WaitInitialized());

  // A game starts: the app holds its update state false until the result is in.
  auto start = client->StartNewGameAsync(kShort, true);
  env.Complete(start);
  repo.updateOverTime->SetValue(false);
  repo.Advance(300);
  EXPECT_EQ(Requests(env, "multipass-tournament/slice"), 0u);

  // The game ends; the score goes in and reaches the repository through its operation.
  repo.updateOverTime->SetValue(true);
  auto commit = client->CommitScoreAsync(kShort, 1100);
  env.Complete(commit);
  auto op = repo.Send(*repo.fromResponseCommand,
                      CreateOrUpdateMultipassTournamentParticipationFromResponseContext{commit.GetResult()});
  ASSERT_TRUE(op->IsSettled());
  EXPECT_EQ(repo.participations->Count(), 2u);
  EXPECT_EQ(repo.updatedCount, 1);

  repo.Advance(119);
  EXPECT_EQ(Requests(env, "multipass-tournament/slice"), 0u);
  repo.Advance(1);
  ASSERT_TRUE(repo.WaitUpdated(2));
  EXPECT_EQ(Requests(env, "multipass-tournament/slice"), 1u);
}

TEST(MultipassEndToEndRestart, WithoutNetworkKeepsTheCachesAndRestoresFromThem) {
  struct Folder {
    std::filesystem::path path = TestSupport::NewTempFolder("quintar-multipass");
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } app, server;
  const std::string database = (server.path / "backend.sqlite").string();
  BackendCredentials player;
  std::vector<std::string> ids;
  std::vector<uint32_t> numbers;
  {
    LoopbackTestEnv env(app.path);
    BackendFixture backend(database);
    player = backend.NewAccount();
    auto client = ClientFor(backend, player);
    Play(env, *client, kShort, 300);
    Play(env, *client, kMain, 500);
    MultipassRepoHarness repo(env);
    repo.Start(player.id, backend.BaseUrl(), player.token);
    ASSERT_TRUE(repo.WaitInitialized());
    ids = repo.ParticipationIds();
    for (const auto& id : ids) numbers.push_back(repo.Participation(id)->number);
  }  // disposal wrote the caches
  const auto participationsCache = app.path / ("multipass_tournaments_participations_cache_" + player.id);
  const std::string cached = ReadFile(participationsCache);
  ASSERT_NE(cached.find(ids[0]), std::string::npos);

  LoopbackTestEnv env(app.path);
  BackendFixture backend(database);
  backend->Faults().Add(Backend::Fault::Parse("*:status=503", backend.Now()));
  MultipassRepoHarness repo(env);
  repo.Start(player.id, backend.BaseUrl(), player.token);
  env.Settle(15);  // the sender's three attempts run out
  ASSERT_EQ(repo.retries.size(), 1u);  // the no-internet screen, with its retry
  EXPECT_EQ(repo.initializedCount, 0);
  env.runtime.SetPaused(true);  // the app goes to the background meanwhile
  env.runtime.StepFrame(0);
  env.runtime.SetPaused(false);
  EXPECT_EQ(ReadFile(participationsCache), cached);

  backend->Faults().Clear();
  repo.retries.at(0)();
  ASSERT_TRUE(repo.WaitInitialized());
  EXPECT_EQ(Requests(env, "multipass-tournament/info"), 0u);  // both tournaments from the cache
  EXPECT_EQ(repo.ParticipationIds(), ids);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(repo.Participation(ids[i])->number, numbers[i]) << ids[i];
}

}  // namespace
}  // namespace MultipassTests
