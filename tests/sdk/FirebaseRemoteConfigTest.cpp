// The remote-config stand-in: a fetch brings the server's values, activation makes them the
// active ones, a failed fetch leaves the status Failure, and the values' typed reads.
#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace {

using Sdk::ConfigValue;

// The Scope is a member, so each test gets its own installation, made after the engine fixture's
// base part and removed before it.
class FirebaseRemoteConfigTest : public EngineFixture {
 protected:
  Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope config;
};

TEST_F(FirebaseRemoteConfigTest, FetchedValuesBecomeActiveOnlyOnActivation) {
  // The active and the server values have different keys, so Keys() shows which set is in use.
  config->SetActiveValues({{"old", "1"}});
  config->SetServerValues({{"group", "B"}});
  std::optional<Sdk::FetchOutcome> fetched;
  config->FetchAsync(std::chrono::milliseconds(0), [&](const Sdk::FetchOutcome& o) { fetched = o; });
  // The status is Pending as soon as the call returns; the callback and the final status come with
  // the next Step.
  EXPECT_EQ(config->Info().lastFetchStatus, Sdk::LastFetchStatus::Pending);
  Step();
  ASSERT_TRUE(fetched);
  EXPECT_FALSE(fetched->faulted);
  EXPECT_EQ(config->Info().lastFetchStatus, Sdk::LastFetchStatus::Success);
  // A successful fetch alone leaves the active values untouched.
  EXPECT_EQ(config->Keys(), std::vector<std::string>{"old"});

  std::optional<bool> activated;
  config->ActivateAsync([&](bool a, std::optional<std::string>) { activated = a; });
  Step();
  EXPECT_EQ(activated, true);
  // Activation replaces the active set and does not merge: "old" is gone.
  EXPECT_EQ(config->Keys(), std::vector<std::string>{"group"});
  config->ActivateAsync([&](bool a, std::optional<std::string>) { activated = a; });
  Step();
  EXPECT_EQ(activated, false);  // nothing new to activate
}

TEST_F(FirebaseRemoteConfigTest, ScriptedFailuresFailTheFetchAndTheActivation) {
  // Replies are scripted by method name, so each of the two calls gets its own failure.
  config->Answers().Script("FetchAsync", Sdk::Reply::Fail("no network"));
  config->Answers().Script("ActivateAsync", Sdk::Reply::Fail("disk full"));
  std::optional<Sdk::FetchOutcome> fetched;
  std::optional<std::string> activationError;
  config->FetchAsync(std::chrono::hours(12), [&](const Sdk::FetchOutcome& o) { fetched = o; });
  config->ActivateAsync([&](bool, std::optional<std::string> e) { activationError = e; });
  Step();
  ASSERT_TRUE(fetched);
  EXPECT_TRUE(fetched->faulted);
  EXPECT_EQ(fetched->errors, std::vector<std::string>{"no network"});
  EXPECT_EQ(config->Info().lastFetchStatus, Sdk::LastFetchStatus::Failure);
  EXPECT_EQ(activationError, "disk full");
  // The interval is recorded in milliseconds: 12 * 3600 * 1000 = 43200000.
  EXPECT_EQ(config->Calls().LastCallTo("FetchAsync")->args, std::vector<std::string>{"43200000"});
}

TEST(ConfigValue, ReadsTextAsTheAskedType) {
  struct Case {
    const char* text;
    // An empty optional means that the text cannot be read as that type.
    std::optional<int64_t> asLong;
    std::optional<bool> asBool;
    std::optional<double> asDouble;
  } cases[] = {
      {"42", 42, std::nullopt, 42.0},
      {"-7", -7, std::nullopt, -7.0},
      {"1", 1, true, 1.0},
      {"0", 0, false, 0.0},
      {"TRUE", std::nullopt, true, std::nullopt},
      {"off", std::nullopt, false, std::nullopt},
      {"", std::nullopt, false, std::nullopt},
      {"2.5", std::nullopt, std::nullopt, 2.5},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808.0},
  };
  // Numbers must use up the whole text, so "12abc" gives none. 9223372036854775808 is one above
  // the largest int64_t and reads as a double only. Of the numbers here, just 1 and 0 count as
  // booleans, while an empty text reads as false.
  for (const auto& c : cases) {
    ConfigValue value(c.text);
    EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
    EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
    EXPECT_EQ(value.DoubleValue(), c.asDouble) << c.text;
    // The text comes back unchanged, whether or not the typed reads succeed.
    EXPECT_EQ(value.StringValue(), c.text);
  }
}

}  // namespace
