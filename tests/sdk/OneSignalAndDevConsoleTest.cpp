// The push and developer-console stand-ins: the permission request's scripted answers and
// observers; console variables and their listeners.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "sdk/devconsole/DevConsole.h"
#include "sdk/onesignal/OneSignal.h"

namespace {

using ::testing::ElementsAre;

class OneSignalTest : public EngineFixture {
 protected:
  Sdk::Installed<Sdk::OneSignal>::Scope push;
};

TEST_F(OneSignalTest, APermissionRequestGrantsAsSetAndAFailureDenies) {
  std::vector<bool> observed;
  // The observer follows the permission state, while the callback passed to a request gets that
  // request's answer. The two lists below therefore differ in length.
  push->AddPermissionObserver([&](bool granted) { observed.push_back(granted); });
  std::vector<bool> answers;
  push->RequestPermissionAsync(true, [&](bool granted) { answers.push_back(granted); });
  EXPECT_TRUE(answers.empty());
  Step();
  // This reply serves the next request alone; the third one falls back to what
  // SetPermissionOnRequest() says.
  push->Answers().Script("RequestPermissionAsync", Sdk::Reply::Fail("prompt dismissed"));
  push->RequestPermissionAsync(true, [&](bool granted) { answers.push_back(granted); });
  Step();
  push->SetPermissionOnRequest(false);
  push->RequestPermissionAsync(false, [&](bool granted) { answers.push_back(granted); });
  Step();
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  // The first request turns the permission on and the failed one turns it off. The third is denied
  // while it is already off, so the observer hears nothing.
  EXPECT_THAT(observed, ElementsAre(true, false));  // only changes
  // The log keeps the flag passed to the call, here false from the third request, not the player's
  // answer.
  EXPECT_EQ(push->Calls().LastCallTo("RequestPermissionAsync")->args, std::vector<std::string>{"false"});
}

// Needs no engine fixture: listeners run inside SetVariable(), so no frame has to pass.
TEST(DevConsole, SettingAVariableCallsItsListenersEveryTimeAndOnlyThem) {
  Sdk::Installed<Sdk::DevConsole>::Scope console;
  console->RegisterVariable("command", "");
  console->RegisterVariable("other", "x");
  console->RegisterVariable("command", "ignored");  // kept as it was
  std::vector<std::string> commands;
  const auto id = console->AddChangeListener("command", [&](const std::string& v) { commands.push_back(v); });
  console->AddChangeListener("other", [&](const std::string& v) { commands.push_back("other:" + v); });
  // An unknown variable takes no listener, and the id returned is 0.
  EXPECT_EQ(console->AddChangeListener("missing", [](const std::string&) {}), 0u);

  console->SetVariable("command", "Language Test");
  // Setting the same value again still calls the listener, so a command can be repeated by
  // entering it twice.
  console->SetVariable("command", "Language Test");
  console->SetVariable("other", "y");
  // Started just before the failing call, so that the error it logs is captured.
  LogCapture log;
  EXPECT_FALSE(console->SetVariable("missing", "z"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no variable named \"missing\""));
  console->RemoveChangeListener(id);
  console->SetVariable("command", "after");
  EXPECT_THAT(commands, ElementsAre("Language Test", "Language Test", "other:y"));
  // Removing the listener does not affect the variable: "after" is stored although commands has no
  // entry for it.
  EXPECT_EQ(console->GetVariable("command"), "after");
  EXPECT_EQ(console->ChangeListenerCount("command"), 0u);
}

}  // namespace
