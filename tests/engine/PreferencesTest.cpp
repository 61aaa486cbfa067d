// Preferences: typed values, defaults, delete, literal keys, durability across a real process
// restart, and recovery from a corrupt database file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/SelfRestart.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

RuntimeOptions DataFolderOptions(const fs::path& folder) {
  RuntimeOptions options;
  options.persistentDataPath = folder;
  return options;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PreferencesTest : public EngineFixture {
 protected:
  // Saves, drops the in-memory copy and loads again from the file, as a new session would.
  void Reload() {
    Preferences::Save();
    Preferences::Shutdown();
  }
};

TEST_F(PreferencesTest, ValuesAreTypedAndReadAsTheirTypeOnly) {
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetString("string", "text");
  Preferences::SetString("empty", "");
  Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetFloat("infinity", -std::numeric_limits<float>::infinity());

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "after reload");
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);  // exact: the float round-trips through the file
    EXPECT_EQ(Preferences::GetString("string"), "text");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    // Another type's read gives the caller's default.
    EXPECT_EQ(Preferences::GetString("int", "d"), "d");
    EXPECT_EQ(Preferences::GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetInt("float", 3), 3);
    EXPECT_EQ(Preferences::GetInt("string", 4), 4);
    Reload();
  }
}

TEST_F(PreferencesTest, MissingKeysGiveDefaultsAndSettingAnotherTypeReplaces) {
  EXPECT_FALSE(Preferences::HasKey("absent"));
  EXPECT_EQ(Preferences::GetInt("absent"), 0);
  EXPECT_EQ(Preferences::GetInt("absent", 9), 9);
  EXPECT_EQ(Preferences::GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");

  Preferences::SetInt("key", 1);
  Preferences::SetString("key", "now text");
  Reload();
  EXPECT_EQ(Preferences::GetInt("key", -1), -1);
  EXPECT_EQ(Preferences::GetString("key"), "now text");

  Preferences::SetInt("limits", std::numeric_limits<int>::min());
  Reload();
  EXPECT_EQ(Preferences::GetInt("limits"), std::numeric_limits<int>::min());
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::SetInt("c", 3);
  Reload();

  Preferences::DeleteKey("a");
  Preferences::DeleteKey("never-there");
  EXPECT_FALSE(Preferences::HasKey("a"));
  Reload();
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(Preferences::GetInt("b"), 2);

  Preferences::DeleteAll();
  Preferences::SetInt("after", 4);  // a set after DeleteAll survives it
  EXPECT_FALSE(Preferences::HasKey("b"));
  Reload();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
  EXPECT_EQ(Preferences::GetInt("after"), 4);
}

TEST_F(PreferencesTest, KeysAndValuesAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "x'); DROP TABLE preferences; --",
      "it's \"quoted\"",
      "%_ LIKE *",
      std::string("nul\0inside", 10),
      "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",  // UTF-8 text
  };
  for (size_t i = 0; i < keys.size(); ++i) Preferences::SetString(keys[i], keys[i] + "#" + std::to_string(i));
  Preferences::SetInt("plain", 1);
  Reload();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Preferences::GetString(keys[i]), keys[i] + "#" + std::to_string(i)) << i;
  }
  EXPECT_EQ(Preferences::GetInt("plain"), 1);
  EXPECT_FALSE(Preferences::HasKey("nul"));  // the key is not cut at the NUL
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
  // Written before the store's first use, which is when the file is opened.
  const fs::path file = dataPath() / "preferences.sqlite";
  ASSERT_EQ(Preferences::FilePath(), file);
  const std::string garbage = "this is not a database, but somebody's data" + std::string(4096, '\x7f');
  std::ofstream(file, std::ios::binary) << garbage;

  LogCapture log;
  EXPECT_FALSE(Preferences::HasKey("anything"));
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is unreadable"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dataPath())) {
    if (entry.path().filename().string().starts_with("preferences.sqlite.corrupt-")) aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), garbage);  // the bad file is kept, byte for byte

  Preferences::SetInt("fresh", 5);
  Reload();
  EXPECT_EQ(Preferences::GetInt("fresh"), 5);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// Another connection holding the file's exclusive lock, as another process using it would.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~FileLock() {
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

std::vector<fs::path> FilesAside(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(entry.path());
  return out;
}

