// CacheFile: outside ids cannot leave the cache folder, writes replace atomically, and a
// discarded file is logged and gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/CacheFile.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// An unopenable file reads as an empty string, so comparing with non-empty text also catches a
// missing file. Stream-buffer iterators keep whitespace and zero bytes, which formatted reading
// would drop or split on.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Names are relative to the folder at every depth, and subfolders count as entries too. The sorted
// set makes comparisons independent of the order in which the file system lists them.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(fs::relative(entry.path(), folder).string());
  }
  return names;
}

class CacheFileTest : public EngineFixture {
 protected:
  // The data folder sits inside a sandbox, so that "outside" files can be made next to it.
  void ConfigureRuntime(RuntimeOptions& options) override {
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer, and the pattern may only be copied to sandbox_ afterwards.
    std::string pattern = (fs::temp_directory_path() / "cachefile-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    sandbox_ = pattern;
    data_ = sandbox_ / "data";
    options.persistentDataPath = data_;
  }
  // The base teardown comes first, so the engine still has its data folder while it shuts down;
  // the sandbox goes last with everything the test put beside that folder.
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(sandbox_);
  }
  // Returns the error texts logged so far, in log order. The list is cumulative within a test, so
  // counts include errors provoked by earlier steps, and back() is the latest one.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : log_.Lines()) {
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }

  fs::path sandbox_;
  fs::path data_;
  LogCapture log_;
};

