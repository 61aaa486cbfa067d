/*
 * Drives the named logger, its mute and force flags, and TryInvoke, then compares what the
 * captured engine log holds with literal expectations. The fixture gives a test its own
 * LogCapture, and the tests read it back as lines with a level and a text. Lines are matched by
 * position, so the order of the logging calls is part of the expectation. The mute table reuses
 * one capture for several cases and has to clear it before a case logs.
 */
#include "framework/core/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/core/DelegateExtensions.h"
#include "support/LogCapture.h"

using Engine::LogLevel;
using Vornek::Framework::Extensions::TryInvoke;

namespace {

class DebugTest : public ::testing::Test {
 protected:
  std::vector<LogCapture::Line> Lines() const { return log.Lines(); }
  LogCapture log;
};

TEST_F(DebugTest, NamedLoggerPrefixesEveryLineWithItsDottedName) {
  Debug app("App");
  Debug net("Net", &app);
  EXPECT_EQ(net.Prefix(), "App.Net: ");
  DEBUG_INFO(net, "hello");
  DEBUG_WARN(net, "careful");
  // Err puts "LogError:" ahead of the dotted prefix, while the static LogError below writes its
  // text bare.
  net.Err("boom");
  // Through a named logger an exception is logged at Error level; the static LogException uses the
  // Exception level.
  net.Ex(std::runtime_error("bad"));
  // A null exception pointer still produces a line: the prefix with nothing after it.
  net.Ex(std::exception_ptr());
  Debug::LogError("plain");
  Debug::LogException(std::logic_error("raw"));
  DEBUG_LOG_FORMAT("{} + {}", 1, 2);

  std::vector<std::pair<LogLevel, std::string>> expected = {
      {LogLevel::Info, "App.Net: hello"},
      {LogLevel::Warning, "App.Net: careful"},
      {LogLevel::Error, "LogError:App.Net: boom"},
      {LogLevel::Error, "App.Net: std::runtime_error: bad"},
      {LogLevel::Error, "App.Net: "},
      {LogLevel::Error, "plain"},
      {LogLevel::Exception, "std::logic_error: raw"},
      {LogLevel::Info, "1 + 2"},
  };
  auto lines = Lines();
  // Stops the test on a size mismatch, because the loop indexes both vectors by the same i.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].level, expected[i].first) << i;
    EXPECT_EQ(lines[i].text, expected[i].second) << i;
  }
}

TEST_F(DebugTest, MuteWalkStopsAtTheFirstForcedOrMutedLogger) {
  struct Case {
    const char* name;
    bool rootMute, childMute, childForce, leafMute, leafForce;
    bool leafMuted, childMuted;
  };
  const Case cases[] = {
      {"nothing set", false, false, false, false, false, false, false},
      {"muted root mutes the branch", true, false, false, false, false, true, true},
      {"forced leaf under a muted root logs", true, false, false, false, true, false, true},
      {"forced child lifts its branch", true, false, true, false, false, false, false},
      {"force beats mute on one logger", false, false, false, true, true, false, false},
      {"muted leaf alone", false, false, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    Debug root("Root");
    Debug child("Child", &root);
    Debug leaf("Leaf", &child);
    // The flags are set after the whole chain is built, so a leaf must reflect the current state
    // of its ancestors. With a muted root and a forced leaf, the leaf's walk ends at itself (not
    // muted), while the child's walk reaches the root (muted).
    root.SetMute(c.rootMute);
    child.SetMute(c.childMute);
    child.SetForceLog(c.childForce);
    leaf.SetMute(c.leafMute);
    leaf.SetForceLog(c.leafForce);
    EXPECT_EQ(leaf.IsMute(), c.leafMuted) << c.name;
    EXPECT_EQ(child.IsMute(), c.childMuted) << c.name;

    log.Clear();
    DEBUG_INFO(leaf, "info");
    leaf.Err("error");
    auto lines = Lines();
    // A muted leaf loses the info line and keeps the error, hence 1 line instead of 2.
    ASSERT_EQ(lines.size(), c.leafMuted ? 1u : 2u) << c.name;
    EXPECT_EQ(lines.back().text, "LogError:Root.Child.Leaf: error") << "errors are never muted";
  }
}

TEST_F(DebugTest, TryInvokeSwallowsAndLogsFailures) {
  Debug ui("UI");
  std::function<int(int, int)> nullFn;
  // An empty function gives the default value of the return type, here 0, and logs nothing.
  EXPECT_EQ(TryInvoke(nullFn, 1, 2), 0);
  std::function<void()> nullAction;
  TryInvoke(nullAction);
  EXPECT_TRUE(Lines().empty());

  std::function<int(int, int)> add = [](int a, int b) { return a + b; };
  EXPECT_EQ(TryInvoke(add, 2, 3), 5);
  std::function<std::string(std::string)> fails = [](std::string s) -> std::string { throw std::runtime_error(s); };
  // The logger follows the call's own arguments. The failure becomes an empty string plus a line
  // with the "UI: " prefix.
  EXPECT_EQ(TryInvoke(fails, std::string("through logger"), &ui), "");
  std::function<void(int)> failsToo = [](int) { throw std::runtime_error("no logger"); };
  TryInvoke(failsToo, 1);

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "UI: std::runtime_error: through logger");
  EXPECT_EQ(lines[1].level, LogLevel::Exception);
  EXPECT_EQ(lines[1].text, "std::runtime_error: no logger");
}

}  // namespace
