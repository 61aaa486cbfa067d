// The stores across a real restart: each phase is a separate run of this executable on one
// data folder. The first run ends abruptly (no shutdown, nothing flushed at exit), so what
// the second run reads was on disk after each save.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/profile/storage/LocalKeyValueStorage.h"
#include "app/profile/storage/RemoteKeyValueStorage.h"
#include "engine/Preferences.h"
#include "support/SelfRestart.h"
#include "support/TestHttpServer.h"
#include "profile/api/ProfileTestEnv.h"

using namespace Vornek::Quintar;
namespace fs = std::filesystem;
namespace Preferences = Engine::Preferences;

namespace ProfileTests {
namespace {

const char* const kFolderVariable = "QUINTAR_STORES_TEST_FOLDER";
const char* const kPhaseVariable = "QUINTAR_STORES_TEST_PHASE";
constexpr const char* kKey = "WAITING_SCREEN_TUTORIAL_SAVE";

int RunChildPhase(const fs::path& folder, const std::string& phase) {
  return TestSupport::RunTestInChildProcess("StoresRestart.ChildPhase",
                                            {{kFolderVariable, folder.string()}, {kPhaseVariable, phase}});
}

std::shared_ptr<RemoteKeyValueStorage> CreateRemote(std::shared_ptr<LocalKeyValueStorage> local, const std::string& host) {
  auto api = std::make_shared<ProfileApiClient>(host, SignedIn("p-1", "tok-1"));
  auto properties = std::make_shared<::Rx::ReactiveDictionary<std::string, std::string>>();
  return RemoteKeyValueStorage::Create({properties, local, api});
}

TEST(StoresRestart, ValuesAndOfflineWritesSurviveAProcessRestart) {
  const fs::path folder = TestSupport::NewTempFolder("quintar-stores-restart");
  EXPECT_EQ(RunChildPhase(folder, "offline"), 0);
  EXPECT_EQ(RunChildPhase(folder, "online"), 0);
  fs::remove_all(folder);
}

// Runs only as a child of the test above.
TEST(StoresRestart, ChildPhase) {
  const char* folder = std::getenv(kFolderVariable);
  const char* phase = std::getenv(kPhaseVariable);
  if (!folder || !phase) GTEST_SKIP() << "runs as a child process of ValuesAndOfflineWritesSurviveAProcessRestart";
  const std::string which = phase;
  ProfileTestEnv env(folder);
  auto local = std::make_shared<LocalKeyValueStorage>();
  local->SetUserId("p-1");

  if (which == "offline") {
    local->Save("SOUNDS_DISABLED", true);
    local->Save("PURCHASE_SOURCE", std::string("bank_screen"));

    std::string unreachable;
    {
      TestSupport::TestHttpServer gone;
      unreachable = gone.BaseUrl();
    }
    auto remote = CreateRemote(local, unreachable);
    remote->Save(kKey, true);
    EXPECT_TRUE(remote->Load<bool>(kKey));
    env.Settle(kRetryWindowSeconds);  // every attempt fails
    EXPECT_TRUE(remote->Load<bool>(kKey));
    // An abrupt end: no shutdown, no save at exit, no destructors.
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }

  ASSERT_EQ(which, "online");
  EXPECT_TRUE(local->Load<bool>("SOUNDS_DISABLED"));
  EXPECT_EQ(local->Load<std::string>("PURCHASE_SOURCE"), "bank_screen");

  TestSupport::TestHttpServer server;
  server.SetFallback("profile/set-property", TestSupport::ScriptedAnswer::Ok());
  auto remote = CreateRemote(local, server.BaseUrl());
  EXPECT_TRUE(remote->Load<bool>(kKey));  // the pending value, before the server confirms it
  env.Settle(kRetryWindowSeconds);
  ASSERT_EQ(server.RequestCount("profile/set-property"), 1u);
  EXPECT_EQ(server.Requests("profile/set-property")[0].body,
            R"({"id":"p-1","token":"tok-1","key":"WAITING_SCREEN_TUTORIAL_SAVE","value":"true"})");
  EXPECT_EQ(local->Load<std::vector<std::string>>(RemoteKeyValueStorage::PROPERTIES_TO_SYNC_SAVE).size(), 0u);
  EXPECT_FALSE(Preferences::HasKey(std::string("p-1_") + kKey));
}

}  // namespace
}  // namespace ProfileTests