TEST(CacheFileName, IsSafeReadableAndReversible) {
  struct Case {
    std::string id, safe;
  };
  // Only a leading dot is escaped. "../../etc/passwd" starts with %2E, keeps its second dot, turns
  // each slash into %2F and leaves the later ".." alone, since without slashes it is just text
  // inside one file name. The zero-byte case passes its length of 4, because a plain C string
  // would end at the zero.
  const Case cases[] = {
      {"tournaments_cache_5f3a-9B.x", "tournaments_cache_5f3a-9B.x"},  // ordinary ids keep their names
      {"../../etc/passwd", "%2E.%2F..%2Fetc%2Fpasswd"},
      {"..", "%2E."},
      {".", "%2E"},
      {".hidden", "%2Ehidden"},
      {"a\\b", "a%5Cb"},
      {"tab\tnl\n", "tab%09nl%0A"},
      {std::string("nul\0", 4), "nul%00"},
      {"100%", "100%25"},
      {"sp ace~", "sp%20ace%7E"},
      {"\xC3\xA9", "%C3%A9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CacheFile::SafeName(c.id), c.safe);
    EXPECT_EQ(CacheFile::IdFromSafeName(c.safe), c.id) << c.safe;
  }
  // Only the canonical spelling decodes.
  for (const char* bad : {"%2e.", "..", ".x", "%4", "%G0", "a%"}) EXPECT_EQ(CacheFile::IdFromSafeName(bad), std::nullopt) << bad;
}

// The two ids differ only in character 300, far past the 200-character cut, so their names can
// differ only if the cut-off part still feeds into the result. Without that, two long ids would
// share one cache file.
TEST(CacheFileName, LongIdsAreCutAndHashed) {
  const std::string longA(300, '/');
  std::string longB = longA;
  longB.back() = 'x';
  const std::string safeA = CacheFile::SafeName(longA);
  EXPECT_LE(safeA.size(), 200u);
  EXPECT_NE(safeA, CacheFile::SafeName(longB));
  EXPECT_EQ(safeA.find('/'), std::string::npos);
  // A shortened name has lost part of its id, so decoding must answer nullopt instead of a wrong
  // id.
  EXPECT_EQ(CacheFile::IdFromSafeName(safeA), std::nullopt);
  // The limit is inclusive: exactly 200 ordinary characters pass through unchanged.
  EXPECT_EQ(CacheFile::SafeName(std::string(200, 'a')), std::string(200, 'a'));
}

TEST_F(CacheFileTest, TraversalIdsStayInsideTheirFolder) {
  auto file = CacheFile::ForName("../escaped");
  ASSERT_TRUE(file);
  // The whole id becomes a single file name, so the parent is the data folder itself. The expected
  // path is canonicalised because the temp directory may be reached through a symlink.
  EXPECT_EQ(file->Path().parent_path(), fs::weakly_canonical(data_));
  ASSERT_TRUE(file->Write("x"));

  // The literal is split because a hex escape takes as many hex digits as follow, and would
  // swallow the "ac" of "ache". These bytes must come through unescaped: only the relative part is
  // encoded, not the folder given by the caller.
  const fs::path avatars = data_ / "\xD1\x81" "ache/images/avatars";
  // At splits at slashes, drops empty parts and escapes each part by itself. "/../../../outside"
  // therefore becomes three folders literally named "%2E." with "outside" below them, and nothing
  // climbs upwards.
  const struct {
    std::string relative, expected;
  } cases[] = {
      {"/dir/file.png", "dir/file.png"},
      {"//a///b", "a/b"},
      {"/../../../outside", "%2E./%2E./%2E./outside"},
      {"./x/./y", "%2E/x/%2E/y"},
  };
  for (const auto& c : cases) {
    auto nested = CacheFile::At(avatars, c.relative);
    ASSERT_TRUE(nested) << c.relative;
    EXPECT_EQ(nested->Path(), fs::weakly_canonical(avatars) / c.expected) << c.relative;
    EXPECT_TRUE(nested->Write(c.relative));
  }
  // With no non-empty part there is no file to name, so the result is nullopt; the check at the
  // end shows that this logs no error.
  EXPECT_EQ(CacheFile::At(avatars, "///"), std::nullopt);
  EXPECT_EQ(CacheFile::ForName(""), std::nullopt);
  // Entries lists paths relative to the sandbox, so a bare "escaped" would be a file next to the
  // data folder. The legitimate files are listed under "data/" and do not match.
  EXPECT_EQ(Entries(sandbox_).count("escaped"), 0u);
  EXPECT_EQ(Entries(sandbox_).count("outside"), 0u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CacheFileTest, FoldersAndLinksOutsideTheDataFolderAreRefused) {
  const fs::path outside = sandbox_ / "outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, data_ / "link");

  // Four ways out: a foreign folder, a ".." in the folder, a link as the folder, and a link inside
  // the relative part. Each is refused with one error, which gives the count of 4 below.
  EXPECT_EQ(CacheFile::At(outside, "file"), std::nullopt);
  EXPECT_EQ(CacheFile::At(data_ / ".." / "outside", "file"), std::nullopt);
  EXPECT_EQ(CacheFile::At(data_ / "link", "file"), std::nullopt);
  EXPECT_EQ(CacheFile::At(data_, "link/file"), std::nullopt);
  EXPECT_EQ(Errors().size(), 4u);
  EXPECT_TRUE(fs::is_empty(outside));

  // Discarding a path that is not a cache file deletes nothing.
  std::ofstream(outside / "precious") << "keep";
  CacheFile::Discard(data_ / "link" / "precious", "bad cache");
  CacheFile::Discard(outside / "precious", "bad cache");
  EXPECT_EQ(ReadBytes(outside / "precious"), "keep");
  EXPECT_THAT(Errors().back(), HasSubstr("refused to delete"));
}

TEST_F(CacheFileTest, RoundTripsBinaryContentAndReportsMissingFiles) {
  auto file = CacheFile::ForName("activities_player 1");
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->Exists());
  EXPECT_EQ(file->Read(), std::nullopt);

  // The length 11 counts the embedded zero byte and the 0xff byte; without it the string would
  // stop at the zero after five characters. The long tail makes the content too big for a typical
  // single stream buffer.
  const std::string content = std::string("[\"a\",\0\xff\"b\"]", 11) + std::string(100000, 'z');
  ASSERT_TRUE(file->Write(content));
  EXPECT_EQ(file->Read(), content);
  // An empty file is content: Read gives an empty string here, but nullopt for a missing file.
  // Callers can tell the two apart.
  ASSERT_TRUE(file->Write(""));
  EXPECT_EQ(file->Read(), "");
  EXPECT_EQ(Entries(data_), (std::set<std::string>{"activities_player%201"}));  // no temporary left
  EXPECT_TRUE(Errors().empty());

  // A folder where the file should be is no content.
  auto folder = CacheFile::ForName("a folder");
  ASSERT_TRUE(folder);
  std::filesystem::create_directories(folder->Path());
  EXPECT_EQ(folder->Read(), std::nullopt);
  EXPECT_FALSE(Errors().empty());
}

TEST_F(CacheFileTest, ACrashMidWriteLeavesTheOldContent) {
  // Naming the file before the stray is made matters. Old temporaries are swept at the first use
  // of a folder, so this stray arrives after the sweep and is still expected in the final listing.
  auto file = CacheFile::ForName("leaderboards_cache_7");
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->Write("old complete content"));
  // What a writer killed mid-write leaves behind: a partial temporary next to the file.
  const fs::path stray = data_ / (".~leaderboards_cache_7." + std::to_string(::getpid()) + ".0");
  std::ofstream(stray) << "new but cut of";

  EXPECT_EQ(file->Read(), "old complete content");
  ASSERT_TRUE(file->Write("new complete content"));
  EXPECT_EQ(file->Read(), "new complete content");

  // A write that cannot replace the target fails, logs, and leaves nothing half-written.
  auto blocked = CacheFile::ForName("blocked");
  ASSERT_TRUE(blocked);
  // A folder that is not empty sits at the target path, and a file cannot be renamed over it,
  // which forces the replace step to fail.
  fs::create_directories(blocked->Path() / "child");
  EXPECT_FALSE(blocked->Write("content"));
  EXPECT_THAT(Errors(), ::testing::ElementsAre(HasSubstr("cannot replace")));
  EXPECT_EQ(Entries(data_), (std::set<std::string>{"leaderboards_cache_7", stray.filename().string(), "blocked",
                                                   "blocked/child"}));
}

