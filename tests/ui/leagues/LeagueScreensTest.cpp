// The league screens as a player meets them, on the virtual clock: the ranked list with the
// player's rows kept in view, prize-only rows up to ten places while the league runs, the
// empty state, the countdown and start texts, how-to-play and the way out.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/leagues/LeaderboardScreenEntity.h"
#include "app/ui/leagues/LeagueTimeText.h"
#include "app/ui/leagues/LeaguesTemplates.h"
#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"
#include "app/ui/tournaments/HowToPlayScreenView.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "engine/Time.h"
#include "framework/core/Exceptions.h"
#include "framework/localization/LocalizationChange.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"
#include "support/AppAnalyticsScope.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using namespace std::chrono_literals;
using Data::LeaderboardParticipationState;
using Data::LedaerboardType;

namespace {

// With no argument the property starts from a value-initialized T, which is null for the shared
// pointer types used below.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// Every time made here falls on the same fixed day, so the difference between two of them depends
// on hours and minutes alone.
Vornek::Framework::DateTime At(int hour, int minute) {
  using namespace std::chrono;
  return sys_days{2026y / 12 / 30} + hours(hour) + minutes(minute);
}

TEST(LeagueTimeTextTest, CountdownsAndStartTimes) {
  const LeagueTimeText::Units units{"d", "h", "m"};
  const auto now = At(10, 0);
  struct Case {
    std::chrono::seconds left;
    const char* shown;
  } cases[] = {
      {2 * 24h + 3h, "02d 03h"}, {2 * 24h + 3h + 59min, "02d 03h"}, {24h, "01d 00h"}, {23h + 59min + 59s, "23h 59m"},
      {5h + 7min, "05h 07m"},    {5h + 7min + 30s, "05h 07m"},      {59s, "00h 01m"}, {-3h, "00h 01m"},
  };
  // A day or more is shown as days and hours, anything less as hours and minutes, and the smaller
  // remainder is dropped: 2 days 3 h 59 min gives "02d 03h", 5 h 7 min 30 s gives "05h 07m". Less
  // than a minute, or a time already past, is held at "00h 01m".
  for (const auto& c : cases) EXPECT_EQ(LeagueTimeText::RemainingTime(now + c.left, now, units), c.shown) << c.shown;
  // Start times are not padded, unlike countdowns: 9:05 gives "9h 5m" after the mark, not "09h
  // 05m".
  EXPECT_EQ(LeagueTimeText::StartTime(At(9, 5), units), "#9h 5m");
  EXPECT_EQ(LeagueTimeText::StartTime(At(0, 0), units), "#0h 0m");
  EXPECT_EQ(LeagueTimeText::StartTime(At(23, 45), units), "#23h 45m");
}

class LeagueScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The localization scope has to be in place before a screen opens, since the screens write
    // translated text as they are built. It is optional so that SetUp and TearDown decide its
    // lifetime, not the fixture's constructor.
    localization.emplace();
    (*localization)->LoadTables(std::filesystem::path(QUINTAR_ASSETS_DIR) / "localization");
    (*localization)->SetCurrentLanguage("English");
    LeaguesTemplates::AddTo(views);
    tournament->enabled = true;
    active->SetValue(tournament);
  }
  void TearDown() override {
    // A test may have disposed the screen already and left the pointer set, so Dispose has to
    // accept a second call. The screen goes first, and the steps let its views leave while
    // localization and the base fixture are still there.
    if (screen) screen->Dispose();
    Step(2);
    localization.reset();
    ScreenFixture::TearDown();
  }

  // A league of `entries` ranked players, own ones at the given zero-based positions.
  std::shared_ptr<Data::LeaderboardParticipationData> League(LedaerboardType type, size_t entries,
                                                             std::vector<size_t> own,
                                                             LeaderboardParticipationState state) {
    auto league = std::make_shared<Data::LeaderboardData>();
    league->id = "lb-1";
    league->name = "Weekly";
    league->type = type;
    league->totalReward.tokens = 150.5;
    // Both ends of a range are zero-based and inclusive, so from 1 to 2 means second and third
    // place.
    auto range = [](double tokens, uint32_t medals, uint32_t from, uint32_t to) {
      return Data::PlacementsRewardData{.reward = {.tokens = tokens, .medals = medals, .options = {}, .medalsTotal = 0},
                                        .fromPlaceIndex = from,
                                        .toPlaceIndex = to};
    };
    // First place earns $50, places two and three $20, and places four to seven $5 with 3 medals.
    // From the eighth place on there is no prize, which the prize-row test relies on.
    league->placementsRewards = {range(50, 0, 0, 0), range(20, 0, 1, 2), range(5, 3, 3, 6)};
    auto p = std::make_shared<Data::LeaderboardParticipationData>();
    p->id = "lb-1_1000";
    p->leaderboard = league;
    p->startTime = At(9, 5);
    // The spare 30 s keep the first countdown text steady: the time used up by opening the screen
    // cannot pull it below 2 h 30 min. The finish is taken from the engine's clock, so stepping
    // the clock brings it nearer.
    p->finishTime = Engine::Time::UtcNow() + 2h + 30min + 30s;
    p->state->SetValue(state);
    std::vector<Data::LeaderboardPlacementData> placements;
    for (size_t i = 0; i < entries; ++i) {
      Data::LeaderboardPlacementData placement;
      // Scores fall by 10 a place from 900, so the second player has 890. The subtraction is
      // unsigned and holds for up to 91 entries; beyond that it would wrap.
      placement.user = {"u" + std::to_string(i), "Player " + std::to_string(i + 1), "", static_cast<uint32_t>(i + 1),
                        static_cast<uint32_t>(900 - i * 10)};
      placements.push_back(placement);
    }
    // Positions are not checked, so each must be below the number of entries. The flags are set
    // before the list is published, so whoever reads the property sees them.
    for (size_t i : own) placements[i].user.isOwn = true;
    // The first position given becomes the player's place, so callers list the best one first: {3,
    // 9} gives place 4. With no own entries the property keeps its initial value.
    if (!own.empty()) p->ownPlace->SetValue(static_cast<uint32_t>(own.front() + 1));
    p->placements->SetValue(placements);
    return p;
  }

  // Opening only replaces the pointer, so a test that opens several screens disposes the earlier
  // one first. The analytics member is read here, and a test that needs it must set it before this
  // call.
  void Open(const std::shared_ptr<Data::LeaderboardParticipationData>& data) {
    screen = LeaderboardScreenEntity::Create({
        .spritesStorage = nullptr,
        .gameScoreLeaderboardViewAsset = views.gameScoreLeaderboardScreenView,
        .medalsLeaderboardViewAsset = views.medalsLeaderboardScreenView,
        .uiRoot = UiRootHandle(),
        .data = data,
        .showRewardsScreenCommand = nullptr,
        .playerName = playerName,
        .playerAvatarImage = Property<std::string>("avatar_3"),
        .tournamentData = active,
        .lastPlayTournamentGameData = Property<Tournaments::PlayMultipassTournamentGameDataPtr>(),
        .playLastTournamentGameCommand = playLast,
        .analytics = analytics,
    });
    Step();
  }

  // The two league types have different view classes, each with its own row container. A null
  // view, or one of neither class, gives null, since a failed pointer cast yields null.
  Engine::GameObject* Rows() {
    auto* view = screen->View();
    if (auto* g = dynamic_cast<GameScoreLeaderboardScreenView*>(view))
      return g->leaderboardContainerView->leaderboardElementsRoot.Get();
    auto* m = dynamic_cast<MedalsLeaderboardScreenView*>(view);
    return m ? m->medalsLeaderboardContainerView->leaderboardElementsRoot.Get() : nullptr;
  }

  std::optional<Sdk::Installed<Sdk::Localization>::Scope> localization;
  ScreenViewsContent views;
  Tournaments::MultipassTournamentDataPtr tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  std::shared_ptr<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>> active =
      Property<Tournaments::MultipassTournamentDataPtr>();
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerName = Property<std::string>("Me");
  std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playLast =
      std::make_shared<::Rx::ReactiveCommand<StartTournamentGameContext>>();
  std::shared_ptr<LeaderboardScreenEntity> screen;
  // Null unless a test sets it, so the other tests run their screens without analytics.
  std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
};

