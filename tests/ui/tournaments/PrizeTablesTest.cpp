/*
 * Checks how prize tables become text and rows, and how the play button reflects the last entry
 * choice. The first fixture tests the formatting helpers directly, then opens the how-to-play
 * screen, the prize popup and the lock popup on real templates and reads their labels. The second
 * binds one button to a tournament, a last choice and a start command, then changes those
 * properties and watches the labels and the recorded sources. Table ranges are zero-based and
 * inclusive, whereas the displayed places count from one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TournamentScreensFixture.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/FreeModeLockScreenView.h"
#include "app/ui/tournaments/HowToPlayScreenEntity.h"
#include "app/ui/tournaments/PrizeTable.h"
#include "app/ui/tournaments/RewardsScreenEntity.h"
#include "app/ui/tournaments/TournamentPlayButtonView.h"
#include "app/ui/tournaments/TournamentRewardElementView.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Data::PlacementsRewardData;
using Table = std::vector<PlacementsRewardData>;

namespace {

class PrizeTablesTest : public TournamentScreensFixture {
 protected:
  // The shown prize rows: place text and tokens text.
  std::vector<std::pair<std::string, std::string>> Rows() {
    // Inactive rows are left out along with destroyed ones, so a hidden table yields an empty
    // list.
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto* row : Views<TournamentRewardElementView>())
      if (!row->IsDestroyed() && row->gameObject().ActiveInHierarchy())
        rows.emplace_back(row->placeText->GetText(), row->rewardTokensText->GetText());
    return rows;
  }
};

// The result is the start index of the first range without tokens: with 0-0, 1-2 and an unpaid 3-9
// that is 3. If every range pays, it is the full length, 10 for a table ending at index 9. A table
// that pays nobody falls back to its full length too, so 0-4 gives 5 and not 0.
TEST_F(PrizeTablesTest, TokenPlaceCountIsThePlacesBeforeTheFirstRangeWithoutTokens) {
  const struct {
    const char* what;
    Table table;
    uint32_t expected;
  } cases[] = {
      {"stops paying at place 4", {Range(0, 0, 50), Range(1, 2, 20), Range(3, 9, 0)}, 3},
      {"pays every place", {Range(0, 0, 50), Range(1, 9, 5)}, 10},
      {"pays no place at all: the whole table", {Range(0, 4, 0)}, 5},
      {"no ranges", {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PrizeTable::TokenPlaceCount(c.table), c.expected) << c.what;
}

TEST_F(PrizeTablesTest, APrizeRowNamesItsPlacesAndFormatsItsTokens) {
  // Each end of a range is an ordinal of its own: "2nd - 3rd", not "2th - 3th".
  const struct {
    // These are displayed places, already counted from one. Equal ends collapse into a single
    // ordinal. The pairs 11-13 and 21-23 pin the English exception: 11 to 13 all take "th", while
    // 21 to 23 follow their last digit again.
    uint32_t start, last;
    const char* text;
  } places[] = {{1, 1, "1st"},       {2, 2, "2nd"},           {3, 3, "3rd"},
                {7, 7, "7th"},       {4, 10, "4th - 10th"},   {1, 2, "1st - 2nd"},
                {2, 3, "2nd - 3rd"}, {11, 13, "11th - 13th"}, {21, 23, "21st - 23rd"}};
  for (const auto& p : places)
    EXPECT_EQ(TournamentRewardElementView::GetPlacePositionText(p.start, p.last), p.text) << p.start << "-" << p.last;
  // Amounts under one cent become a dash and are not rounded up, so 0.005 gives "-" while 0.01
  // gives "$0.01". Larger amounts get two decimals and a thousands separator.
  const struct {
    double tokens;
    const char* text;
  } tokens[] = {{0.005, "-"}, {0, "-"}, {0.01, "$0.01"}, {1234.5, "$1,234.50"}, {20, "$20.00"}};
  for (const auto& t : tokens) EXPECT_EQ(PrizeTable::RowTokensText(t.tokens), t.text) << t.tokens;
}

// The last constructor value, 3, is the number of winning places and feeds the "Top 3 win" label;
// the screen takes it as given next to the table. The range without tokens is still listed, with a
// dash.
TEST_F(PrizeTablesTest, HowToPlayListsEveryRangeWithAlternatingRowsAndFollowsTheLanguage) {
  auto screen = HowToPlayScreenEntity::Create({TournamentTemplates::HowToPlayTemplate(),
                                               UiRootHandle(),
                                               {Range(0, 0, 50, 10), Range(1, 2, 20), Range(3, 9, 0)},
                                               3});
  Step();
  EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{
                        {"1st", "$50.00"}, {"2nd - 3rd", "$20.00"}, {"4th - 10th", "-"}}));
  auto rows = Views<TournamentRewardElementView>();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->rewardMedalsText->GetText(), "10");
  for (size_t i = 0; i < rows.size(); ++i) {
    // Exactly one of the two backgrounds is active per row, starting with the even one at index 0.
    EXPECT_EQ(rows[i]->evenBackground->gameObject().ActiveSelf(), i % 2 == 0) << i;
    EXPECT_EQ(rows[i]->background->gameObject().ActiveSelf(), i % 2 == 1) << i;
  }
  EXPECT_EQ(TextOf("WinText"), "Top 3 win");

  // The "Other" language defines only the general place pattern, not those for first to third. The
  // row for places 4 to 10 uses that pattern at both ends, which is why it is the one checked.
  Sdk::Localization::Current().SetCurrentLanguage("Other");
  EXPECT_EQ(rows[2]->placeText->GetText(), "#4 - #10");

  EXPECT_TRUE(Click("CloseButton"));
  // The entity is disposed within the click itself, while its view is checked for removal only
  // after a Step.
  EXPECT_TRUE(screen->IsDisposed());
  Step();
  EXPECT_TRUE(Views<HowToPlayScreenView>().empty());
}

// An empty table must not keep either screen from opening. How-to-play stays visible and reads
// "Top 0 win", while the prize popup hides its table. The first screen is disposed and stepped
// away before the second opens, so the row checks never mix the two.
TEST_F(PrizeTablesTest, AnEmptyPrizeTableShowsAnEmptyTable) {
  auto screen = HowToPlayScreenEntity::Create(
      {TournamentTemplates::HowToPlayTemplate(), UiRootHandle(), {}, PrizeTable::TokenPlaceCount({})});
  Step();
  EXPECT_TRUE(Rows().empty());
  EXPECT_NE(FindActive("HowToPlayScreenView"), nullptr);
  EXPECT_EQ(TextOf("WinText"), "Top 0 win");
  screen->Dispose();
  Step();
  EXPECT_TRUE(Views<HowToPlayScreenView>().empty());

  auto rewards = RewardsScreenEntity::Create({views.tournamentRewardsScreenView, UiRootHandle(), {}});
  Step();
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(Shown(rewards->View()->rewardsTable));
  rewards->Dispose();
}

// Pedestals are filled place by place, not range by range: the range 1-2 supplies both the second
// and the third. A range reaching past the third place is split, so 0-4 fills all three pedestals
// and leaves a row for places 4 to 5. Pedestals drop empty decimals ("$50"), whereas rows keep two
// ("$1.50").
TEST_F(PrizeTablesTest, ThePrizePopupPutsThreePlacesOnPedestalsAndTheRestInRows) {
  const struct {
    const char* what;
    Table table;
    std::vector<std::string> pedestals;  // tokens of places 1, 2, 3
    std::vector<std::pair<std::string, std::string>> rows;
  } cases[] = {
      {"three ranges",
       {Range(0, 0, 50), Range(1, 2, 20), Range(3, 9, 1.5)},
       {"$50", "$20", "$20"},
       {{"4th - 10th", "$1.50"}}},
      {"one range of five", {Range(0, 4, 7.25)}, {"$7.25", "$7.25", "$7.25"}, {{"4th - 5th", "$7.25"}}},
      {"only the first three places", {Range(0, 0, 3), Range(1, 1, 2), Range(2, 2, 1)}, {"$3", "$2", "$1"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto screen = RewardsScreenEntity::Create({views.leagueRewardsScreenView, UiRootHandle(), c.table});
    Step();
    auto& view = *screen->View();
    // An ASSERT, since the loop below indexes three pedestals and must not run on fewer.
    ASSERT_EQ(view.rewardPedestalViews.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(view.rewardPedestalViews[i]->rewardTokensText->GetText(), c.pedestals[i]);
    EXPECT_EQ(Rows(), c.rows);
    // With no places left after the pedestals the table as a whole is hidden, not merely empty.
    EXPECT_EQ(Shown(view.rewardsTable), !c.rows.empty());
    EXPECT_TRUE(Click("CloseButtonScreen"));
    EXPECT_TRUE(screen->IsDisposed());
    // Gives the closed screen's view time to go before the next case opens its own and looks up
    // buttons by name.
    Step();
  }
}

TEST_F(PrizeTablesTest, OneLockPopupIsOpenAtATimeAndItsButtonClosesIt) {
  // The caller owns this handle and passes it to every Open and Close. It is how a second Open
  // knows about the popup that is already there, and it must test false once the popup has closed
  // itself.
  Engine::ComponentHandle<FreeModeLockScreenView> open;
  const auto lock = TournamentTemplates::FreeModeLockTemplate();
  FreeModeLockScreenView::Open(lock, UiRootHandle(), open);
  Step();
  FreeModeLockScreenView::Open(lock, UiRootHandle(), open);
  Step();
  EXPECT_EQ(Views<FreeModeLockScreenView>().size(), 1u);
  EXPECT_TRUE(Click("CloseButton"));
  Step();
  EXPECT_TRUE(Views<FreeModeLockScreenView>().empty());
  EXPECT_FALSE(open);
  FreeModeLockScreenView::Close(open);  // nothing left to close
}

// Binds a single play button without any surrounding screen. The context passed to SetCtx shares
// its properties with the fixture, so tests steer the button by setting values.
class PlayButtonTest : public TournamentScreensFixture {
 protected:
  void SetUp() override {
    TournamentScreensFixture::SetUp();
    // Set before the button is bound, so that it starts in its enabled state.
    tournament->enabled = true;
    auto& holder = UiBuild::FullScreen("Holder", &UiRoot());
    button = &TournamentTemplates::BuildPlayButton(holder, {}, 600);
    command->Subscribe([this](const StartTournamentGameContext& context) { sources.push_back(context.source); });
    button->SetCtx({active, last, command, "combined_league"});
    Step();
  }
  void TearDown() override {
    // The handle returned by Subscribe in SetUp is not kept, so the handler that captures this
    // fixture is released through the command itself.
    command->Dispose();
    TournamentScreensFixture::TearDown();
  }

  // Must stay declared before active, whose initializer copies this pointer.
  Tournaments::MultipassTournamentDataPtr tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  std::shared_ptr<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>> active =
      std::make_shared<::Rx::ReactiveProperty<Tournaments::MultipassTournamentDataPtr>>(tournament);
  std::shared_ptr<::Rx::ReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>> last =
      std::make_shared<::Rx::ReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> command =
      std::make_shared<::Rx::ReactiveCommand<StartTournamentGameContext>>();
  std::vector<std::string> sources;
  TournamentPlayButtonView* button = nullptr;
};

// With no choice yet both labels are hidden and the price is empty. A paid choice shows its price
// and an ad choice the ads label, never both, and each update takes effect without a Step.
TEST_F(PlayButtonTest, ShowsTheLastChoicesPriceOrThatAdsPayIt) {
  EXPECT_EQ(button->priceLabelText->GetText(), "");
  EXPECT_FALSE(Shown(button->adsLabel));
  EXPECT_FALSE(Shown(button->priceLabel));

  last->SetValue(std::make_shared<Tournaments::PlayMultipassTournamentGameData>(
      Tournaments::PlayMultipassTournamentGameData{.tournament = tournament, .tokens = 1.5}));
  EXPECT_EQ(button->priceLabelText->GetText(), "$1.5");
  EXPECT_TRUE(Shown(button->priceLabel));
  EXPECT_FALSE(Shown(button->adsLabel));

  last->SetValue(std::make_shared<Tournaments::PlayMultipassTournamentGameData>(
      Tournaments::PlayMultipassTournamentGameData{.tournament = tournament, .adPayment = true}));
  EXPECT_TRUE(Shown(button->adsLabel));
  EXPECT_FALSE(Shown(button->priceLabel));

  // Returning to null has to clear the text as well, otherwise the old price would remain in the
  // label.
  last->SetValue(nullptr);
  EXPECT_EQ(button->priceLabelText->GetText(), "");
  EXPECT_FALSE(Shown(button->adsLabel));
}

TEST_F(PlayButtonTest, PlaysUnderItsSourceOnlyWhileTheTournamentIsEnabled) {
  EXPECT_TRUE(Shown(button->enabledState));
  EXPECT_TRUE(Click("PlayButton"));
  EXPECT_EQ(sources, std::vector<std::string>{"combined_league"});

  // A default-constructed tournament is not enabled, which is why SetUp switches the flag on for
  // its own.
  auto disabled = std::make_shared<Tournaments::MultipassTournamentData>();
  active->SetValue(disabled);
  EXPECT_TRUE(Shown(button->disabledState));
  EXPECT_FALSE(Shown(button->enabledState));
  EXPECT_FALSE(Click("PlayButton"));
  active->SetValue(nullptr);
  EXPECT_FALSE(Click("PlayButton"));
  // Still the one start from the enabled state: neither the disabled nor the missing tournament
  // let a click through.
  EXPECT_EQ(sources.size(), 1u);
}

}  // namespace
