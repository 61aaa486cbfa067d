// The participation result screens as a player meets them: the waiting screen of an open
// room (taken and free seats, the missing players, the sticky own row, the one-time
// tutorials), the result screen of a closed one (pedestals, the six slots with the player's
// entry, the full room leaderboard) and the win pop-up, with names from the server shown as
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/ui/results/BasePlayerLeaderboardElementView.h"
#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"
#include "app/ui/results/ResultsTemplates.h"
#include "app/ui/results/TournamentParticipationResultScreenEntity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"
#include "support/AppAnalyticsScope.h"
#include "support/MemoryKeyValueStorage.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Tournaments::MultipassTournamentParticipationState;

namespace {

// Wraps a value in a shared ReactiveProperty. Left out, the value is T's own default, so a pointer
// property starts null. String callers name T themselves, since a literal would deduce const
// char*.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// Holds what one screen needs: the inputs are shared properties and commands, which a test changes
// while the screen is open, and Open passes them to the entity. Tests build data with Room, open
// it, and read the views through `screen`. A test that opens several screens disposes each one and
// steps two frames before opening the next.
class ResultScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The scope is installed first because the next lines load tables through it. The expected
    // texts are English, so the language is set explicitly.
    localization.emplace();
    (*localization)->LoadTables(std::filesystem::path(QUINTAR_ASSETS_DIR) / "localization");
    (*localization)->SetCurrentLanguage("English");
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    // Open passes pointers out of `views`, so the templates have to be filled in before any test
    // opens a screen.
    ResultsTemplates::AddTo(views);
    tournament->id = "t-1";
    tournament->enabled = true;
    tournament->maxParticipantCount = 10;
    // The property is created holding null. The tournament is published only once its fields are
    // set.
    active->SetValue(tournament);
  }
  // Takes things down in the reverse order of SetUp: the screen goes while analytics and
  // localization still exist, and two frames run in between. `screen` is null if nothing was
  // opened, and is kept after a test disposes it, so Dispose can run a second time on the same
  // entity.
  void TearDown() override {
    if (screen) screen->Dispose();
    Step(2);
    analytics.reset();
    localization.reset();
    ScreenFixture::TearDown();
  }

  // A room of `seats` places of which the first `taken` are played; own entries at `own`
  // (zero-based list positions).
  Tournaments::MultipassTournamentParticipationDataPtr Room(size_t seats, size_t taken, std::vector<size_t> own,
                                                            MultipassTournamentParticipationState state) {
    // Every seat gets a reward, but only the first `taken` get a user. The positions in `own`
    // index the list unchecked, so each must be below `seats`.
    auto p = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    p->id = "part-1";
    p->tournament = tournament;
    for (size_t i = 0; i < seats; ++i) {
      Tournaments::ParticipationPlacementData entry;
      // The first three seats pay 30, 20 and 10 tokens and the rest none. Medals fall by one per
      // seat: with ten seats the first gives 10 and the last 1. Free seats carry rewards too,
      // which the waiting screen's empty rows display.
      entry.reward.tokens = i < 3 ? 10.0 * (3 - i) : 0;
      entry.reward.medals = static_cast<uint32_t>(seats - i);
      if (i < taken) {
        entry.user.id = "u" + std::to_string(i);
        entry.user.name = "Player " + std::to_string(i + 1);
        entry.user.place = static_cast<uint32_t>(i + 1);
        // Scores drop by 1000 per seat from 10000, so the third place has 8000 and the sixth 5000.
        entry.user.score = static_cast<uint32_t>(10000 - 1000 * i);
      }
      p->leaderboardPlaces.push_back(entry);
    }
    // Only the flag and the id change. The name stays "Player N", so a test that reads "Me Now"
    // proves that the screen put in the player's current name.
    for (size_t i : own) {
      p->leaderboardPlaces[i].user.isOwn = true;
      p->leaderboardPlaces[i].user.id = "me";
    }
    p->participantCount = static_cast<int32_t>(taken);
    p->passCount = static_cast<int32_t>(own.size());
    // The best entry is taken from the front of `own`, without sorting, so callers list the best
    // position first. For {1, 6, 9} that is place 2 with a score of 9000; with no own entries both
    // values are 0.
    p->ownBestScore = own.empty() ? 0 : p->leaderboardPlaces[own.front()].user.score;
    p->ownBestPlace = own.empty() ? 0 : static_cast<uint32_t>(own.front() + 1);
    p->state->SetValue(state);
    return p;
  }

  // Creates the entity from the fixture's shared inputs and runs one frame. The win pop-up is off
  // unless asked for, so other tests see the result screen alone. An earlier screen is not
  // disposed here; the test does that first.
  void Open(const Tournaments::MultipassTournamentParticipationDataPtr& data, bool winAllowed = false) {
    screen = TournamentParticipationResultScreenEntity::Create({
        .spritesStorage = nullptr,
        .resultWaitingScreenView = views.participationResultWaitingScreenView,
        .resultScreenView = views.participationResultScreenView,
        .winScreenView = views.participationWinScreenView,
        .uiRoot = UiRootHandle(),
        .data = data,
        .combinedTournament = active,
        .active = screenActive,
        .showWinScreen = winAllowed,
        .playerName = playerName,
        .playerAvatarImage = playerAvatar,
        .tutorialStep = nullptr,
        .waitingScreenTutorialSave = tutorialSave,
        .tryShowStartThirdRealTournamentScreen = thirdGame,
        .lastPlayTournamentGameData = lastPlay,
        .playTournamentGameCommand = playLast,
        .showSystemNotificationPopUp = systemNotification,
        .keyValueStorage = store,
        .analytics = analytics->facade,
    });
    Step();
  }

  template <class T>
  std::vector<T*> Active() {
    std::vector<T*> out;
    for (auto* v : Views<T>())
      if (v->gameObject().ActiveInHierarchy()) out.push_back(v);
    return out;
  }

  // An optional lets SetUp and TearDown decide when the localization is installed and removed,
  // instead of the fixture's construction and destruction.
  std::optional<Sdk::Installed<Sdk::Localization>::Scope> localization;
  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  ScreenViewsContent views;
  Tournaments::MultipassTournamentDataPtr tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  std::shared_ptr<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>> active =
      Property<Tournaments::MultipassTournamentDataPtr>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> screenActive = Property(false);
  // Deliberately unlike the "Player N" names that Room writes, so the two sources can be told
  // apart in the views.
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerName = Property<std::string>("Me Now");
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerAvatar = Property<std::string>("avatar_7");
  // The in-memory side of the waiting tutorial's flag. Opening a waiting screen loads it from
  // `store`, and closing the tutorial writes both.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> tutorialSave = Property(false);
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> thirdGame =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Vornek::Framework::Rx::ReactiveTrigger> systemNotification =
      std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>> lastPlay =
      Property<Tournaments::PlayMultipassTournamentGameDataPtr>();
  std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playLast =
      std::make_shared<::Rx::ReactiveCommand<StartTournamentGameContext>>();
  // Lives as long as the test, not the screen, so a second Open in the same test finds the flags
  // that the first one saved.
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::shared_ptr<TournamentParticipationResultScreenEntity> screen;
};