// While a league runs, prize-only rows fill the list up to ten places.
TEST_F(LeagueScreensTest, ARunningLeagueFillsTheListUpToTenPlaces) {
  struct Case {
    LedaerboardType type;
    size_t entries;
    LeaderboardParticipationState state;
    // For a running league this is ten less the entries, 10 - 4 = 6, and none once ten players are
    // listed. A completed league gets none however short it is.
    size_t prizeRows;
  } cases[] = {
      {LedaerboardType::GAME_SCORE, 4, LeaderboardParticipationState::IN_PROGRESS, 6},
      {LedaerboardType::MEDALS, 4, LeaderboardParticipationState::IN_PROGRESS, 6},
      {LedaerboardType::GAME_SCORE, 10, LeaderboardParticipationState::IN_PROGRESS, 0},
      {LedaerboardType::GAME_SCORE, 4, LeaderboardParticipationState::COMPLETED, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, type " + std::to_string(static_cast<int>(c.type)));
    Open(League(c.type, c.entries, {1}, c.state));
    auto* rows = Rows();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->ChildCount(), c.entries + c.prizeRows);
    std::vector<std::string> ranks, tokens;
    // Prize-only rows come after the players' rows, so the first one sits at the index equal to
    // the number of entries.
    for (size_t i = c.entries; i < rows->ChildCount(); ++i) {
      auto* row = rows->GetChild(i)->GetComponent<EmptyParticipationLeaderboardElementView>();
      ASSERT_NE(row, nullptr);
      ranks.push_back(row->rankElementView->rankText->GetText());
      // A hidden token container counts as an empty string, so text left in a row that shows no
      // prize is not compared.
      tokens.push_back(row->rewardElementView->tokensContainer->ActiveSelf()
                           ? row->rewardElementView->rewardTokensText->GetText()
                           : "");
    }
    if (c.prizeRows == 6) {
      EXPECT_EQ(ranks, (std::vector<std::string>{"5", "6", "7", "8", "9", "10"}));
      // Places 5 to 7 have zero-based indexes 4 to 6, still inside the $5 range that ends at 6.
      // Places 8 to 10 lie past the last range.
      EXPECT_EQ(tokens, (std::vector<std::string>{"$5", "$5", "$5", "", "", ""}));
    }
    auto* first = rows->GetChild(0)->GetComponent<LeaderboardElementView>();
    EXPECT_EQ(first->tokensRewardText->GetText(), "");  // the entries carry no reward here
    auto* own = rows->GetChild(1)->GetComponent<LeaderboardElementView>();
    // The player's row takes its name from the player name property and not from the placement,
    // which says "Player 2".
    EXPECT_EQ(own->nameText->PlainText(), "Me");
    EXPECT_EQ(own->scoreText->GetText(), "890");
    EXPECT_TRUE(own->playerBackground->ActiveSelf());
    // The game-score row keeps its even background on the player's row; the medals row does not.
    EXPECT_EQ(own->evenBackground->ActiveSelf(), c.type == LedaerboardType::GAME_SCORE);
    EXPECT_FALSE(screen->View()->emptyStateRoot->ActiveSelf());
    EXPECT_TRUE(screen->View()->notEmptyStateRoot->ActiveSelf());
    screen->Dispose();
    Step(2);
  }
}

