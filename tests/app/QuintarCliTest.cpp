// The quintar executable as a user runs it: options in both spellings, values it must
// refuse, folders that are not what they should be, and a start-up that stops says so and
// exits instead of idling. This is a development build: its info lines are there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell and judges it from outside, by its exit code and
// printed text alone. Each test hands an argument list to Quintar(), which quotes it, runs it
// under a time limit and returns an Outcome to compare. The fixture makes a fresh temporary folder
// for each test and removes it afterwards, so no test sees another's data folder.
struct Outcome {
  // Stays -1 when the pipe cannot be opened or the shell is ended by a signal. No case expects -1,
  // so both show up as failures.
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Single quotes keep the shell from expanding anything inside them. A quote in the text has to
// close them, add an escaped quote and open them again: it's becomes 'it'\''s'. An empty argument
// becomes '' and still arrives as an argument.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Bounded in time: an app that idles instead of exiting fails the test, it does not hang it.
Outcome Quintar(const std::vector<std::string>& args) {
  // When the 60 seconds run out, timeout exits with 124, which no case expects.
  std::string command = "timeout 60 " + Quoted(QUINTAR_EXE);
  for (const auto& arg : args) command += " " + Quoted(arg);
  // popen reads stdout only, so stderr is joined to it; stdin is at its end from the start, so a
  // read from it cannot wait.
  command += " 2>&1 </dev/null";
  Outcome run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  // pclose waits for the shell and returns a wait status, not the exit code, so the macros below
  // have to unpack it.
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class QuintarCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, which is why the pattern is a mutable string and dir_
    // is set only after the call.
    std::string pattern = (fs::temp_directory_path() / "quintar-cli-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Only a name: the tests never create this folder, so the first run meets a data folder that
  // does not exist yet.
  std::string Data() const { return (dir_ / "data").string(); }
  fs::path dir_;
};

TEST_F(QuintarCli, RunsForTheGivenTimeWithTheAssetsBesideIt) {
  // The same options joined with "=" and as separate arguments. No --assets is given, so the
  // program has to find its assets by itself.
  for (const auto& args : {std::vector<std::string>{"--headless", "--quit-after=0.5", "--data-dir=" + Data()},
                           std::vector<std::string>{"--headless", "--quit-after", "0.5", "--data-dir", Data()}}) {
    const Outcome run = Quintar(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[INFO] quintar: data folder"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[ERROR]"), std::string::npos) << run.output;
  }
}

// Under the sanitizers a leak at exit fails the run: every development game ends with it.
TEST_F(QuintarCli, DevelopmentGamesLeaveNothingBehindAtExit) {
  for (const char* game : {"blocks", "match3", "ufo_rush", "tetris"}) {
    const Outcome run = Quintar({"--headless", "--quit-after", "3", "--data-dir", Data(), "--dev-game", game});
    EXPECT_EQ(run.exitCode, 0) << game << "\n" << run.output;
    // Without the sanitizer this text has no source, and the exit code above is the check that
    // counts.
    EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << game << "\n" << run.output;
  }
}

TEST_F(QuintarCli, RefusesWhatItCannotUse) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program starts.
  std::ofstream(dir_ / "a-file") << "not a folder";
  const std::string file = (dir_ / "a-file").string();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  };
  // Exit code 2 is for a command line that is refused, 1 for a well-formed one whose folder cannot
  // be used. 1e309 is above the largest double, about 1.8e308, so it is no more finite than inf.
  // The folder cases carry --quit-after=1, so a run that wrongly accepts the folder ends after a
  // second and fails on its exit code.
  const Case cases[] = {
      {{"--quit-after", "1e309"}, 2, "--quit-after needs a finite number of seconds"},
      {{"--quit-after=inf"}, 2, "--quit-after needs a finite number of seconds"},
      {{"--quit-after=nan"}, 2, "--quit-after needs a finite number of seconds"},
      {{"--quit-after=-1"}, 2, "--quit-after needs a finite number of seconds"},
      {{"--quit-after"}, 2, "--quit-after needs a finite number of seconds"},
      {{"--data-dir="}, 2, "--data-dir needs a folder"},
      {{"--colour=blue"}, 2, "unknown argument --colour=blue"},
      {{"--headless=yes"}, 2, "--headless takes no value"},
      {{"--headless", "--data-dir", file, "--quit-after=1"}, 1, "is a file, not a folder"},
      {{"--headless", "--data-dir", Data(), "--assets", file, "--quit-after=1"}, 1, "is a file, not a folder"},
      {{"--headless", "--data-dir", Data(), "--assets=" + (dir_ / "none").string(), "--quit-after=1"},
       1,
       "does not exist"},
  };
  for (const auto& c : cases) {
    const Outcome run = Quintar(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.front() << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args.front() << "\n" << run.output;
  }
}

TEST_F(QuintarCli, AStartUpThatStopsSaysSoAndExits) {
  const fs::path assets = dir_ / "assets";
  // The test damages a settings file, so it works on a copy and leaves the real assets as they
  // are.
  fs::copy(QUINTAR_ASSETS_DIR, assets, fs::copy_options::recursive);
  std::ofstream(assets / "settings" / "network_settings.json", std::ios::trunc) << "{ broken";
  const Outcome run = Quintar({"--headless", "--data-dir", Data(), "--assets", assets.string()});  // no --quit-after
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // Both lines are wanted: this one names the broken file, the next one says that start-up ended
  // because of it.
  EXPECT_NE(run.output.find("network_settings.json: is not valid JSON"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("quintar: start-up stopped: ContentStorage is missed"), std::string::npos) << run.output;
}

}  // namespace