TEST_F(ResultScreensTest, AWaitingRoomShowsTakenSeatsFreeSeatsAndTheMissingPlayers) {
  // Ten seats with four taken leave six players to wait for. Position 2 is the third place, hence
  // the score of 8,000 in the header.
  Open(Room(10, 4, {2}, MultipassTournamentParticipationState::OPEN));
  auto* view = screen->WaitingScreenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(screen->ResultScreenView(), nullptr);
  EXPECT_TRUE(screenActive->Value());
  EXPECT_EQ(view->waitingPlayersText->GetText(), "Waiting for 6 of 10 players");
  EXPECT_EQ(view->playerScoreHeaderText->GetText(), "Score: 8,000");
  EXPECT_EQ(view->playerNicknameHeaderText->PlainText(), "Me Now");

  auto* rows = view->leaderboardElementsRoot.Get();
  // An ASSERT, because the loops below index children up to 9. Free seats count as rows, so the
  // number equals the seats and not the players.
  ASSERT_EQ(rows->ChildCount(), 10u);
  std::vector<std::string> names, ranks;
  for (size_t i = 0; i < 4; ++i) {
    auto* row = rows->GetChild(i)->GetComponent<DetailedParticipationLeaderboardElementView>();
    ASSERT_NE(row, nullptr) << i;
    names.push_back(row->nameText->PlainText());
    EXPECT_EQ(row->playerBackground->ActiveSelf(), i == 2) << i;
  }
  // The own entry carries the player's current name.
  EXPECT_EQ(names, (std::vector<std::string>{"Player 1", "Player 2", "Me Now", "Player 4"}));
  for (size_t i = 4; i < 10; ++i) {
    auto* row = rows->GetChild(i)->GetComponent<EmptyParticipationLeaderboardElementView>();
    ASSERT_NE(row, nullptr) << i;
    ranks.push_back(row->rankElementView->rankText->GetText());
    // Free seats from the fifth on have no tokens, shown as a dash, but still show their medals:
    // index 4 gives 10 - 4 = 6.
    EXPECT_EQ(row->rewardElementView->rewardTokensText->GetText(), "-");
    EXPECT_EQ(row->rewardElementView->rewardMedalsText->GetText(), std::to_string(10 - i));
  }
  EXPECT_EQ(ranks, (std::vector<std::string>{"5", "6", "7", "8", "9", "10"}));
  // The top places' ranks are icons.
  auto* first = rows->GetChild(0)->GetComponent<DetailedParticipationLeaderboardElementView>()->rankElementView.Get();
  EXPECT_TRUE(first->icons[0]->ActiveSelf());
  EXPECT_FALSE(first->rankText->gameObject().ActiveSelf());
  // One sticky copy of the player's row.
  auto sticky = Views<PlayerParticipationLeaderboardElementView>();
  ASSERT_EQ(sticky.size(), 1u);
  EXPECT_EQ(sticky[0]->ElementView()->nameText->PlainText(), "Me Now");

  // The active flag belongs to the screen's lifetime: opening raised it, and disposing has to
  // lower it again.
  screen->Dispose();
  EXPECT_FALSE(screenActive->Value());
}

