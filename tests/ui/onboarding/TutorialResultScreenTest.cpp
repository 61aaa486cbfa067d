// The tutorial tournament's result screen: who stands on the pedestals and in the rows for
// tables of several sizes (the player always among the shown), the win pop-up, the full
// ranking, and where its buttons lead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/onboarding/TutorialParticipationResultScreenEntity.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "app/ui/results/ResultsTemplates.h"
#include "support/AppAnalyticsScope.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Tutorial::TutorialParticipationResultScreenEntity;
namespace FRx = Vornek::Framework::Rx;

namespace {

using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using PlayTournamentGameDataPtr = Tournaments::PlayMultipassTournamentGameDataPtr;

// `count` entries, places 0.., the player ("me") at zero-based `playerPlace` (none: absent).
std::shared_ptr<Data::TutorialTournamentParticipationData> Table(uint32_t count, std::optional<uint32_t> playerPlace) {
  // Entries are in rank order with zero-based places. For place 3 the score is 1000 - 30 = 970 and
  // the reward 0, while places 0, 1 and 2 get rewards of 3, 2 and 1. The score is computed in
  // unsigned arithmetic, so places must not exceed 100.
  auto table = std::make_shared<Data::TutorialTournamentParticipationData>();
  for (uint32_t place = 0; place < count; ++place) {
    // An empty `playerPlace`, or one not below `count`, matches no entry, which gives a table
    // without the player.
    const bool own = playerPlace && *playerPlace == place;
    // The player's entry carries "Old name", while the fixture's `name` property holds "Ace".
    // Seeing "Ace" on the screen therefore proves that the current name replaces the one stored in
    // the table.
    table->places.push_back(std::make_shared<Data::TutorialRoomPlacementData>(Data::TutorialRoomPlacementData{
        .id = own ? "me" : "bot-" + std::to_string(place),
        .name = own ? "Old name" : "Bot " + std::to_string(place),
        .avatarImage = "a" + std::to_string(place),
        .place = place,
        .score = 1000 - place * 10,
        .reward = place < 3 ? 3.0 - place : 0,
        .medals = place == 0 ? 5u : 0u,
    }));
  }
  return table;
}

// Each test passes a table to Build(), which opens the result screen and, when the table contains
// the player, the win pop-up along with it. The `play` and `showReal` subscribers record the two
// ways out of the screen. Close buttons share one name across the views, so tests pass the view's
// own object to Click().
class TutorialResultScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    OnboardingTemplates::AddTo(views);
    ResultsTemplates::AddTo(views);  // the win pop-up
    subs.push_back(play->Subscribe([this](const PlayTournamentGameDataPtr& p) { plays.push_back(p); }));
    subs.push_back(showReal->Subscribe([this] { ++realShown; }));
  }
  void TearDown() override {
    // Some tests end with the screen already disposed by its own buttons, so this relies on a
    // second Dispose() being harmless.
    if (screen) screen->Dispose();
    Step();
    for (auto& s : subs) s->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }
  void Build(std::shared_ptr<Data::TutorialTournamentParticipationData> table) {
    screen = TutorialParticipationResultScreenEntity::Create({
        .spritesStorage = nullptr,
        .resultScreenView = views.tutorialParticipationResultScreenView,
        .winScreenView = views.participationWinScreenView,
        .uiRoot = UiRootHandle(),
        .combinedTournament = tournament,
        .data = std::move(table),
        .authData = auth,
        .playerName = name,
        .playerAvatarImage = avatar,
        .playNewParticipationCommand = play,
        .showStartRealTournamentScreen = showReal,
        .analytics = analytics->facade,
    });
    Step();
  }
  TutorialParticipationResultScreenView& View() { return *screen->ResultView(); }
  // "place:name" of the shown pedestals, then of the rows, in order.
  std::vector<std::string> Shown() {
    // Pedestal numbers come from the slot index plus one, while row numbers are read from the
    // row's text. An entry with zero-based place 6 thus has to appear as "7:", which also checks
    // the conversion for rows.
    std::vector<std::string> shown;
    const auto& pedestals = View().PedestalViews();
    for (size_t i = 0; i < pedestals.size(); ++i)
      if (pedestals[i]->gameObject().ActiveSelf())
        shown.push_back(std::to_string(i + 1) + ":" + pedestals[i]->nameText->GetText());
    auto& rows = View().LeaderboardElementsRoot()->gameObject();
    for (size_t i = 0; i < rows.ChildCount(); ++i) {
      const auto* row = rows.GetChild(i)->GetComponent<RoundLeaderboardElementView>();
      // Children of the root without a row component are skipped, and so are inactive rows, so
      // only what the player would see is listed.
      if (row && row->gameObject().ActiveSelf())
        shown.push_back(row->placeText->GetText() + ":" + row->nameText->GetText());
    }
    return shown;
  }
  // Clicks the win pop-up's button.
  bool CloseWin() { return screen->WinView() && Click("CloseScreenButton", &screen->WinView()->gameObject()); }

  ScreenViewsContent views;
  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  std::shared_ptr<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>> tournament =
      std::make_shared<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>>(
          std::make_shared<Tournaments::MultipassTournamentData>());
  // "me" is also the id Table() gives the player's entry. The names differ on purpose, so the id
  // is what ties the two together.
  std::shared_ptr<::Rx::ReactiveProperty<AuthenticationDataPtr>> auth =
      std::make_shared<::Rx::ReactiveProperty<AuthenticationDataPtr>>(
          std::make_shared<const AuthenticationData>("me", "t"));
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> name =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("Ace");
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> avatar =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("mine");
  std::shared_ptr<::Rx::ReactiveCommand<PlayTournamentGameDataPtr>> play =
      std::make_shared<::Rx::ReactiveCommand<PlayTournamentGameDataPtr>>();
  std::shared_ptr<FRx::ReactiveTrigger> showReal = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<TutorialParticipationResultScreenEntity> screen;
  std::vector<::Rx::DisposablePtr> subs;
  std::vector<PlayTournamentGameDataPtr> plays;
  int realShown = 0;
};

