// The active-tournament selection: which tournament each configuration answer picks (known,
// disabled, asked for, none), and what adds, replaces and removals of the dictionary do.
#include <gtest/gtest.h>

#include "MultipassRepoHarness.h"
#include "app/competition/multipass/ActiveMultipassTournamentPm.h"

namespace MultipassTests {
namespace {

using Vornek::Quintar::AbTests::TournamentGroupConfig;
using Vornek::Quintar::Data::CommonConfiguration;
using Vornek::Quintar::Data::CommonConfigurationPtr;
using TournamentOp = CreateOrUpdateMultipassTournamentOperation;

MultipassTournamentDataPtr Tournament(const std::string& id, bool enabled) {
  auto t = std::make_shared<MultipassTournamentData>();
  t->id = id;
  t->enabled = enabled;
  return t;
}

class ActiveMultipassTournamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    subscriptions.push_back(
        command->Subscribe([this](const std::shared_ptr<TournamentOp>& op) { asked.push_back(op); }));
  }
  void TearDown() override {
    if (pm) pm->Dispose();
    for (auto& s : subscriptions) s->Dispose();
  }
  void Start() { pm = ActiveMultipassTournamentPm::Create({configuration, tournaments, group, combined, command}); }
  // The repository's answer to an asked tournament: stored, then the operation's result.
  void Answer(size_t i, const MultipassTournamentDataPtr& t) {
    tournaments->Set(t->id, t);
    asked.at(i)->SetResult(t);
  }

  CommonConfigurationPtr config = std::make_shared<const CommonConfiguration>();
  std::shared_ptr<::Rx::ReactiveProperty<CommonConfigurationPtr>> configuration =
      std::make_shared<::Rx::ReactiveProperty<CommonConfigurationPtr>>(config);
  std::shared_ptr<MultipassTournamentsDictionary> tournaments = std::make_shared<MultipassTournamentsDictionary>();
  std::shared_ptr<::Rx::ReactiveProperty<TournamentGroupConfig>> group =
      std::make_shared<::Rx::ReactiveProperty<TournamentGroupConfig>>(TournamentGroupConfig{"t1"});
  std::shared_ptr<::Rx::ReactiveProperty<MultipassTournamentDataPtr>> combined =
      std::make_shared<::Rx::ReactiveProperty<MultipassTournamentDataPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<std::shared_ptr<TournamentOp>>> command =
      std::make_shared<::Rx::ReactiveCommand<std::shared_ptr<TournamentOp>>>();
  std::vector<std::shared_ptr<TournamentOp>> asked;
  std::shared_ptr<ActiveMultipassTournamentPm> pm;
  std::vector<::Rx::DisposablePtr> subscriptions;
};

TEST_F(ActiveMultipassTournamentTest, EachConfigurationChoosesTheGroupsTournament) {
  const auto enabled = Tournament("t1", true);
  struct Case {
    const char* name;
    bool withConfiguration;
    std::optional<std::string> groupId;
    MultipassTournamentDataPtr known;
    bool chosen;
  };
  const Case cases[] = {
      {"known and enabled", true, "t1", enabled, true},
      {"known and disabled", true, "t1", Tournament("t1", false), false},
      {"no configuration", false, "t1", enabled, false},
      {"no group", true, std::nullopt, enabled, false},
      {"an empty group", true, "", enabled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    tournaments->Clear();
    asked.clear();
    SetUp();
    combined->SetValue(Tournament("old", true));
    configuration->SetValue(c.withConfiguration ? config : nullptr);
    group->SetValue({c.groupId});
    tournaments->Set(c.known->id, c.known);
    Start();
    EXPECT_EQ(combined->Value(), c.chosen ? c.known : nullptr);
    EXPECT_TRUE(asked.empty());
  }
}

TEST_F(ActiveMultipassTournamentTest, AnUnknownTournamentIsAskedForAndOnlyTheLatestChoiceCounts) {
  Start();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->Context().tournamentId, "t1");
  EXPECT_EQ(combined->Value(), nullptr);

  // The group changes before the answer: the late answer (disabled) does not overwrite.
  group->SetValue({"t2"});
  configuration->SetValueAndForceNotify(std::make_shared<const CommonConfiguration>());
  ASSERT_EQ(asked.size(), 2u);
  const auto t2 = Tournament("t2", true);
  Answer(1, t2);
  EXPECT_EQ(combined->Value(), t2);
  asked[0]->SetResult(Tournament("t1", false));
  EXPECT_EQ(combined->Value(), t2);

  // A failed request keeps the choice.
  group->SetValue({"t3"});
  configuration->SetValueAndForceNotify(std::make_shared<const CommonConfiguration>());
  asked.at(2)->SetError(std::make_exception_ptr(std::runtime_error("down")));
  EXPECT_EQ(combined->Value(), t2);
}

TEST_F(ActiveMultipassTournamentTest, AddsReplacesAndRemovalsOfTheDictionary) {
  Start();
  const auto t1 = Tournament("t1", true);
  tournaments->Set("other", Tournament("other", true));
  EXPECT_EQ(combined->Value(), nullptr);
  tournaments->Set("t1", t1);  // the group's tournament arrives
  EXPECT_EQ(combined->Value(), t1);

  t1->enabled = false;
  tournaments->Set("other", Tournament("other", true));  // any replace checks the current one
  EXPECT_EQ(combined->Value(), nullptr);
  t1->enabled = true;
  tournaments->Set("t1", t1);  // enabled again by a replace: not taken until chosen again
  EXPECT_EQ(combined->Value(), nullptr);
  configuration->SetValueAndForceNotify(config);
  EXPECT_EQ(combined->Value(), t1);

  tournaments->Remove("other");
  EXPECT_EQ(combined->Value(), t1);
  tournaments->Remove("t1");
  EXPECT_EQ(combined->Value(), nullptr);
  tournaments->Set("t1", t1);
  EXPECT_EQ(combined->Value(), t1);
  tournaments->Clear();
  EXPECT_EQ(combined->Value(), nullptr);
}

}  // namespace
}  // namespace MultipassTests