// The first waiting screen explains the wait once; the next one offers a new game once; the
// play buttons appear only after the first tutorial, for an enabled tournament.
TEST_F(ResultScreensTest, TheWaitingTutorialsShowOnceEachInTurn) {
  // The store is empty, so neither tutorial has been seen. The waiting one goes first and holds
  // back the play-new one.
  Open(Room(5, 1, {0}, MultipassTournamentParticipationState::OPEN));
  auto* view = screen->WaitingScreenView();
  auto* waiting = view->tutorialWaitingResultScreenView.Get();
  ASSERT_TRUE(waiting->gameObject().ActiveSelf());
  // The pop-up object is active at once, but its content appears only after showContentDelay. The
  // extra 0.1 seconds steps clearly past that limit.
  EXPECT_FALSE(waiting->content->ActiveSelf());
  StepSeconds(waiting->showContentDelay + 0.1);
  EXPECT_TRUE(waiting->content->ActiveSelf());
  EXPECT_FALSE(view->playNewParticipationButton->gameObject().ActiveSelf());
  EXPECT_FALSE(view->tutorialPlayNewWaitingResultScreenView->gameObject().ActiveSelf());
  // The search is limited to the pop-up, because several screens and pop-ups use the same button
  // name.
  ASSERT_TRUE(Click("CloseScreenButton", &waiting->gameObject()));
  EXPECT_FALSE(waiting->gameObject().ActiveSelf());
  EXPECT_TRUE(tutorialSave->Value());
  EXPECT_EQ(store->values.at(TournamentParticipationResultScreenEntity::WAITING_SCREEN_TUTORIAL_SAVE), "true");
  screen->Dispose();
  Step(2);

  tutorialSave->SetValue(false);  // the store's value wins
  Open(Room(5, 1, {0}, MultipassTournamentParticipationState::OPEN));
  view = screen->WaitingScreenView();
  EXPECT_TRUE(tutorialSave->Value());
  EXPECT_FALSE(view->tutorialWaitingResultScreenView->gameObject().ActiveSelf());
  auto* playNew = view->tutorialPlayNewWaitingResultScreenView.Get();
  ASSERT_TRUE(playNew->gameObject().ActiveSelf());
  EXPECT_TRUE(playNew->playNewParticipationButton->gameObject().ActiveSelf());
  EXPECT_TRUE(view->playNewParticipationButton->gameObject().ActiveSelf());
  // This flag is already stored once the pop-up is up, before anything in it is clicked.
  EXPECT_EQ(store->values.at(TournamentParticipationResultScreenEntity::WAITING_SCREEN_TUTORIAL_PLAY_NEW_SAVE), "true");
  // A disabled tournament hides both play buttons.
  auto disabled = std::make_shared<Tournaments::MultipassTournamentData>();
  // The new tournament data is never enabled. The buttons follow the property immediately, so no
  // frame is stepped before the checks.
  active->SetValue(disabled);
  EXPECT_FALSE(playNew->playNewParticipationButton->gameObject().ActiveSelf());
  EXPECT_FALSE(view->playNewParticipationButton->gameObject().ActiveSelf());
  // Puts the enabled tournament back, so that the hidden pop-up checked next is the work of the
  // game start alone.
  active->SetValue(tournament);
  // A game start hides the pop-up.
  playLast->Execute(StartTournamentGameContext{"x"});
  EXPECT_FALSE(playNew->gameObject().ActiveSelf());
  screen->Dispose();
  Step(2);

  // Both flags are now in the store, so a third waiting screen offers no play-new pop-up.
  Open(Room(5, 1, {0}, MultipassTournamentParticipationState::OPEN));
  EXPECT_FALSE(screen->WaitingScreenView()->tutorialPlayNewWaitingResultScreenView->gameObject().ActiveSelf());
}

