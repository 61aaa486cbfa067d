// The server-synced store against the loopback backend: pending writes on disk until
// confirmed, repeated writes of one key, pending keys without a value, and a store whose
// player has been replaced by another sign-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/profile/storage/LocalKeyValueStorage.h"
#include "app/profile/storage/RemoteKeyValueStorage.h"
#include "engine/Preferences.h"
#include "support/TestHttpServer.h"
#include "profile/api/ProfileTestEnv.h"

using namespace Vornek::Quintar;
using TestSupport::ScriptedAnswer;
namespace Preferences = Engine::Preferences;

namespace ProfileTests {
namespace {

using Properties = ::Rx::ReactiveDictionary<std::string, std::string>;
using Keys = std::vector<std::string>;

constexpr const char* kPath = "profile/set-property";
constexpr const char* kKey = "WAITING_SCREEN_TUTORIAL_SAVE";

class RemoteStorageTest : public ::testing::Test {
 protected:
  RemoteStorageTest() { local->SetUserId("p-1"); }

  std::shared_ptr<RemoteKeyValueStorage> CreateStore(const std::vector<std::pair<std::string, std::string>>& server = {}) {
    auto properties = std::make_shared<Properties>();
    for (const auto& [key, value] : server) properties->Set(key, value);
    return RemoteKeyValueStorage::Create({properties, local, api});
  }
  Keys Pending(const std::string& player = "p-1") {
    return local->ForOwner(player)->Load<Keys>(RemoteKeyValueStorage::PROPERTIES_TO_SYNC_SAVE);
  }
  // The values posted for the key, in arrival order.
  std::vector<std::string> Posted(const std::string& key = kKey) {
    std::vector<std::string> values;
    for (const auto& request : server.Requests(kPath)) {
      auto body = nlohmann::json::parse(request.body);
      EXPECT_EQ(body["id"], "p-1");
      EXPECT_EQ(body["token"], "tok-1");
      if (body["key"] == key) values.push_back(body["value"].is_string() ? body["value"].get<std::string>() : "<null>");
    }
    return values;
  }

