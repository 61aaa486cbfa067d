// Remote configuration: the start (fetch, activation, readiness), how each failure is
// reported and retried, and the typed lookups with their defaults.
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "framework/remoteconfig/FirebaseRemoteConfigService.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace {

using Vornek::Framework::FirebaseRemoteConfigService;
using Vornek::Framework::Rx::ReactiveEvent;

// The service is not built in SetUp: a test first scripts the SDK's answers, then calls Start,
// steps frames and reads the outcome from initialized, retries and the lookups.
class FirebaseRemoteConfigServiceTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Fill(*config);
    // A retry offer is only stored here, not run, so a test can count the offers and decide itself
    // when to call one.
    showNoInternet->Subscribe([this](const std::function<void()>& retry) { retries.push_back(retry); });
  }
  // The two sets do not overlap, which tells them apart in a lookup: "earlier" is found only until
  // an activation replaces the active values, and the server keys are found only after it.
  static void Fill(Sdk::FirebaseRemoteConfig& values) {
    values.SetActiveValues({{"earlier", "kept"}});
    values.SetServerValues({{"core_ads_ab_group", "B"}, {"limit", "12"}, {"ratio", "0.25"}, {"on", "true"},
                            {"broken_number", "12abc"}});
  }
  void TearDown() override {
    // A test may have reset the service already, and one that never reached its creation leaves it
    // null.
    if (service) service->Dispose();
    service.reset();
    retries.clear();
    EngineFixture::TearDown();
  }
  void Start() {
    service = FirebaseRemoteConfigService::Create({std::chrono::milliseconds(0), showNoInternet, initialized});
  }

  Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope config;
  std::shared_ptr<ReactiveEvent<std::function<void()>>> showNoInternet =
      std::make_shared<ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> initialized = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::vector<std::function<void()>> retries;
  std::shared_ptr<FirebaseRemoteConfigService> service;
};

TEST_F(FirebaseRemoteConfigServiceTest, StartOutcomes) {
  struct Case {
    const char* what;
    std::function<void(Sdk::FirebaseRemoteConfig&)> script;
    bool initialized;
    size_t retries;
    const char* group;  // GetString("core_ads_ab_group", "A")
    const char* earlier;  // GetString("earlier", "none")
    std::vector<const char*> errors;
  };
  const std::vector<Case> cases = {
      {"fetch and activation succeed", [](auto&) {}, true, 0, "B", "none", {}},
      {"the fetch fails: logged, the values held are kept, still ready",
       [](auto& c) { c.Answers().Script("FetchAsync", Sdk::Reply::Fail("no network")); }, true, 0, "A", "kept",
       {"FirebaseRemoteConfig: Fetch task encountered an error.", "Sdk::FirebaseException: no network"}},
      {"the activation fails: logged once, not ready, a retry is offered",
       [](auto& c) { c.Answers().Script("ActivateAsync", Sdk::Reply::Fail("disk full")); }, false, 1, "A", "kept",
       {"Sdk::FirebaseException: disk full"}},
  };
  for (const auto& c : cases) {
    // Each case gets its own installed config, so neither a leftover script nor the values
    // activated by the case before can change its result.
    Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope fresh;
    Fill(*fresh);
    // The property outlives the cases: the first leaves it true, which would satisfy the second
    // without a finished start and fail the third.
    initialized->SetValue(false);
    retries.clear();
    LogCapture log;
    c.script(*fresh);
    Start();
    Step(3);
    EXPECT_EQ(initialized->Value(), c.initialized) << c.what;
    EXPECT_EQ(retries.size(), c.retries) << c.what;
    EXPECT_EQ(service->GetString("core_ads_ab_group", "A"), c.group) << c.what;
    EXPECT_EQ(service->GetString("earlier", "none"), c.earlier) << c.what;
    // Info and Warning lines are left out; the rest must match the list exactly and in order, so
    // an error logged twice fails the case.
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
      if (line.level != Engine::LogLevel::Info && line.level != Engine::LogLevel::Warning) errors.push_back(line.text);
    EXPECT_EQ(errors, std::vector<std::string>(c.errors.begin(), c.errors.end())) << c.what;
    service->Dispose();
  }
}

TEST_F(FirebaseRemoteConfigServiceTest, ARetryStartsANewFetchWithTheSameExpirationAndCanSucceed) {
  // The failure answers one activation only; the second, after the retry, succeeds without further
  // scripting.
  config->Answers().Script("ActivateAsync", Sdk::Reply::Fail("disk full"));
  service = FirebaseRemoteConfigService::Create({std::chrono::minutes(5), showNoInternet, initialized});
  Step(3);
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_FALSE(initialized->Value());
  retries.front()();
  Step(3);
  EXPECT_TRUE(initialized->Value());
  const auto fetches = config->Calls().CallsTo("FetchAsync");
  ASSERT_EQ(fetches.size(), 2u);
  // Five minutes reach the SDK as milliseconds: 5 * 60 * 1000 = 300000.
  EXPECT_EQ(fetches[0].args, std::vector<std::string>{"300000"});
  EXPECT_EQ(fetches[1].args, fetches[0].args);
}

TEST_F(FirebaseRemoteConfigServiceTest, DisposedWhileFetchingItNeverReportsAnything) {
  // Hold keeps the fetch pending, so Dispose is certain to come before the answer that ReleaseHeld
  // lets go.
  config->Answers().Script("FetchAsync", Sdk::Reply::Hold());
  Start();
  Step();
  service->Dispose();
  config->Answers().ReleaseHeld("FetchAsync");
  Step(3);
  EXPECT_FALSE(initialized->Value());
  EXPECT_TRUE(retries.empty());
}

// The SDK's answer is dropped with the runtime: the waiting start goes too (LeakSanitizer).
TEST_F(FirebaseRemoteConfigServiceTest, ARuntimeEndingBeforeTheAnswerLeavesNothingBehind) {
  // No Step follows: the answer must still be outstanding when the runtime shuts down.
  Start();
  service->Dispose();
  service.reset();
  ShutDown();
  EXPECT_FALSE(initialized->Value());
}

TEST_F(FirebaseRemoteConfigServiceTest, LookupsGiveTheActiveValueOrTheDefault) {
  Start();
  // Before the values are ready: the ones held from earlier runs, else the default.
  EXPECT_EQ(service->GetString("earlier", ""), "kept");
  // "limit" is in the server set only, so the default 3 is given until the activation, then 12.
  EXPECT_EQ(service->GetLong("limit", 3), 3);
  Step(3);
  ASSERT_TRUE(initialized->Value());
  EXPECT_EQ(service->GetLong("limit", 3), 12);
  EXPECT_EQ(service->GetDouble("ratio", 1), 0.25);
  EXPECT_TRUE(service->GetBool("on", false));
  EXPECT_EQ(service->GetString("absent", ""), "");
  EXPECT_EQ(service->GetString("absent", "fallback"), "fallback");
  EXPECT_FALSE(service->GetBool("absent", false));
  LogCapture log;
  // The whole text must be a number: the leading 12 of "12abc" is not used, and the lookup falls
  // back to 7.
  EXPECT_EQ(service->GetLong("broken_number", 7), 7);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the value of \"broken_number\" is not a 64-bit integer"));
}

}  // namespace