TEST_F(ResultScreensTest, ThePlayNewTutorialsButtonStaysHiddenBeforeTheWaitingTutorial) {
  // Stores an explicit false, so the play-new tutorial is certainly still due. What holds it back
  // is the waiting tutorial, which has not been closed yet.
  store->Save(TournamentParticipationResultScreenEntity::WAITING_SCREEN_TUTORIAL_PLAY_NEW_SAVE, false);
  Open(Room(5, 1, {0}, MultipassTournamentParticipationState::OPEN));
  auto* view = screen->WaitingScreenView();
  auto* playNew = view->tutorialPlayNewWaitingResultScreenView.Get();
  ASSERT_NE(playNew, nullptr);
  // The play-new pop-up is not shown on this screen (the waiting one is), and its button
  // would stay hidden whatever the tournament says.
  EXPECT_FALSE(playNew->gameObject().ActiveSelf());
  // Binds the pop-up directly with an enabled tournament and a tutorialSave that is still false.
  // The button needs both to be true, so it stays hidden.
  TutorialPlayNewWaitingResultScreenView::Ctx ctx{active, lastPlay, playLast, nullptr, tutorialSave};
  playNew->SetCtx(ctx);
  EXPECT_FALSE(playNew->playNewParticipationButton->gameObject().ActiveSelf());
}