TEST_F(LeagueScreensTest, AnEmptyLeagueShowsTheFirstThreePrizes) {
  auto league = League(LedaerboardType::MEDALS, 0, {}, LeaderboardParticipationState::IN_PROGRESS);
  Open(league);
  auto* view = screen->View();
  EXPECT_TRUE(view->emptyStateRoot->ActiveSelf());
  EXPECT_FALSE(view->notEmptyStateRoot->ActiveSelf());
  auto* prizes = view->emptyLeaderboardContainerView->leaderboardElementsRoot.Get();
  ASSERT_EQ(prizes->ChildCount(), 3u);
  std::vector<std::string> shown;
  for (auto* row : prizes->Children()) {
    auto* r = row->GetComponent<EmptyParticipationLeaderboardElementView>();
    shown.push_back(r->rankElementView->iconRankText->GetText() + " " +
                    r->rewardElementView->rewardTokensText->GetText());
  }
  // The rows go by reward range, not by place: the third shows the third range's $5, although the
  // $20 range covers third place too.
  EXPECT_EQ(shown, (std::vector<std::string>{"1 $50", "2 $20", "3 $5"}));
  // The filling up to ten places does not happen here, although the league is running; the empty
  // state's own container holds the prizes.
  EXPECT_EQ(Rows()->ChildCount(), 0u);
  // No place yet: no "ranked" mark.
  EXPECT_FALSE(view->completeStatusContainer->ActiveSelf());
  EXPECT_EQ(view->placeText->GetText(), "Your place: 0");
}

