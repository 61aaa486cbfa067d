// The per-player store and the transfer of older bare keys: the stored text of each kind
// of value, per-player separation, the no-player error, unreadable entries, and bools kept
// as 1/0.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/profile/data/OperationState.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "engine/Preferences.h"
#include "framework/core/Exceptions.h"
#include "profile/api/ProfileTestEnv.h"

using namespace Vornek::Quintar;
namespace Preferences = Engine::Preferences;

namespace ProfileTests {
namespace {

// The defaulted comparison lets a case check a loaded record against the saved one in a single
// step.
struct SampleRecord {
  std::string name;
  uint32_t count = 0;
  bool operator==(const SampleRecord&) const = default;
};
// The order of the names here is the order in the stored text: {"name":"n","count":3}.
QUINTAR_JSON_RECORD(SampleRecord, name, count)

class LocalStorageTest : public ::testing::Test {
 protected:
  // Load and Save throw until a player is set, so the fixture does it before any test body.
  LocalStorageTest() { store->SetUserId("p-1"); }

  ProfileTestEnv env;
  std::shared_ptr<LocalKeyValueStorage> store = std::make_shared<LocalKeyValueStorage>();
};

// Every case uses the same "KEY", so each save overwrites the text left by the case before it.
struct StoredFormCase {
  const char* name;
  std::function<void(IKeyValueStorage&)> save;
  std::string storedText;  // under "p-1_KEY"
  std::function<bool(IKeyValueStorage&)> readsBack;
};

// The texts are a storage format: entries already on a device must stay readable, so a changed
// text here means old values may be lost. An enumeration is kept as its number, so renumbering
// OperationState would change what stored entries mean.
const StoredFormCase kStoredForms[] = {
    {"Bool", [](IKeyValueStorage& s) { s.Save("KEY", true); }, "true",
     [](IKeyValueStorage& s) { return s.Load<bool>("KEY") == true; }},
    {"Int", [](IKeyValueStorage& s) { s.Save("KEY", -42); }, "-42",
     [](IKeyValueStorage& s) { return s.Load<int>("KEY") == -42; }},
    {"Enumeration", [](IKeyValueStorage& s) { s.Save("KEY", OperationState::Success); }, "2",
     [](IKeyValueStorage& s) { return s.Load<OperationState>("KEY") == OperationState::Success; }},
    {"String", [](IKeyValueStorage& s) { s.Save("KEY", std::string("shop \"x\"")); }, R"("shop \"x\"")",
     [](IKeyValueStorage& s) { return s.Load<std::string>("KEY") == "shop \"x\""; }},
    {"StringList", [](IKeyValueStorage& s) { s.Save("KEY", std::vector<std::string>{"a", "b"}); }, R"(["a","b"])",
     [](IKeyValueStorage& s) { return s.Load<std::vector<std::string>>("KEY") == std::vector<std::string>{"a", "b"}; }},
    {"Record", [](IKeyValueStorage& s) { s.Save("KEY", SampleRecord{"n", 3}); }, R"({"name":"n","count":3})",
     [](IKeyValueStorage& s) { return s.Load<SampleRecord>("KEY") == SampleRecord{"n", 3}; }},
};

TEST_F(LocalStorageTest, StoresTheJsonTextUnderThePlayersKey) {
  for (const auto& c : kStoredForms) {
    SCOPED_TRACE(c.name);
    c.save(*store);
    EXPECT_EQ(Preferences::GetString("p-1_KEY"), c.storedText);
    EXPECT_TRUE(c.readsBack(*store));
    // The value must exist only under the player's prefix, since a bare key is what the transfer
    // tool takes for an older save.
    EXPECT_FALSE(Preferences::HasKey("KEY"));
  }
}

TEST_F(LocalStorageTest, PlayersOnOneDeviceKeepTheirOwnValues) {
  store->Save("SOUNDS_DISABLED", true);
  store->SetUserId("p-2");
  // The second player has no entry yet, so the default comes back and not the first player's true.
  EXPECT_FALSE(store->Load<bool>("SOUNDS_DISABLED"));
  EXPECT_EQ(store->Load<std::string>("PURCHASE_SOURCE", "unknown"), "unknown");
  store->Save("SOUNDS_DISABLED", false);
  store->SetUserId("p-1");
  EXPECT_TRUE(store->Load<bool>("SOUNDS_DISABLED"));
  EXPECT_EQ(Preferences::GetString("p-2_SOUNDS_DISABLED"), "false");
}

TEST_F(LocalStorageTest, WithoutAPlayerLoadAndSaveFailAndNothingIsWritten) {
  LocalKeyValueStorage anonymous;
  // Save() fails with the same text as a load, so the exact message is checked on the saving side.
  const std::string message = "LocalKeyValueStorage Can't load key:KEY by user id, call SetUserId() first!";
  try {
    anonymous.Save("KEY", 1);
    FAIL();
  } catch (const Vornek::Framework::InvalidOperationException& e) {
    EXPECT_EQ(e.what(), message);
  }
  EXPECT_THROW(anonymous.Load<int>("KEY"), Vornek::Framework::InvalidOperationException);
  // "_KEY" is the name that an empty player id in front of the separator would give.
  EXPECT_FALSE(Preferences::HasKey("_KEY"));
  EXPECT_FALSE(anonymous.HasKey("KEY"));
  anonymous.Delete("KEY");  // no player, nothing to delete
}

// HasKey looks for the bare key (how older saves are found); Delete removes the player's entry.
TEST_F(LocalStorageTest, HasKeySeesBareKeysAndDeleteRemovesThePlayersEntry) {
  store->Save("KEY", 5);
  EXPECT_FALSE(store->HasKey("KEY"));
  EXPECT_TRUE(store->HasKey("p-1_KEY"));
  Preferences::SetInt("KEY", 1);
  EXPECT_TRUE(store->HasKey("KEY"));

  store->Delete("KEY");
  EXPECT_FALSE(Preferences::HasKey("p-1_KEY"));
  EXPECT_TRUE(Preferences::HasKey("KEY"));
  // The bare entry still holds 1, but Load() looks only under the player's key and returns the
  // given default of 9.
  EXPECT_EQ(store->Load<int>("KEY", 9), 9);
}

TEST_F(LocalStorageTest, AnUnreadableEntryIsLoggedAndReadsAsTheDefault) {
  struct Case {
    const char* stored;
    std::function<bool()> readsDefault;
  };
  // Covers broken JSON as well as valid JSON of the wrong kind. The -1 case matters for unsigned
  // types: it must give the default 3 and not wrap round to 4294967295.
  const Case cases[] = {
      {"{not json", [this] { return store->Load<int>("KEY", 7) == 7; }},
      {"", [this] { return store->Load<bool>("KEY", true) == true; }},
      {R"("abc")", [this] { return store->Load<uint32_t>("KEY", 3) == 3; }},
      {"-1", [this] { return store->Load<uint32_t>("KEY", 3) == 3; }},
      {R"({"name":5})", [this] { return store->Load<std::vector<std::string>>("KEY").empty(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Without clearing, the error logged by an earlier case would satisfy the check for this one.
    env.log.Clear();
    Preferences::SetString("p-1_KEY", c.stored);
    EXPECT_TRUE(c.readsDefault());
    EXPECT_TRUE(env.log.Contains(Engine::LogLevel::Error, "LocalKeyValueStorage: the stored value of 'KEY'"));
    EXPECT_EQ(Preferences::GetString("p-1_KEY"), c.stored);  // kept as it was
  }
}

TEST_F(LocalStorageTest, StoredBoolsAcceptOneAndZero) {
  // The default passed to Load() is the opposite of the expected value, so an entry that failed to
  // parse could not pass by chance.
  for (auto [stored, expected] : {std::pair{"1", true}, {"0", false}, {"true", true}, {"false", false}}) {
    Preferences::SetString("p-1_AgeConfirmed", stored);
    EXPECT_EQ(store->Load<bool>("AgeConfirmed", !expected), expected) << stored;
  }
}

TEST_F(LocalStorageTest, TransferMovesABareBoolOnce) {
  Preferences::SetInt("HAPTICS_DISABLED", 1);
  PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave("HAPTICS_DISABLED", *store);
  // The integer 1 becomes the JSON text "true" under the player's key, and the bare key is
  // removed, which is what makes a second run do nothing.
  EXPECT_EQ(Preferences::GetString("p-1_HAPTICS_DISABLED"), "true");
  EXPECT_FALSE(Preferences::HasKey("HAPTICS_DISABLED"));

  // The player's later choice is not overwritten by a second run.
  store->Save("HAPTICS_DISABLED", false);
  PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave("HAPTICS_DISABLED", *store);
  // The default is true, so a false result can only come from the stored entry.
  EXPECT_FALSE(store->Load<bool>("HAPTICS_DISABLED", true));

  // Only 1 meant true.
  Preferences::SetInt("SOUNDS_DISABLED", 2);
  PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave("SOUNDS_DISABLED", *store);
  // A 2 is still transferred, but as false.
  EXPECT_EQ(Preferences::GetString("p-1_SOUNDS_DISABLED"), "false");
}

TEST_F(LocalStorageTest, TransferWithoutABareKeyChangesNothing) {
  PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave("HAPTICS_DISABLED", *store);
  PreferencesToKeyValueStorageTransferTool::TryTransferStringSave("PURCHASE_SOURCE", *store);
  // No entry may be created from a missing key, or later loads would stop returning their caller's
  // default.
  EXPECT_FALSE(Preferences::HasKey("p-1_HAPTICS_DISABLED"));
  EXPECT_FALSE(Preferences::HasKey("p-1_PURCHASE_SOURCE"));
}

TEST_F(LocalStorageTest, TransferMovesABareString) {
  Preferences::SetString("PURCHASE_SOURCE", "bank_screen");
  PreferencesToKeyValueStorageTransferTool::TryTransferStringSave("PURCHASE_SOURCE", *store);
  // The bare text gains its JSON quotes on the way, as Load<std::string>() expects them.
  EXPECT_EQ(Preferences::GetString("p-1_PURCHASE_SOURCE"), R"("bank_screen")");
  EXPECT_FALSE(Preferences::HasKey("PURCHASE_SOURCE"));
}

}  // namespace
}  // namespace ProfileTests