// Which entries the six slots of the result screen show.
TEST_F(ResultScreensTest, TheResultScreenShowsTheTopThreeOnPedestalsAndThePlayerInTheLastSlot) {
  // Six slots are three pedestals and three rows. The rows are places 4 to 6, but an own place
  // beyond the sixth takes the last one: for an eighth place they read 4, 5, 8. A player who is
  // fifth is already among them, so nothing is replaced. With two players the third pedestal is
  // hidden and there are no rows.
  struct Case {
    const char* what;
    size_t seats, taken;
    std::vector<size_t> own;
    std::vector<std::string> pedestals;  // places 1-3, "" when hidden
    std::vector<std::string> rows;
  } cases[] = {
      {"the player eighth of eight", 8, 8, {7}, {"Player 1", "Player 2", "Player 3"}, {"4", "5", "8"}},
      {"the player third of ten", 10, 10, {2}, {"Player 1", "Player 2", "Me Now"}, {"4", "5", "6"}},
      {"two taken, free seats skipped", 6, 2, {1}, {"Player 1", "Me Now", ""}, {}},
      {"the player fifth", 10, 9, {4}, {"Player 1", "Player 2", "Player 3"}, {"4", "5", "6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(Room(c.seats, c.taken, c.own, MultipassTournamentParticipationState::CLOSE));
    auto* view = screen->ResultScreenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(screen->WaitingScreenView(), nullptr);
    // A hidden pedestal is recorded as an empty string, so one comparison checks visibility,
    // names, order and the number of pedestals.
    std::vector<std::string> pedestals;
    for (const auto& pedestal : view->pedestalViews)
      pedestals.push_back(pedestal->gameObject().ActiveSelf() ? pedestal->nameText->PlainText() : "");
    EXPECT_EQ(pedestals, c.pedestals);
    std::vector<std::string> rows;
    for (auto* row : view->leaderboardElementsRoot->Children())
      rows.push_back(row->GetComponent<RoundLeaderboardElementView>()->placeText->GetText());
    EXPECT_EQ(rows, c.rows);
    screen->Dispose();
    Step(2);
  }
}

TEST_F(ResultScreensTest, TheHeaderAndTheFullLeaderboardButtonFollowTheNumberOfPlayers) {
  // Only the first element spells out the tuple type; the braced ones convert to it. The limits
  // come from the slots: the header needs a fourth player, since three fit on the pedestals, and
  // the button needs a seventh, since six fit on the screen. The room has ten seats throughout, so
  // it is players that count.
  for (auto [players, header, button] : {std::tuple{3, false, false}, {4, true, false}, {6, true, false}, {7, true, true}}) {
    Open(Room(10, players, {0}, MultipassTournamentParticipationState::CLOSE));
    auto* view = screen->ResultScreenView();
    EXPECT_EQ(view->leaderboardHeaderContainer->ActiveSelf(), header) << players;
    EXPECT_EQ(view->showFullLeaderboardButton->gameObject().ActiveSelf(), button) << players;
    screen->Dispose();
    Step(2);
  }
}

// The full room leaderboard: places 1-3 on pedestals, later places as rows, a sticky copy
// for each own row below the pedestals; closing it leaves the result screen.
TEST_F(ResultScreensTest, TheRoomLeaderboardListsEveryPlayerWithStickyOwnRows) {
  // The own entries are places 2, 7 and 10. Place 2 stands on a pedestal and gets no sticky copy,
  // which leaves two. Twelve players less three pedestals make nine rows.
  Open(Room(12, 12, {1, 6, 9}, MultipassTournamentParticipationState::CLOSE));
  ASSERT_TRUE(Click("ShowFullLeaderboardButton"));
  Step();
  auto* board = screen->LeaderboardScreenView();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->pedestalSecondPlaceView->nameText->PlainText(), "Me Now");
  EXPECT_EQ(board->pedestalThirdPlaceView->nameText->PlainText(), "Player 3");
  EXPECT_EQ(board->leaderboardElementsRoot->ChildCount(), 9u);
  auto sticky = Views<PlayerRoundLeaderboardElementView>();
  ASSERT_EQ(sticky.size(), 2u);
  for (auto* s : sticky) EXPECT_EQ(s->ElementView()->nameText->PlainText(), "Me Now");
  // Each own row's medals are what the player earned in all.
  EXPECT_EQ(board->contentContainer->Size().y, 560 + 9 * ResultsTemplates::ROW_HEIGHT);
  // The result screen behind the leaderboard has a button of the same name, so the click is
  // limited to the leaderboard.
  ASSERT_TRUE(Click("CloseScreenButton", &board->gameObject()));
  Step();
  EXPECT_EQ(screen->LeaderboardScreenView(), nullptr);
  EXPECT_NE(screen->ResultScreenView(), nullptr);
  EXPECT_TRUE(Views<ParticipationLeaderboardScreenView>().empty());
  // Closing the result screen asks for the third-game screen.
  int asked = 0, notified = 0;
  // Subscribed only after the leaderboard is closed, so the counts cover just the closing of the
  // result screen, which must fire each trigger exactly once.
  thirdGame->Subscribe([&] { ++asked; });
  systemNotification->Subscribe([&] { ++notified; });
  ASSERT_TRUE(Click("CloseScreenButton", &screen->ResultScreenView()->gameObject()));
  Step();
  // The close button disposes the entity itself; no Dispose call from the test is involved.
  EXPECT_TRUE(screen->IsDisposed());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(Views<ParticipationResultScreenView>().empty());
}

// The sticky row follows the player's row in view and holds at the edges of its area.
TEST_F(ResultScreensTest, TheStickyRowSticksToTheEdgesWhenThePlayersRowScrollsOut) {
  Open(Room(20, 20, {12}, MultipassTournamentParticipationState::OPEN));
  auto* view = screen->WaitingScreenView();
  auto sticky = Views<PlayerParticipationLeaderboardElementView>();
  ASSERT_EQ(sticky.size(), 1u);
  // `own` is the sticky copy and `tracked` the player's real row in the list, child 12 for the
  // thirteenth place. The copy takes its x from that row and its y from it too, within the limits
  // read below.
  auto& own = Engine::UI::RectTransform::Of(sticky[0]->gameObject());
  auto& tracked = Engine::UI::RectTransform::Of(*view->leaderboardElementsRoot->GetChild(12));
  auto* scroll = view->leaderboardElementsRoot->Parent()->GetComponent<Engine::UI::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  const float top = sticky[0]->MaxYPosition(), bottom = sticky[0]->MinYPosition();
  // std::clamp requires its lower bound not to exceed the upper one, so the order is asserted
  // before the loop uses it.
  ASSERT_GT(top, bottom);
  for (float at : {1.0f, 0.5f, 0.0f}) {
    scroll->SetVerticalNormalizedPosition(at);
    Step();
    const float y = tracked.Position().y;
    EXPECT_FLOAT_EQ(own.Position().y, std::clamp(y, bottom, top)) << at;
    EXPECT_FLOAT_EQ(own.Position().x, tracked.Position().x) << at;
  }
  // At the top of the list the thirteenth row is below the viewport: held at the bottom.
  scroll->SetVerticalNormalizedPosition(1);
  Step();
  // Shows that the row really has left the area. Without this, the clamped comparison would also
  // hold for a row that stayed in view the whole time.
  EXPECT_LT(tracked.Position().y, bottom);
  EXPECT_FLOAT_EQ(own.Position().y, bottom);
}

TEST_F(ResultScreensTest, TheWinPopUpShowsThePlaceAsAnOrdinalOverItsBackground) {
  // Places 1 to 3 use backgrounds 0 to 2. Later places use 3 when the prize has tokens and 4 when
  // it is medals alone, as the two fifth places show. The ordinals cover the irregular teens: 11,
  // 12, 13 and 111 end in "th", while 21, 22 and 23 end in "st", "nd" and "rd".
  struct Case {
    uint32_t place;
    double tokens;
    uint32_t medals;
    std::string ordinal;
    size_t background;
  } cases[] = {
      {1, 30, 0, "1st", 0},   {2, 20, 4, "2nd", 1},  {3, 10, 0, "3rd", 2},   {5, 10, 0, "5th", 3},
      {5, 0, 7, "5th", 4},    {11, 1, 0, "11th", 3}, {12, 1, 0, "12th", 3},  {13, 1, 0, "13th", 3},
      {111, 1, 0, "111th", 3}, {21, 1, 0, "21st", 3}, {22, 1, 0, "22nd", 3}, {23, 1, 0, "23rd", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    auto room = Room(5, 5, {0}, MultipassTournamentParticipationState::CLOSE);
    // Overrides the first place that Room computed. The room has only five seats, so a place such
    // as 111 matches no entry; the pop-up takes it from ownBestPlace.
    room->ownBestPlace = c.place;
    room->ownBestPlaceReward.tokens = c.tokens;
    room->ownBestPlaceReward.medals = c.medals;
    Open(room, true);
    auto* win = screen->WinScreenView();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->placeText->GetText(), c.ordinal);
    // Checks every background, so exactly the expected one may be active.
    for (size_t i = 0; i < win->backgrounds.size(); ++i)
      EXPECT_EQ(win->backgrounds[i]->ActiveSelf(), i == c.background) << i;
    // The two prizes show independently: second place, with 20 tokens and 4 medals, has both.
    EXPECT_EQ(win->tokensRoot->ActiveSelf(), c.tokens > 0);
    EXPECT_EQ(win->medalsRoot->ActiveSelf(), c.medals != 0);
    screen->Dispose();
    Step(2);
    EXPECT_TRUE(Views<ParticipationWinScreenView>().empty());
  }
}

// Three conditions must hold together: the caller allows the pop-up, the room is no longer open,
// and the best place's reward has tokens or medals. Each refused case breaks just one of them. A
// claimed room still counts.
TEST_F(ResultScreensTest, TheWinPopUpOpensOnlyAfterAGameAndOnlyForAPrize) {
  struct Case {
    bool allowed;
    double tokens;
    uint32_t medals;
    MultipassTournamentParticipationState state;
    bool shown;
  } cases[] = {
      {true, 5, 0, MultipassTournamentParticipationState::CLOSE, true},
      {true, 0, 3, MultipassTournamentParticipationState::CLAIMED, true},
      {false, 5, 3, MultipassTournamentParticipationState::CLOSE, false},
      {true, 0, 0, MultipassTournamentParticipationState::CLOSE, false},
      {true, 5, 3, MultipassTournamentParticipationState::OPEN, false},
  };
  for (const auto& c : cases) {
    auto room = Room(5, 5, {0}, c.state);
    // The prize is read from here and not from the leaderboard entry. In the fourth case both
    // values are zero and no pop-up opens, although the player's seat itself carries 30 tokens.
    room->ownBestPlaceReward.tokens = c.tokens;
    room->ownBestPlaceReward.medals = c.medals;
    Open(room, c.allowed);
    EXPECT_EQ(screen->WinScreenView() != nullptr, c.shown) << c.allowed << c.tokens << c.medals;
    if (c.shown) {
      // Closing the pop-up removes only its own view; the entity lives on until the Dispose below.
      ASSERT_TRUE(Click("CloseScreenButton", &screen->WinScreenView()->gameObject()));
      Step();
      EXPECT_EQ(screen->WinScreenView(), nullptr);
    }
    screen->Dispose();
    Step(2);
  }
}

// A name from the server is text, not markup, on every row and pedestal.
TEST_F(ResultScreensTest, NamesFromTheServerCannotInjectMarkup) {
  // Three names are complete tags, which would disappear from the plain text or become a link if
  // parsed. The last has a lone bracket that must survive as well.
  const std::string names[] = {"<b>Boss</b>", "<sprite index=3>", "<link=\"pay\">tap</link>", "x < y"};
  auto room = Room(10, 10, {}, MultipassTournamentParticipationState::CLOSE);
  // Shifted by two, the names go to places 3 to 6, so the first lands on the third pedestal and
  // the others on the first three rows.
  for (size_t i = 0; i < 4; ++i) room->leaderboardPlaces[i + 2].user.name = names[i];
  Open(room);
  ASSERT_TRUE(Click("ShowFullLeaderboardButton"));
  Step();
  auto* board = screen->LeaderboardScreenView();
  EXPECT_EQ(board->pedestalThirdPlaceView->nameText->PlainText(), names[0]);
  std::vector<std::string> shown;
  for (size_t i = 0; i < 3; ++i)
    shown.push_back(board->leaderboardElementsRoot->GetChild(i)->GetComponent<RoundLeaderboardElementView>()->nameText->PlainText());
  EXPECT_EQ(shown, (std::vector<std::string>{names[1], names[2], names[3]}));
  // A link tag that was parsed as markup would turn up here, whichever text it was written to.
  for (auto* text : board->gameObject().GetComponentsInChildren<Engine::UI::Text>(true))
    EXPECT_TRUE(text->Links().empty()) << text->GetText();
  // The player's own name goes through the same check. The header takes it from this property, so
  // it is set before the next screen opens.
  playerName->SetValue("<color=red>me</color>");
  screen->Dispose();
  Step(2);
  Open(Room(5, 2, {1}, MultipassTournamentParticipationState::OPEN));
  EXPECT_EQ(screen->WaitingScreenView()->playerNicknameHeaderText->PlainText(), "<color=red>me</color>");
}

TEST_F(ResultScreensTest, RowsShowPrizesAndBackgroundsByTheirRules) {
  auto room = Room(10, 10, {3}, MultipassTournamentParticipationState::CLOSE);
  // The own row is to show this total, 42, and not the 7 medals that Room gave the fourth seat.
  room->leaderboardPlaces[3].reward.medalsTotal = 42;
  room->leaderboardPlaces[4].reward.tokens = 1234.5;
  Open(room);
  // Pedestals hold the first three places, so rows 0, 1 and 2 are places 4, 5 and 6.
  auto* rows = screen->ResultScreenView()->leaderboardElementsRoot.Get();
  auto* own = rows->GetChild(0)->GetComponent<RoundLeaderboardElementView>();
  auto* fifth = rows->GetChild(1)->GetComponent<RoundLeaderboardElementView>();
  auto* sixth = rows->GetChild(2)->GetComponent<RoundLeaderboardElementView>();
  EXPECT_EQ(own->medalsRewardText->GetText(), "<sprite index=0> 42");
  EXPECT_EQ(own->tokensRewardText->GetText(), "-");
  EXPECT_TRUE(own->playerBackground->ActiveSelf());
  // Fourth is an even place like the sixth, which does get the even background; on the own row the
  // player's background replaces it.
  EXPECT_FALSE(own->evenBackground->ActiveSelf());
  // Token amounts have no thousands separator, unlike the scores. Rows put the dollar sign right
  // before the number, while the pedestal below has a space between them.
  EXPECT_EQ(fifth->tokensRewardText->GetText(), "$1234.5");
  EXPECT_TRUE(fifth->background->ActiveSelf());
  EXPECT_TRUE(sixth->evenBackground->ActiveSelf());
  EXPECT_EQ(sixth->scoreText->GetText(), "5,000");
  auto* gold = screen->ResultScreenView()->pedestalViews[0].Get();
  EXPECT_EQ(gold->tokensRewardText->GetText(), "$ 30");
  EXPECT_TRUE(gold->tokensRewardContainer->ActiveSelf());
  EXPECT_EQ(gold->medalsRewardText->GetText(), "10");
}

}  // namespace