TEST_F(LeagueScreensTest, TheHeaderShowsTheLeagueAndItsCountdownOnTheVirtualClock) {
  Open(League(LedaerboardType::GAME_SCORE, 3, {2}, LeaderboardParticipationState::IN_PROGRESS));
  auto* view = screen->View();
  EXPECT_EQ(view->titleText->GetText(), "Weekly");
  EXPECT_EQ(view->dateText->GetText(), "#9h 5m");
  EXPECT_EQ(view->prizeValueText->GetText(), "$150.5");
  EXPECT_EQ(view->placeText->GetText(), "Your place: 3");
  EXPECT_TRUE(view->completeStatusContainer->ActiveSelf());
  EXPECT_TRUE(view->progressStatusContainer->ActiveSelf());
  EXPECT_EQ(view->remainingTimeValueText->GetText(), "02h 30m");
  // About 2 h 30 min are left after this, and the text has not been due for a rewrite.
  StepSeconds(30, 0.5);
  EXPECT_EQ(view->remainingTimeValueText->GetText(), "02h 30m");
  StepSeconds(31, 0.5);  // the minute's tick
  // After 61 s about 2 h 29 min 29 s are left, and the seconds are dropped.
  EXPECT_EQ(view->remainingTimeValueText->GetText(), "02h 29m");
  // Three hours is more than the two and a half the league has left. The coarse 5 s step keeps
  // this to 2160 steps.
  StepSeconds(3 * 3600, 5);  // past the end: never below a minute
  EXPECT_EQ(view->remainingTimeValueText->GetText(), "00h 01m");
}

// The game-score countdown is written again in a new language at once; the medals one at its
// next minute.
TEST_F(LeagueScreensTest, OnlyTheGameScoreCountdownFollowsALanguageChangeAtOnce) {
  for (auto [type, follows] : {std::pair{LedaerboardType::GAME_SCORE, true}, {LedaerboardType::MEDALS, false}}) {
    (*localization)->SetCurrentLanguage("English");
    Open(League(type, 3, {}, LeaderboardParticipationState::IN_PROGRESS));
    auto* view = screen->View();
    const std::string english = view->remainingTimeValueText->GetText();
    (*localization)->SetCurrentLanguage("Test");
    Step();
    // One step after the switch the text must differ for the game-score league and be unchanged
    // for the medals league, so both outcomes are pinned by one check.
    EXPECT_EQ(view->remainingTimeValueText->GetText() != english, follows) << static_cast<int>(type);
    // 61 s is sure to cross a minute's tick, after which both types must show the minute unit of
    // the new language.
    StepSeconds(61, 0.5);
    EXPECT_NE(view->remainingTimeValueText->GetText().find(
                  Vornek::Framework::Localization::TranslateForDisplay(LeaderboardScreenView::MINUTE_TERM)),
              std::string::npos);
    screen->Dispose();
    Step(2);
  }
}

