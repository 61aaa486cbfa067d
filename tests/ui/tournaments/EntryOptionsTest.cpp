/*
 * Drives the entry options screen and its tutorial variant through reactive properties and
 * commands, then reads back what the built views show. A test puts a tournament, a participation
 * limit and participations into shared properties, and the screen entity turns them into one free
 * row paid by ads plus the paid rows. Clicks travel the other way: a row's button executes the
 * play or lock command, and the subscriptions made in SetUp record it in played and lockOpens. The
 * entity holds the same property objects as the fixture, so values may be set before or after
 * Build. Checks on rows follow a Step, because rows are rebuilt then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TournamentScreensFixture.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/TournamentEntryOptionsScreenEntity.h"
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenEntity.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Tournaments::MultipassTournamentData;
using Tournaments::MultipassTournamentDataPtr;
using Tournaments::MultipassTournamentParticipationData;
using Tournaments::MultipassTournamentParticipationState;
using Tournaments::PlayMultipassTournamentGameDataPtr;
using State = MultipassTournamentParticipationState;

namespace {

// Called without an argument, it holds a value-initialized T, which for the pointer types used
// here means null: no tournament or no last choice yet.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// The tokens argument matters when options is empty, since the single default paid row takes its
// price from it. The ranges are zero-based and inclusive, so 0-0, 1-2 and 3-9 cover the ten
// participants, and the prizes add up to the total reward: 6 + 2 * 2 + 0 = 10.
MultipassTournamentDataPtr Tournament(bool adAllowed, std::vector<Data::EntryCostOptionData> options,
                                      double tokens = 0.5) {
  auto t = std::make_shared<MultipassTournamentData>();
  t->id = "mp-1";
  t->enabled = true;
  t->entryCost.adAllowed = adAllowed;
  t->entryCost.tokens = tokens;
  t->entryCost.options = std::move(options);
  t->totalReward.tokens = 10;
  t->maxParticipantCount = 10;
  t->placementsRewards = {TournamentScreensFixture::Range(0, 0, 6), TournamentScreensFixture::Range(1, 2, 2),
                          TournamentScreensFixture::Range(3, 9, 0)};
  return t;
}

// A limit of -1 stands for no limit, while 0 is a real limit that locks the free row even with no
// participation.
Data::CommonConfigurationPtr Limit(int32_t limit) {
  auto configuration = std::make_shared<Data::CommonConfiguration>();
  configuration->activeParticipationsLimit = limit;
  return configuration;
}

// A row as the player sees it, flattened to plain values so that whole lists compare with one
// EXPECT_EQ. The price is left empty when the paid label is not shown, whatever text that label
// still holds.
struct Row {
  bool free;
  std::string price;
  std::string medals;
  bool locked;
  bool operator==(const Row&) const = default;
};
// Lets a failed comparison print readable rows, for example {$ 1.0 <sprite index=0> x2 locked}.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "{" << (r.free ? "free" : r.price) << " " << r.medals << (r.locked ? " locked" : "") << "}";
}

class EntryOptionsTest : public TournamentScreensFixture {
 protected:
  // The command subscriptions are made before any entity exists, so no click or game start can be
  // missed. The entity itself is left to Build, which lets a test seed the properties first.
  void SetUp() override {
    TournamentScreensFixture::SetUp();
    auto& page = UiBuild::FullScreen("Page", &UiRoot());
    tab = &TournamentTemplates::BuildTournamentTab(page, {});
    subscriptions.push_back(
        play->Subscribe([this](const PlayMultipassTournamentGameDataPtr& p) { played.push_back(p); }));
    subscriptions.push_back(lock->Subscribe([this](const ::Rx::Unit&) { ++lockOpens; }));
  }
  // The entity goes first, while the view and the commands it was given still exist. It is null in
  // tests that never call Build, hence the check.
  void TearDown() override {
    if (entity) entity->Dispose();
    for (auto& s : subscriptions) s->Dispose();
    Step();
    TournamentScreensFixture::TearDown();
  }
  void Build() {
    entity = TournamentEntryOptionsScreenEntity::Create({
        .view = tab->entryCostOptionsScreenView,
        .commonConfiguration = configuration,
        .activeTournament = active,
        .tournamentsParticipations = participations,
        .lastPlayTournamentData = last,
        .playTournamentGameCommand = play,
        .showLockScreenCommand = lock,
        .showHowToPlayScreenCommand = howToPlay,
    });
    Step();
  }
  // The state is set before the participation is added, so the entity already finds its final
  // state when the dictionary reports the new entry.
  void AddParticipation(const std::string& id, State state) {
    auto p = std::make_shared<MultipassTournamentParticipationData>();
    p->id = id;
    p->state->SetValue(state);
    participations->Add(id, p);
  }
  // Views can still list rows that are already destroyed but not yet gone. Skipping them keeps the
  // rows of a previous tournament out of the counts.
  std::vector<TournamentEntryOptionView*> RowViews() {
    std::vector<TournamentEntryOptionView*> rows;
    for (auto* row : Views<TournamentEntryOptionView>())
      if (!row->IsDestroyed()) rows.push_back(row);
    return rows;
  }
  // Visibility is read through the hierarchy by Shown, so a label under an inactive parent counts
  // as hidden.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (auto* row : RowViews())
      rows.push_back({Shown(row->freeEntryText->gameObject().Handle()),
                      Shown(row->payedEntryText->gameObject().Handle()) ? row->payedEntryText->GetText() : "",
                      row->medalsMultiplayerText->GetText(), Shown(row->lockedState)});
    return rows;
  }

  // Raw pointer to the view built under the UI root in SetUp; the entity receives only its entry
  // options part.
  TournamentTabScreenView* tab = nullptr;
  std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> configuration = Property(Limit(-1));
  std::shared_ptr<::Rx::ReactiveProperty<MultipassTournamentDataPtr>> active = Property<MultipassTournamentDataPtr>();
  std::shared_ptr<TournamentEntryOptionsScreenEntity::Participations> participations =
      std::make_shared<TournamentEntryOptionsScreenEntity::Participations>();
  std::shared_ptr<::Rx::ReactiveProperty<PlayMultipassTournamentGameDataPtr>> last =
      Property<PlayMultipassTournamentGameDataPtr>();
  std::shared_ptr<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>> play =
      std::make_shared<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<>> lock = std::make_shared<::Rx::ReactiveCommand<>>();
  std::shared_ptr<::Rx::ReactiveCommand<>> howToPlay = std::make_shared<::Rx::ReactiveCommand<>>();
  std::vector<::Rx::DisposablePtr> subscriptions;
  std::vector<PlayMultipassTournamentGameDataPtr> played;
  int lockOpens = 0;
  std::shared_ptr<TournamentEntryOptionsScreenEntity> entity;
};

// The cases share one entity, so each SetValue must replace the rows of the case before it and not
// add to them. The free row carries the multiplier x1, paid rows take price and multiplier from
// their option, and an empty option list gives one paid row at the tournament's own price with x5.
TEST_F(EntryOptionsTest, TheFreeRowComesFirstThenOneRowPerPaidOption) {
  const struct {
    const char* what;
    MultipassTournamentDataPtr tournament;
    std::vector<Row> rows;
  } cases[] = {
      {"ads and two options",
       Tournament(true, {{1, 2}, {3, 10}}),
       {{true, "", "<sprite index=0> x1", false},
        {false, "$ 1.0", "<sprite index=0> x2", false},
        {false, "$ 3.0", "<sprite index=0> x10", false}}},
      {"options present but empty: one default paid row",
       Tournament(true, {}, 0.25),
       {{true, "", "<sprite index=0> x1", false}, {false, "$ 0.25", "<sprite index=0> x5", false}}},
      {"neither ads nor options", Tournament(false, {}, 2), {{false, "$ 2.0", "<sprite index=0> x5", false}}},
  };
  Build();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    active->SetValue(c.tournament);
    Step();
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(entity->EntryOptions().size(), c.rows.size());
  }
  // The rows on screen are still those of the last case, so this is its single paid row. Its
  // reward and player texts come from totalReward and maxParticipantCount, both 10.
  auto* row = RowViews().front();
  EXPECT_EQ(row->rewardText->GetText(), "$ 10.0");
  EXPECT_EQ(row->participantCountText->GetText(), "<sprite index=0> 10 players");
  // No Step lies between the language change and the check: the label has to follow at once.
  Sdk::Localization::Current().SetCurrentLanguage("Other");
  EXPECT_EQ(row->participantCountText->GetText(), "<sprite index=0> 10 joueurs");

  // Without a tournament there is nothing to choose, so the remembered choice is cleared together
  // with the rows.
  active->SetValue(nullptr);
  Step();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(last->Value(), nullptr);
}

// Calls the static rule directly, with no screen built. The row locks once the number of open
// participations reaches a limit of zero or more. One OPEN and one CLAIMED under a limit of 2 stay
// unlocked, which shows that a claimed one is not counted. A null configuration never locks.
TEST_F(EntryOptionsTest, TheFreeRowLocksAtTheLimitOfOpenParticipations) {
  const struct {
    const char* what;
    Data::CommonConfigurationPtr configuration;
    std::vector<State> participations;
    bool locked;
  } cases[] = {
      {"no limit", Limit(-1), {State::OPEN, State::OPEN, State::OPEN, State::OPEN, State::OPEN}, false},
      {"limit reached", Limit(2), {State::OPEN, State::OPEN, State::CLOSE, State::CLOSE, State::CLOSE}, true},
      {"under the limit", Limit(2), {State::OPEN, State::CLAIMED}, false},
      {"a limit of 0", Limit(0), {}, true},
      {"no configuration yet", nullptr, {State::OPEN}, false},
  };
  for (const auto& c : cases) {
    TournamentEntryOptionsScreenEntity::Participations dictionary;
    int n = 0;
    for (auto state : c.participations) {
      auto p = std::make_shared<MultipassTournamentParticipationData>();
      p->state->SetValue(state);
      // The running number gives every participation its own key, so none replaces another and the
      // count stays true.
      dictionary.Add(std::to_string(n++), p);
    }
    EXPECT_EQ(TournamentEntryOptionsScreenEntity::IsFreeModeLocked(c.configuration.get(), &dictionary), c.locked)
        << c.what;
  }
}

// Follows the default choice through a lock. One open participation under a limit of 2 leaves the
// free row usable, so building the screen preselects it with adPayment set. The second one locks
// it, and the choice moves to the first paid option, {1, 2}: 1 token and multiplier 2.
TEST_F(EntryOptionsTest, ALockedFreeRowHandsTheLastPlayChoiceToTheFirstPaidRow) {
  configuration->SetValue(Limit(2));
  AddParticipation("a", State::OPEN);
  active->SetValue(Tournament(true, {{1, 2}, {3, 10}}));
  Build();
  ASSERT_NE(last->Value(), nullptr);
  EXPECT_TRUE(last->Value()->adPayment);
  EXPECT_EQ(last->Value()->contextSource, "combined_main");

  AddParticipation("b", State::OPEN);  // the limit is reached
  Step();
  EXPECT_TRUE(Rows()[0].locked);
  EXPECT_FALSE(Rows()[1].locked);
  ASSERT_NE(last->Value(), nullptr);
  EXPECT_FALSE(last->Value()->adPayment);
  EXPECT_EQ(last->Value()->tokens, 1);
  EXPECT_EQ(last->Value()->medalsMultiplier, 2u);

  // The locked row's button opens the lock pop-up instead of a game.
  EXPECT_TRUE(Click("DisabledPlayButton", &RowViews()[0]->gameObject()));
  EXPECT_EQ(lockOpens, 1);
  EXPECT_TRUE(played.empty());

  // With a paid row chosen, more participations only move the locks.
  const auto chosen = last->Value();
  participations->Remove("a");
  participations->Remove("b");
  Step();
  EXPECT_FALSE(Rows()[0].locked);
  // Compares pointers, so the choice must be the very same object: unlocking the free row neither
  // takes the choice back nor publishes an equal copy.
  EXPECT_EQ(last->Value(), chosen);
}

// Row 0 is the free one, so index 2 is the second paid option, {3, 10}, and the request must carry
// 3 tokens and multiplier 10.
TEST_F(EntryOptionsTest, ChoosingARowRecordsItAndStartsItsGame) {
  active->SetValue(Tournament(true, {{1, 2}, {3, 10}}));
  Build();
  EXPECT_TRUE(Click("EnabledPlayButton", &RowViews()[2]->gameObject()));
  ASSERT_EQ(played.size(), 1u);
  const auto& request = *played[0];
  EXPECT_EQ(request.tournament, active->Value());
  EXPECT_FALSE(request.adPayment);
  EXPECT_EQ(request.tokens, 3);
  EXPECT_EQ(request.tickets, 0u);
  EXPECT_EQ(request.medalsMultiplier, 10u);
  EXPECT_EQ(request.contextSource, "combined_main");
  // Pointer equality again: the remembered choice and the executed request are one object.
  EXPECT_EQ(last->Value(), played[0]);
  EXPECT_TRUE(Click("ShowHowToPlayButton", &RowViews()[0]->gameObject()));
}

// Reuses the base fixture for its properties and recording, but entity stays null here. The
// tutorial screen closes itself or is disposed by the test.
class EntryOptionsTutorialTest : public EntryOptionsTest {
 protected:
  // Only active and play are handed over. The screen has no access to last, so a game started from
  // it cannot change the remembered choice.
  std::shared_ptr<TournamentEntryOptionsTutorialScreenEntity> Open() {
    return TournamentEntryOptionsTutorialScreenEntity::Create(
        {TournamentTemplates::EntryOptionsTutorialTemplate("Tutorial", "Title", "Message"), UiRootHandle(),
         "combined_tour_onboarding", active, play});
  }
};

// The screen waits without a view until a tournament is present, then stays with that first one.
// Its first step gives way to the second within 1.1 seconds, and only the free row appears even
// though the tournament has a paid option.
TEST_F(EntryOptionsTutorialTest, BuildsOnceTheFirstTournamentArrivesAndAnyGameStartClosesIt) {
  auto screen = Open();
  Step();
  EXPECT_EQ(screen->View(), nullptr);
  auto first = Tournament(true, {{1, 2}});
  active->SetValue(first);
  Step();
  ASSERT_NE(screen->View(), nullptr);
  EXPECT_TRUE(Shown(screen->View()->step1Content));
  EXPECT_FALSE(Shown(screen->View()->step2Content));
  StepSeconds(1.1);
  EXPECT_FALSE(Shown(screen->View()->step1Content));
  EXPECT_TRUE(Shown(screen->View()->step2Content));
  EXPECT_EQ(Rows(), (std::vector<Row>{{true, "", "<sprite index=0> x1", false}}));

  active->SetValue(Tournament(true, {}));  // a later tournament does not rebuild it
  Step();
  EXPECT_EQ(RowViews().size(), 1u);

  EXPECT_TRUE(Click("EnabledPlayButton", &screen->View()->gameObject()));
  ASSERT_EQ(played.size(), 1u);
  // The request names the tournament the screen was built from, not the one that has since become
  // active.
  EXPECT_EQ(played[0]->tournament, first);
  EXPECT_EQ(played[0]->contextSource, "combined_tour_onboarding");
  EXPECT_TRUE(played[0]->adPayment);
  EXPECT_EQ(last->Value(), nullptr);
  EXPECT_TRUE(screen->IsDisposed());
  Step();
  EXPECT_TRUE(Views<TournamentEntryOptionsTutorialScreenView>().empty());

  auto other = Open();  // a game started elsewhere closes it too
  Step();
  // The payload is null on purpose: the start of a game closes the screen, whatever the request
  // holds.
  play->Execute(nullptr);
  EXPECT_TRUE(other->IsDisposed());
}

// The tutorial offers only the free row, so without ads the view is still built but stays without
// rows. Nothing can be played from it, hence the explicit Dispose at the end.
TEST_F(EntryOptionsTutorialTest, WithoutAdsTheScreenHasNoRow) {
  active->SetValue(Tournament(false, {{1, 2}}));
  auto screen = Open();
  Step();
  ASSERT_NE(screen->View(), nullptr);
  EXPECT_TRUE(RowViews().empty());
  screen->Dispose();
}

}  // namespace