TEST_F(TutorialResultScreenTest, ThePlayerIsAlwaysAmongTheShownEntries) {
  struct Case {
    const char* name;
    uint32_t count;
    std::optional<uint32_t> player;
    std::vector<std::string> shown;
    bool header, fullButton, win;
  };
  // With seven entries six are shown. If the player is last, the sixth entry gives way and the
  // list ends in "5:Bot 4", "7:Ace"; if the player is second, the list simply runs to "6:Bot 5".
  // The header appears from four entries here, the full ranking button only with seven. The win
  // pop-up follows the player's presence rather than a high place: seventh still gets it, an
  // absent player does not.
  const std::vector<Case> cases = {
      {"three entries", 3, 0, {"1:Ace", "2:Bot 1", "3:Bot 2"}, false, false, true},
      {"seven, the player last",
       7,
       6,
       {"1:Bot 0", "2:Bot 1", "3:Bot 2", "4:Bot 3", "5:Bot 4", "7:Ace"},
       true,
       true,
       true},
      {"seven, the player second",
       7,
       1,
       {"1:Bot 0", "2:Ace", "3:Bot 2", "4:Bot 3", "5:Bot 4", "6:Bot 5"},
       true,
       true,
       true},
      {"the player absent", 4, std::nullopt, {"1:Bot 0", "2:Bot 1", "3:Bot 2", "4:Bot 3"}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's screen must be gone before the next one is built, because the view count
    // below covers the whole scene and a leftover pop-up would be counted too.
    if (screen) screen->Dispose();
    Step();
    Build(Table(c.count, c.player));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(View().leaderboardHeaderContainer->ActiveSelf(), c.header);
    EXPECT_EQ(View().showFullLeaderboardButton->gameObject().ActiveSelf(), c.fullButton);
    EXPECT_EQ(screen->WinView() != nullptr, c.win);
    // WinView() reports what the entity holds and Views() what exists in the scene; checking both
    // catches a pop-up that was created but not held.
    EXPECT_EQ(Views<ParticipationWinScreenView>().size(), c.win ? 1u : 0u);
  }
}

TEST_F(TutorialResultScreenTest, TheWinPopUpTheFullRankingAndTheCloseLeadOnToTheRealTournament) {
  // Eight entries with the player in the last one, so the player appears in the scrolling list as
  // well as in the sticky row.
  Build(Table(8, 7));
  ASSERT_NE(screen->WinView(), nullptr);
  ASSERT_TRUE(CloseWin());
  Step();
  EXPECT_TRUE(Views<ParticipationWinScreenView>().empty());
  // The whole list is compared, so opening the screen must not have reported a step of its own.
  EXPECT_EQ(analytics->tutorialSteps, (std::vector<std::string>{"meta_results_continue"}));

  ASSERT_TRUE(Click("ShowFullLeaderboardButton"));
  Step();
  ASSERT_NE(screen->LeaderboardView(), nullptr);
  // Eight entries less the first three leave five rows, and the player's own entry at place 8 is
  // one of them.
  EXPECT_EQ(screen->LeaderboardView()->leaderboardElementsRoot->ChildCount(), 5u) << "places 4 to 8";
  EXPECT_EQ(screen->LeaderboardView()->playerLeaderboardElementsRoot->ChildCount(), 1u) << "the player's sticky row";
  ASSERT_TRUE(Click("CloseScreenButton", &screen->LeaderboardView()->gameObject()));
  Step();
  // Closing the ranking drops only that view. The result screen beneath stays open and is used
  // next.
  EXPECT_EQ(screen->LeaderboardView(), nullptr);

  // Limiting the search to the result view's object keeps the click away from a button of the same
  // name elsewhere.
  ASSERT_TRUE(Click("CloseScreenButton", &View().gameObject()));
  Step();
  EXPECT_EQ(realShown, 1);
  EXPECT_EQ(analytics->tutorialSteps.back(), "meta_tour_over_close");
  EXPECT_TRUE(screen->IsDisposed());
  EXPECT_TRUE(Views<TutorialParticipationResultScreenView>().empty());
}

TEST_F(TutorialResultScreenTest, FreePlayCarriesTheTournamentOfTheOpeningAndClosesTheScreen) {
  Build(Table(3, 0));
  // The pointer has to be saved before the property is replaced, as it is the only reference the
  // test has to the opening value.
  const auto opened = tournament->Value();
  // The new object is equal in content but has another address, so the later pointer comparison
  // fails if the screen reads the property at the moment of the click.
  tournament->SetValue(std::make_shared<Tournaments::MultipassTournamentData>());
  ASSERT_TRUE(CloseWin());
  Step();
  ASSERT_TRUE(Click("PlayNewParticipationFreeButton"));
  Step();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]->tournament, opened);
  EXPECT_EQ(plays[0]->contextSource, "tutorial");
  EXPECT_FALSE(plays[0]->adPayment);
  EXPECT_TRUE(screen->IsDisposed());
  // Free play and the close button are separate exits: this one must not also ask for the real
  // tournament's screen.
  EXPECT_EQ(realShown, 0);
}

}  // namespace