TEST_F(LeagueScreensTest, AFinishedLeagueMovesItsDateIntoTheCountdownsPlace) {
  Open(League(LedaerboardType::GAME_SCORE, 3, {}, LeaderboardParticipationState::COMPLETED));
  auto* view = screen->View();
  EXPECT_FALSE(view->progressStatusContainer->ActiveSelf());
  // The two containers share a height on the screen once the countdown is hidden, so the date
  // fills the gap.
  EXPECT_EQ(view->dateContainer->AnchoredPosition().y, view->remainingTimeContainer->AnchoredPosition().y);
}

TEST_F(LeagueScreensTest, EachOwnEntryGetsAStickyRow) {
  // Positions 3 and 9 are the fourth and tenth places. Twelve entries are already over ten, so no
  // prize-only rows add to the row count or the content height.
  Open(League(LedaerboardType::GAME_SCORE, 12, {3, 9}, LeaderboardParticipationState::IN_PROGRESS));
  auto sticky = Views<PlayerLeaderboardElementView>();
  ASSERT_EQ(sticky.size(), 2u);
  for (auto* s : sticky) EXPECT_EQ(s->leaderboardElementView->nameText->PlainText(), "Me");
  // The content grows by a row height per row.
  auto* view = screen->View();
  EXPECT_EQ(view->contentContainer->Size().y, 12 * Engine::UI::RectTransform::Of(*Rows()->GetChild(0)).Size().y);
  // The player's second row (tenth place) is below the viewport: its copy holds at the bottom.
  Step();
  auto& tracked = Engine::UI::RectTransform::Of(*Rows()->GetChild(9));
  auto& copy = Engine::UI::RectTransform::Of(sticky[1]->gameObject());
  auto& area = Engine::UI::RectTransform::Of(*sticky[1]->gameObject().Parent());
  // The row's lower edge is its position less its height, and it must lie under the bottom of the
  // area that holds the sticky copies. Without this the next check could pass for a row that is
  // simply in view.
  EXPECT_LT(tracked.Position().y - tracked.Size().y, area.GetWorldCorners()[0].y);
  // Corner 0 is the bottom left one, so this compares the lower edges of the copy and its area.
  EXPECT_NEAR(copy.GetWorldCorners()[0].y, area.GetWorldCorners()[0].y, 0.01);
}

TEST_F(LeagueScreensTest, HowToPlayOpensAPopUpPerPressAndAGameStartClosesTheScreen) {
  Open(League(LedaerboardType::MEDALS, 2, {}, LeaderboardParticipationState::IN_PROGRESS));
  ASSERT_TRUE(Click("HowToPlayButton"));
  Step();
  EXPECT_EQ(Views<HowToPlayScreenView>().size(), 1u);
  ASSERT_TRUE(Click("CloseButton", &Views<HowToPlayScreenView>()[0]->gameObject()));
  Step();
  EXPECT_TRUE(Views<HowToPlayScreenView>().empty());
  // This second pop-up is left open on purpose, so that the game start has one to close along with
  // the league screen.
  ASSERT_TRUE(Click("HowToPlayButton"));
  Step();
  // The test runs the same command object that the screen was given, standing in for a game
  // started from elsewhere. The screen must react by disposing itself.
  playLast->Execute(StartTournamentGameContext{"combined_league"});
  Step();
  EXPECT_TRUE(screen->IsDisposed());
  EXPECT_TRUE(Views<LeaderboardScreenView>().empty());
  EXPECT_TRUE(Views<HowToPlayScreenView>().empty());
}