// Temporaries that interrupted writes left behind go the first time the process names a
// cache file in their folder; one a live writer is still filling stays.
TEST_F(CacheFileTest, StaleTemporariesOfInterruptedWritesAreRemovedAtFirstUseOfTheirFolder) {
  // A child that exits at once and is then waited for yields the id of a process that has ended.
  // Without the wait it would linger as a zombie and could still look alive.
  const pid_t dead = ::fork();
  // _exit skips exit handlers and stream flushing, so the forked copy of the test program leaves
  // without side effects.
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const fs::path avatars = data_ / "avatars";
  fs::create_directories(avatars);
  auto write = [](const fs::path& path) { std::ofstream(path) << "cut of"; };
  const fs::path deadWriter = data_ / (".~tournaments." + std::to_string(dead) + ".3");
  const fs::path earlierRunOfThisPid = data_ / (".~rooms." + std::to_string(::getpid()) + ".0");
  // The parent process is running for as long as this test does, so its id stands for a writer
  // still at work.
  const fs::path liveWriter = data_ / (".~rooms." + std::to_string(::getppid()) + ".1");
  const fs::path nested = avatars / (".~a1." + std::to_string(dead) + ".0");
  for (const auto& path : {deadWriter, earlierRunOfThisPid, liveWriter, nested}) write(path);
  // This process has the same id and is alive, so only the file's age can show that another run
  // left it.
  fs::last_write_time(earlierRunOfThisPid, fs::file_time_type::clock::now() - std::chrono::hours(24));
  write(data_ / "rooms");

  // Only the direct children of the named folder are swept: the nested temporary survives until At
  // names a file in its own folder. The two removals here log one error each.
  ASSERT_TRUE(CacheFile::ForName("rooms"));
  EXPECT_EQ(Entries(data_), (std::set<std::string>{"rooms", liveWriter.filename().string(), "avatars",
                                                   "avatars/" + nested.filename().string()}));
  EXPECT_EQ(Errors().size(), 2u);
  ASSERT_TRUE(CacheFile::At(avatars, "a1"));
  // Being empty also proves that naming a cache file does not create it.
  EXPECT_TRUE(fs::is_empty(avatars));
}

TEST_F(CacheFileTest, DiscardLogsTheReasonAndDeletes) {
  auto file = CacheFile::ForName("tournaments_cache_1");
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->Write("{not json"));
  file->Discard("Cache file corrupted and was be deleted. Exception: parse error");
  EXPECT_FALSE(file->Exists());
  EXPECT_THAT(Errors(), ::testing::ElementsAre("Cache file corrupted and was be deleted. Exception: parse error"));

  ASSERT_TRUE(file->Write("again"));
  CacheFile::Discard(file->Path(), "second");
  EXPECT_FALSE(file->Exists());
  file->Discard("already gone");  // a missing file is not a second error
  // Three calls to Discard log three reasons; the failed deletion adds none.
  EXPECT_EQ(Errors().size(), 3u);
}

}  // namespace
}  // namespace Engine