TEST_F(PreferencesTest, ALockedFileIsNeitherMovedAsideNorLosesChangesThatFailedToSave) {
  Preferences::SetInt("old", 1);
  Reload();
  LogCapture log;
  Log::SetStderrEnabled(false);
  {
    FileLock lock(Preferences::FilePath());
    EXPECT_FALSE(Preferences::HasKey("old"));  // cannot be read now
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left untouched"));
    Preferences::SetInt("new", 2);
    Preferences::Save();  // still locked: pending
  }
  EXPECT_TRUE(FilesAside(dataPath()).empty()) << "a healthy file was treated as corrupt";
  Preferences::Save();  // the file opens now; its rows join the pending change
  EXPECT_EQ(Preferences::GetInt("old"), 1);
  EXPECT_EQ(Preferences::GetInt("new"), 2);
  {
    FileLock lock(Preferences::FilePath());
    Preferences::SetInt("later", 3);
    log.Clear();
    Preferences::Save();  // the open file is locked: the write fails
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stay pending"));
  }
  Reload();
  Log::SetStderrEnabled(true);
  EXPECT_EQ(Preferences::GetInt("old"), 1);
  EXPECT_EQ(Preferences::GetInt("new"), 2);
  EXPECT_EQ(Preferences::GetInt("later"), 3);
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

TEST_F(PreferencesTest, TheFileAndItsSideFilesAreTheUsersAlone) {
  const mode_t previous = ::umask(0);  // the widest umask: the mode must not depend on it
  Preferences::SetString("AUTHENTICATION_TOKEN_KEY", "secret");
  Preferences::Save();
  EXPECT_EQ(ModeOf(Preferences::FilePath()), 0600u);

  // Left readable by an older version, with a stale side file: both are narrowed on load.
  Preferences::Shutdown();
  const fs::path side = Preferences::FilePath().string() + "-shm";
  std::ofstream(side).put('\0');
  fs::permissions(Preferences::FilePath(), fs::perms(0644));
  fs::permissions(side, fs::perms(0644));
  EXPECT_EQ(Preferences::GetString("AUTHENTICATION_TOKEN_KEY"), "secret");
  ::umask(previous);
  EXPECT_EQ(ModeOf(Preferences::FilePath()), 0600u);
  EXPECT_EQ(ModeOf(side), 0600u);
}

TEST_F(PreferencesTest, AFileLockedAtLoadIsReadOnceFreeAndItsValuesWinOverChangesMadeOnDefaults) {
  Preferences::SetString("USER_ID_KEY", "stored player");
  Preferences::SetInt("kept", 1);
  Reload();
  LogCapture log;
  Log::SetStderrEnabled(false);
  {
    FileLock lock(Preferences::FilePath());
    EXPECT_EQ(Preferences::GetString("USER_ID_KEY"), "");  // unreadable for now
    // What an app does when it sees no id: makes a fresh one.
    Preferences::SetString("USER_ID_KEY", "fresh player");
    Preferences::SetInt("new", 2);
    EXPECT_EQ(Preferences::GetInt("kept", -1), -1);
  }
  // Reads retry the open: no save is needed to see the file again.
  EXPECT_EQ(Preferences::GetInt("kept", -1), 1);
  EXPECT_EQ(Preferences::GetString("USER_ID_KEY"), "stored player");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'USER_ID_KEY'"));
  Reload();
  Log::SetStderrEnabled(true);
  EXPECT_EQ(Preferences::GetString("USER_ID_KEY"), "stored player");
  EXPECT_EQ(Preferences::GetInt("new"), 2);
  EXPECT_TRUE(FilesAside(dataPath()).empty());
}

// A real restart: the writer and the reader are separate runs of this executable.
const char* const kFolderVariable = "QUINTAR_PREFS_TEST_FOLDER";
const char* const kPhaseVariable = "QUINTAR_PREFS_TEST_PHASE";

int RunChildPhase(const fs::path& folder, const std::string& phase) {
  return TestSupport::RunTestInChildProcess("PreferencesRestart.ChildPhase",
                                            {{kFolderVariable, folder.string()}, {kPhaseVariable, phase}});
}

TEST(PreferencesRestart, ValuesSurviveAProcessRestart) {
  const fs::path folder = MakeTempFolder();
  EXPECT_EQ(RunChildPhase(folder, "write"), 0);
  EXPECT_EQ(RunChildPhase(folder, "read"), 0);
  fs::remove_all(folder);
}

// Runs only as a child of the test above.
TEST(PreferencesRestart, ChildPhase) {
  const char* folder = std::getenv(kFolderVariable);
  const char* phase = std::getenv(kPhaseVariable);
  if (!folder || !phase) GTEST_SKIP() << "runs as a child process of ValuesSurviveAProcessRestart";
  const std::string which = phase;
  if (which == "write") {
    {
      Runtime runtime(DataFolderOptions(folder));
      Preferences::SetInt("saved int", 42);
      Preferences::SetFloat("saved float", -3.25f);
      Preferences::SetString("saved 'string'", "value \"quoted\"");
      Preferences::Save();
      Preferences::SetInt("left at shutdown", 7);  // saved by the runtime's shutdown
    }
    Runtime runtime(DataFolderOptions(folder));
    Preferences::SetInt("never saved", 1);
    // A crash: no shutdown, no save, no destructors.
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ASSERT_EQ(which, "read");
  Runtime runtime(DataFolderOptions(folder));
  EXPECT_EQ(Preferences::GetInt("saved int"), 42);
  EXPECT_EQ(Preferences::GetFloat("saved float"), -3.25f);
  EXPECT_EQ(Preferences::GetString("saved 'string'"), "value \"quoted\"");
  EXPECT_EQ(Preferences::GetInt("left at shutdown"), 7);
  EXPECT_FALSE(Preferences::HasKey("never saved"));
}

}  // namespace
}  // namespace Engine