// The score league's hint, once started: a step a second on the virtual clock where no button
// moves it, each button a step on; the medals league has none.
TEST_F(LeagueScreensTest, TheScoreLeaguesHintStepsThroughItsFourStepsOnce) {
  TestSupport::AppAnalyticsScope scope;
  // Set before the first Open, which hands the pointer to the screen.
  analytics = scope.facade;
  // A reference to the scope's own list, so reports made later show up without fetching it again.
  const auto& reported = scope.tutorialSteps;
  Open(League(LedaerboardType::MEDALS, 3, {}, LeaderboardParticipationState::IN_PROGRESS));
  EXPECT_FALSE(screen->ShowTutorial()) << "no hint on a medals league";
  screen->Dispose();
  Step(2);

  Open(League(LedaerboardType::GAME_SCORE, 3, {}, LeaderboardParticipationState::IN_PROGRESS));
  auto* hint = dynamic_cast<GameScoreLeaderboardScreenView*>(screen->View())->tutorialScreenView.Get();
  ASSERT_NE(hint, nullptr);
  // Joins the numbers of all the steps now visible, so two steps shown together would read as "12"
  // and fail, and a hidden hint reads as an empty string.
  const auto shownStep = [&] {
    const Engine::GameObjectHandle* steps[] = {&hint->step1Content, &hint->step2Content, &hint->step3Content,
                                               &hint->step4Content};
    std::string shown;
    for (int i = 0; i < 4; ++i)
      if ((*steps[i])->ActiveInHierarchy()) shown += std::to_string(i + 1);
    return shown;
  };
  EXPECT_EQ(shownStep(), "") << "hidden until started";
  EXPECT_TRUE(reported.empty());

  ASSERT_TRUE(screen->ShowTutorial());
  // The second call is refused and must not report again, which the next check on the list
  // confirms.
  EXPECT_FALSE(screen->ShowTutorial()) << "once";
  EXPECT_EQ(reported, (std::vector<std::string>{"meta_highscore_riles_popup1"}));
  EXPECT_EQ(shownStep(), "1");
  StepSeconds(0.8, 0.1);
  EXPECT_EQ(shownStep(), "1");
  // 0.8 s was short of the one-second wait; 0.3 s more makes 1.1 s and moves the hint on by
  // itself.
  StepSeconds(0.3, 0.1);
  EXPECT_EQ(shownStep(), "2");
  ASSERT_TRUE(Click("Step2Button"));
  // Checked without a step: a button moves the hint at once, while steps 1 and 3 wait for the
  // clock.
  EXPECT_EQ(shownStep(), "3");
  EXPECT_EQ(reported.back(), "meta_highscore_riles_popup2");
  StepSeconds(1.1, 0.1);
  EXPECT_EQ(shownStep(), "4");
  ASSERT_TRUE(Click("Step4Button"));
  EXPECT_EQ(shownStep(), "");
  EXPECT_FALSE(hint->gameObject().ActiveSelf());
  // Four steps make only two reports, so the later steps add none.
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_FALSE(screen->IsDisposed()) << "the league screen stays";

  // Closed while a step waits: its timer goes with the screen.
  screen->Dispose();
  Step(2);
  Open(League(LedaerboardType::GAME_SCORE, 3, {}, LeaderboardParticipationState::IN_PROGRESS));
  // A new screen can show its hint again; the limit of one showing belongs to each screen.
  ASSERT_TRUE(screen->ShowTutorial());
  screen->Dispose();
  // Two seconds go past the one-second wait, so a timer that outlived the screen would fire within
  // this stretch.
  StepSeconds(2, 0.1);
  EXPECT_TRUE(Views<LeaderboardTutorialScreenView>().empty());
  // The analytics scope is local and ends with the test body, before TearDown runs. Dropping both
  // pointers here keeps TearDown from reaching a screen or service that depends on it.
  screen = nullptr;
  analytics = nullptr;
}

TEST_F(LeagueScreensTest, ALeagueOfUnknownTypeIsRefused) {
  auto league = League(LedaerboardType::UNKNOWN, 2, {}, LeaderboardParticipationState::IN_PROGRESS);
  try {
    // The error leaves Open before the screen pointer is assigned, so it stays null and TearDown
    // has nothing to dispose.
    Open(league);
    FAIL() << "no error";
  } catch (const Vornek::Framework::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Can not display unknown type leaderboard");
  }
  // The refusal must also leave no half-built view behind.
  EXPECT_TRUE(Views<LeaderboardScreenView>().empty());
}

}  // namespace
