// The stores across a real restart: each phase is a separate run of this executable on one
// data folder. The first run ends abruptly (no shutdown, nothing flushed at exit), so what
// the second run reads was on disk after each save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

#include "app/profile/storage/LocalKeyValueStorage.h"
#include "app/profile/storage/RemoteKeyValueStorage.h"
#include "engine/Preferences.h"
#include "support/TestHttpServer.h"
#include "profile/api/ProfileTestEnv.h"

extern char** environ;

using namespace Vornek::Quintar;
namespace fs = std::filesystem;
namespace Preferences = Engine::Preferences;

namespace ProfileTests {
namespace {

const char* const kFolderVariable = "QUINTAR_STORES_TEST_FOLDER";
const char* const kPhaseVariable = "QUINTAR_STORES_TEST_PHASE";
constexpr const char* kKey = "WAITING_SCREEN_TUTORIAL_SAVE";

int RunChildPhase(const fs::path& folder, const std::string& phase) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kFolderVariable) + "=" + folder.string());
  env.push_back(std::string(kPhaseVariable) + "=" + phase);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=StoresRestart.ChildPhase";
  std::vector<char*> argv = {self.data(), filter.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::shared_ptr<RemoteKeyValueStorage> CreateRemote(std::shared_ptr<LocalKeyValueStorage> local, const std::string& host) {
  auto api = std::make_shared<ProfileApiClient>(host, SignedIn("p-1", "tok-1"));
  auto properties = std::make_shared<::Rx::ReactiveDictionary<std::string, std::string>>();
  return RemoteKeyValueStorage::Create({properties, local, api});
}

TEST(StoresRestart, ValuesAndOfflineWritesSurviveAProcessRestart) {
  const fs::path folder = NewDataFolder();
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
    env.Settle();  // every attempt fails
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
  env.Settle();
  ASSERT_EQ(server.RequestCount("profile/set-property"), 1u);
  EXPECT_EQ(server.Requests("profile/set-property")[0].body,
            R"({"id":"p-1","token":"tok-1","key":"WAITING_SCREEN_TUTORIAL_SAVE","value":"true"})");
  EXPECT_EQ(local->Load<std::vector<std::string>>(RemoteKeyValueStorage::PROPERTIES_TO_SYNC_SAVE).size(), 0u);
  EXPECT_FALSE(Preferences::HasKey(std::string("p-1_") + kKey));
}

}  // namespace
}  // namespace ProfileTests