  ProfileTestEnv env;
  TestSupport::TestHttpServer server;
  std::shared_ptr<AuthProperty> auth = SignedIn("p-1", "tok-1");
  std::shared_ptr<LocalKeyValueStorage> local = std::make_shared<LocalKeyValueStorage>();
  std::shared_ptr<ProfileApiClient> api = std::make_shared<ProfileApiClient>(server.BaseUrl(), auth);
};

TEST_F(RemoteStorageTest, AWriteIsReadableAtOncePendingOnDiskAndClearedWhenConfirmed) {
  server.SetFallback(kPath, ScriptedAnswer::Ok());
  auto store = CreateStore({{"AgeConfirmed", "true"}});
  EXPECT_TRUE(store->Load<bool>("AgeConfirmed"));
  EXPECT_EQ(server.TotalRequestCount(), 0u);

  store->Save(kKey, true);
  EXPECT_TRUE(store->Load<bool>(kKey));
  EXPECT_EQ(Pending(), Keys{kKey});
  EXPECT_EQ(Preferences::GetString(std::string("p-1_") + kKey), R"("true")");  // the JSON text as a JSON string

  env.Settle(kRetryWindowSeconds);
  ASSERT_EQ(server.RequestCount(kPath), 1u);
  EXPECT_EQ(server.Requests(kPath)[0].body,
            R"({"id":"p-1","token":"tok-1","key":"WAITING_SCREEN_TUTORIAL_SAVE","value":"true"})");
  EXPECT_EQ(Pending(), Keys{});
  EXPECT_FALSE(Preferences::HasKey(std::string("p-1_") + kKey));
  EXPECT_TRUE(store->Load<bool>(kKey));
}

// Disposing the store (the gaming state going away) does not cut off a send on its way.
TEST_F(RemoteStorageTest, ASendOnItsWayCompletesAfterTheStoreIsDisposedAndDropped) {
  server.SetFallback(kPath, ScriptedAnswer::Ok());
  auto store = CreateStore();
  store->Save(kKey, true);
  store->Dispose();
  store.reset();
  env.Settle(kRetryWindowSeconds);
  EXPECT_EQ(Posted(), std::vector<std::string>{"true"});
  EXPECT_EQ(Pending(), Keys{});
  EXPECT_FALSE(Preferences::HasKey(std::string("p-1_") + kKey));
}

struct TwoWritesCase {
  const char* name;
  std::vector<ScriptedAnswer> answers;  // then Ok
  Keys pendingAfterRun;
  std::vector<std::string> postedInRun;
};

void PrintTo(const TwoWritesCase& c, std::ostream* os) { *os << c.name; }

class TwoWritesOfOneKey : public RemoteStorageTest, public ::testing::WithParamInterface<TwoWritesCase> {
 protected:
  // What the backend holds: the value of the last request it confirmed (the scripted
  // answers first, then the Ok fallback).
  std::string ServerValue() {
    const auto& answers = GetParam().answers;
    std::string value = "<none>";
    auto posted = Posted();
    for (size_t i = 0; i < posted.size(); ++i) {
      bool confirmed = i >= answers.size() || (answers[i].status == 200 && !answers[i].dropConnection &&
                                               answers[i].body.find(R"("success":true)") != std::string::npos);
      if (confirmed) value = posted[i];
    }
    return value;
  }
};

// Two writes before the server answers; a fresh store (the next start) then finishes the job.
TEST_P(TwoWritesOfOneKey, EndWithNothingPendingAndTheNewestValueOnTheServer) {
  const auto& c = GetParam();
  for (const auto& answer : c.answers) server.Enqueue(kPath, answer);
  server.SetFallback(kPath, ScriptedAnswer::Ok());

  auto store = CreateStore();
  store->Save(kKey, 1);
  store->Save(kKey, 2);
  env.Settle(2 * kRetryWindowSeconds);  // the second send starts when the first has run out

  EXPECT_EQ(Posted(), c.postedInRun);
  EXPECT_EQ(Pending(), c.pendingAfterRun);
  // While anything is pending, its newest value stays on disk.
  EXPECT_EQ(Preferences::HasKey(std::string("p-1_") + kKey), !c.pendingAfterRun.empty());
  EXPECT_EQ(store->Load<int>(kKey), 2);

  // The next start loads the profile as the server has it now.
  store->Dispose();
  auto restarted = CreateStore({{kKey, ServerValue()}});
  env.Settle(kRetryWindowSeconds);
  EXPECT_EQ(Pending(), Keys{});
  EXPECT_FALSE(Preferences::HasKey(std::string("p-1_") + kKey));
  EXPECT_EQ(ServerValue(), "2");  // never a null, never the older value
  EXPECT_EQ(restarted->Load<int>(kKey), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoWritesOfOneKey,
    ::testing::Values(TwoWritesCase{"BothConfirmed", {}, {}, {"1", "2"}},
                      TwoWritesCase{"FirstConfirmedSecondFails",
                                    {ScriptedAnswer::Ok(), ScriptedAnswer::Fail("server_error", "try later")},
                                    {kKey},
                                    {"1", "2"}},
                      // The second write still gets its own send; the entry the failure
                      // left goes out with the newest value once that is confirmed.
                      TwoWritesCase{"FirstFailsThenSucceeds",
                                    {ScriptedAnswer::Fail("server_error", "try later")},
                                    {},
                                    {"1", "2", "2"}},
                      // Each send is tried three times.
                      TwoWritesCase{"Offline",
                                    std::vector<ScriptedAnswer>(6, ScriptedAnswer::Drop()),
                                    {kKey, kKey},
                                    {"1", "1", "1", "2", "2", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteStorageTest, APendingKeyWithoutALocalValueIsDroppedNotSent) {
  server.SetFallback(kPath, ScriptedAnswer::Ok());
  local->Save(RemoteKeyValueStorage::PROPERTIES_TO_SYNC_SAVE, Keys{"AgeConfirmed", kKey});
  local->Save(kKey, std::string("true"));

  auto store = CreateStore({{"AgeConfirmed", "true"}});
  env.Settle(kRetryWindowSeconds);

  EXPECT_TRUE(env.log.Contains(Engine::LogLevel::Error, "pending property 'AgeConfirmed' has no local value"));
  EXPECT_EQ(server.RequestCount(kPath), 1u);
  EXPECT_EQ(Posted(), std::vector<std::string>{"true"});
  EXPECT_TRUE(store->Load<bool>("AgeConfirmed"));  // the server's value stands
  EXPECT_EQ(Pending(), Keys{});
}

TEST_F(RemoteStorageTest, UnreadableStoredStateIsLoggedAndStartsClean) {
  Preferences::SetString("p-1_PROPERTIES_TO_SYNC_SAVE", "[\"AgeConfirmed\",");
  auto store = CreateStore({{kKey, "not json"}});
  env.Settle(kRetryWindowSeconds);
  EXPECT_EQ(server.TotalRequestCount(), 0u);
  EXPECT_EQ(store->Load<int>(kKey, 4), 4);
  EXPECT_TRUE(env.log.Contains(Engine::LogLevel::Error, "the stored value of 'PROPERTIES_TO_SYNC_SAVE'"));
  EXPECT_TRUE(env.log.Contains(Engine::LogLevel::Error, "RemoteKeyValueStorage: the stored value of"));
}

// The store belongs to the player signed in when it was made: a send answered after
// another sign-in edits that player's entries only, and nothing more goes out with the new
// player's credentials; the rest waits for the first player's next start.
TEST_F(RemoteStorageTest, AfterAnotherSignInTheStoreEditsAndSendsOnlyForItsOwnPlayer) {
  server.SetFallback(kPath, ScriptedAnswer::Ok());
  auto store = CreateStore();
  store->Save(kKey, 1);
  store->Save(kKey, 2);  // waits for the first send's answer

  // Another player signs in before the answer arrives, with writes of their own pending.
  local->SetUserId("p-2");
  auth->SetValue(std::make_shared<const AuthenticationData>("p-2", "tok-2"));
  local->Save("AgeConfirmed", std::string("true"));
  local->Save(kKey, std::string("false"));
  local->Save(RemoteKeyValueStorage::PROPERTIES_TO_SYNC_SAVE, Keys{"AgeConfirmed", kKey});
  store->Save("AgeConfirmed", false);  // a late write of the old screen
  env.Settle(kRetryWindowSeconds);

  EXPECT_EQ(Posted(), std::vector<std::string>{"1"});  // Posted() checks every body is p-1's
  EXPECT_EQ(server.TotalRequestCount(), 1u);
  EXPECT_EQ(Pending("p-1"), (Keys{kKey, "AgeConfirmed"}));
  EXPECT_EQ(Preferences::GetString(std::string("p-1_") + kKey), R"("2")");
  EXPECT_EQ(Pending("p-2"), (Keys{"AgeConfirmed", kKey}));
  EXPECT_EQ(Preferences::GetString(std::string("p-2_") + kKey), R"("false")");
  EXPECT_EQ(Preferences::GetString("p-2_AgeConfirmed"), R"("true")");

  // The first player's next start sends what was left.
  store->Dispose();
  local->SetUserId("p-1");
  auth->SetValue(std::make_shared<const AuthenticationData>("p-1", "tok-1"));
  CreateStore();
  env.Settle(kRetryWindowSeconds);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Pending("p-1"), Keys{});
  EXPECT_EQ(Pending("p-2"), (Keys{"AgeConfirmed", kKey}));
}

TEST_F(RemoteStorageTest, CreationNeedsItsCollaborators) {
  auto properties = std::make_shared<Properties>();
  EXPECT_THROW(RemoteKeyValueStorage::Create({properties, nullptr, api}), Vornek::Framework::ArgumentNullException);
  EXPECT_THROW(RemoteKeyValueStorage::Create({properties, local, nullptr}), Vornek::Framework::ArgumentNullException);
}

}  // namespace
}  // namespace ProfileTests
