// The multipass game run against a scripted loopback backend: how each request enters (free,
// by ads with the before-game ads, paid), the after-game ads, the commit and its retries,
// the announcements after it, a run that fails after buying its pass, the start-up return of
// a held pass and requests that arrive while something runs.
#include <gtest/gtest.h>

#include "MultipassGameHarness.h"

namespace MultipassTests {
namespace {

// Runs whole games through a MultipassGameHarness: a test sets the reactive values, queues
// scripted answers, calls Start and Play, then lets Settle pass time before it checks the outcome.
// Checks read the requests per endpoint, what the harness recorded of ads, games and screens, and
// the values left behind, such as the held pass and the balances. An answer is queued before the
// step that will ask for it, and endpoints without a queued answer take the harness's own reply.
// Counts are not reset within a test, so later expectations include the earlier runs.
AdsGroupConfig Ads(AdPlacementConfig beforeGame, AdPlacementConfig afterGame = {}) {
  return {beforeGame, {}, afterGame};
}

TEST(MultipassGameRunEntry, HowARequestEnters) {
  // The three values are the type, the number of ads in a series and the games threshold. A
  // threshold of 0 asks for the ad from the very first game on.
  const AdPlacementConfig rewardedOne{AdPlacementType::rewarded, 1, 0};
  struct Case {
    const char* name;
    TutorialStep step;
    PlayMultipassTournamentGameData request;
    AdsGroupConfig ads;
    // The before-game threshold is compared with the games already counted, without the one about
    // to start: against a threshold of 3, a count of 2 shows no ads and 3 does.
    uint32_t gamesBefore;
    // How many ads of each series count as watched. The rows that leave it empty expect their
    // series to succeed; {1} against a count of 2 is the series that falls short.
    std::deque<uint32_t> watched;
    // What went out.
    const char* startBody;  // "" when nothing was sent
    // Counts series, not single ads: the row that asks for two rewarded ads still expects one
    // call.
    size_t adSeries;
    bool played;
    bool passReturned;
    // nullptr skips the analytics check, for the rows where no game is played.
    const char* startOption;
  };
  // One case a row.
  // clang-format off
  const Case cases[] = {
      {"free in the onboarding's real game", TutorialStep::REAL_GAME, {.adPayment = true}, Ads(rewardedOne), 0, {},
       R"({"ad_payment":true,"start_price":0.0})", 0, true, false, "free"},
      {"the same request later takes the ads", TutorialStep::COMPLETED, {.adPayment = true}, Ads(rewardedOne), 0, {},
       R"({"ad_payment":true,"start_price":0.0})", 1, true, false, "ads"},
      {"a paid option of no price is an ads entry", TutorialStep::COMPLETED, {.adPayment = false}, Ads(rewardedOne), 0,
       {}, R"({"ad_payment":true,"start_price":0.0})", 1, true, false, "ads"},
      {"below the games threshold: no ads", TutorialStep::COMPLETED, {.adPayment = true},
       Ads({AdPlacementType::rewarded, 1, 3}), 2, {}, R"({"ad_payment":true,"start_price":0.0})", 0, true, false,
       "ads"},
      {"at the games threshold: ads", TutorialStep::COMPLETED, {.adPayment = true},
       Ads({AdPlacementType::interstitial, 1, 3}), 3, {}, R"({"ad_payment":true,"start_price":0.0})", 1, true, false,
       "ads"},
      {"a group without an ads block shows none", TutorialStep::COMPLETED, {.adPayment = true}, AdsGroupConfig{}, 4,
       {}, R"({"ad_payment":true,"start_price":0.0})", 0, true, false, "ads"},
      {"a banner placement enters nothing", TutorialStep::COMPLETED, {.adPayment = true},
       Ads({AdPlacementType::banner, 1, 0}), 0, {}, "", 0, false, false, nullptr},
      {"ads not all watched give the pass back", TutorialStep::COMPLETED, {.adPayment = true},
       Ads({AdPlacementType::rewarded, 2, 0}), 0, {1}, R"({"ad_payment":true,"start_price":0.0})", 1, false, true,
       nullptr},
      {"paid", TutorialStep::COMPLETED, {.adPayment = false, .tickets = 1, .tokens = 2.5}, Ads(rewardedOne), 0, {},
       R"({"ad_payment":false,"start_price":2.5})", 0, true, false, "paid"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh harness for each row, so that request counts, games and balances start over.
    MultipassGameHarness run;
    run.tutorialStep->SetValue(c.step);
    run.adsGroupConfig->SetValue(c.ads);
    run.gamesCount->SetValue(c.gamesBefore);
    run.ads->watched = c.watched;
    run.Start();
    run.Play(c.request);
    // Has to outlast the three seconds between a commit and the fetch of the room. With less, the
    // played rows would still be running when the loading screen and the await flag are checked.
    run.Settle(5);

    if (*c.startBody) {
      Json body = run.BodyJson(kStart);
      // Only the two fields that depend on the way of entry are compared as a whole; the ids in
      // the same body are checked one by one below.
      Json sent = {{"ad_payment", body["ad_payment"]}, {"start_price", body["start_price"]}};
      EXPECT_EQ(sent, Json::parse(c.startBody));
      EXPECT_EQ(body["tournament_id"], "t1");
      EXPECT_EQ(body["participation_id"], nullptr);
    } else {
      EXPECT_EQ(run.server.RequestCount(kStart), 0u);
    }
    // ASSERT rather than EXPECT, since the lines below index calls[0].
    ASSERT_EQ(run.ads->calls.size(), c.adSeries);
    if (c.adSeries) {
      EXPECT_EQ(run.ads->calls[0].placement, "tournament_before_game");
      // Before the game a series may not be retried; the after-game series may.
      EXPECT_FALSE(run.ads->calls[0].data.retryAllowed);
      EXPECT_EQ(run.ads->calls[0].data.totalCount, c.ads.beforeGame.count);
    }
    EXPECT_EQ(run.games.size(), c.played ? 1u : 0u);
    // A run ends in a commit or in a stop, not both: a played game is committed, while a pass
    // taken without a game goes back through kStop.
    EXPECT_EQ(run.server.RequestCount(kStop), c.passReturned ? 1u : 0u);
    EXPECT_EQ(run.server.RequestCount(kCommit), c.played ? 1u : 0u);
    if (c.startOption) {
      EXPECT_EQ(run.analytics.Field("game_start", "start_option"), c.startOption);
    }
    EXPECT_EQ(run.tournamentPass->Value(), nullptr) << "committed or given back";
    EXPECT_EQ(run.LoadingShownNow(), 0);
    EXPECT_FALSE(run.pm->IsGameProcessAwait());
    // Only a game that was played raises the count that the ad thresholds are compared with.
    EXPECT_EQ(run.gamesCount->Value(), c.gamesBefore + (c.played ? 1 : 0));
  }
}

// Here the start has already gone out when the type is found unsupported, so the pass must be
// returned. The banner row above differs: it sends no start at all.
TEST(MultipassGameRunEntry, AnUnsupportedAdTypeEndsTheRunWithoutKeepingThePassOrTheLoadingScreen) {
  MultipassGameHarness run;
  run.adsGroupConfig->SetValue(Ads({AdPlacementType::empty, 1, 0}));
  run.Start();
  run.Play({.adPayment = true});
  run.Settle(5);
  EXPECT_TRUE(run.env.log.Contains("Ads config before_game with type=\"empty\" unsupported!")) << run.env.AllText();
  EXPECT_EQ(run.server.RequestCount(kStop), 1u);
  EXPECT_EQ(run.tournamentPass->Value(), nullptr);
  EXPECT_TRUE(run.games.empty());
  EXPECT_FALSE(run.pm->IsGameProcessAwait());

  // After the game the same: the score is not committed, the pass goes back, nothing stays shown.
  run.adsGroupConfig->SetValue(Ads({}, {AdPlacementType::banner, 1, 0}));
  run.Play({.adPayment = true});
  run.Settle(5);
  EXPECT_TRUE(run.env.log.Contains("Ads config after_game with type=\"banner\" unsupported!"));
  // The after-game type is met only once the game has been played, so there is one game, no
  // commit, and a second stop on top of the first run's.
  EXPECT_EQ(run.games.size(), 1u);
  EXPECT_EQ(run.server.RequestCount(kCommit), 0u);
  EXPECT_EQ(run.server.RequestCount(kStop), 2u);
  EXPECT_EQ(run.LoadingShownNow(), 0);
}

// Follows one price through four outcomes: too few tokens, a refused start, a refused start with a
// reward in between, and a successful retry.
TEST(MultipassGameRunEntry, PaidEntryPaysInAdvanceAndAFailedStartRestoresTheBalancesExactly) {
  MultipassGameHarness run;
  run.tickets->SetValue(2);
  run.tokens->SetValue(0.3);
  run.Start();

  // Short of tokens: the shop opens, nothing is sent.
  run.Play({.contextSource = "tournament_tab", .tickets = 1, .tokens = 0.5});
  run.Settle();
  EXPECT_EQ(run.shopSources, (std::vector<std::string>{"tournament_tab"}));
  EXPECT_EQ(run.server.RequestCount(kStart), 0u);

  // The server refuses the start: the balances go back to what they were, bit for bit.
  run.server.Enqueue(kStart, ScriptedAnswer::Fail("price_invalid", "no such price"));
  run.Play({.contextSource = "tournament_tab", .tickets = 1, .tokens = 0.1});
  // Read before Settle, so the price must have left the balance inside Play, ahead of any answer.
  EXPECT_EQ(run.tickets->Value(), 1u);
  // Plain double arithmetic gives 0.19999999999999998 for 0.3 - 0.1, and EXPECT_EQ has no
  // tolerance, so a binary subtraction would fail here.
  EXPECT_EQ(run.tokens->Value(), 0.2);  // in decimal: 0.3 - 0.1
  run.Settle();
  EXPECT_EQ(run.tickets->Value(), 2u);
  EXPECT_EQ(run.tokens->Value(), 0.3);
  // Spending is reported only once the start succeeded; an advance that came back leaves no
  // record.
  EXPECT_TRUE(run.spends.empty());
  ASSERT_EQ(run.noInternetRetries.size(), 1u);
  EXPECT_EQ(run.LoadingShownNow(), 0);

  // A claim paid while the start was on its way stays paid when the price comes back.
  run.server.Enqueue(kStart, ScriptedAnswer::Status(404));
  run.Play({.contextSource = "tournament_tab", .tickets = 1, .tokens = 0.1});
  run.tokens->SetValue(1.2);  // 0.2 + a reward of 1
  run.Settle();
  // The price is added to the current balance: 1.2 + 0.1 = 1.3. Writing back the balance from
  // before the payment would give 0.3 and lose the reward.
  EXPECT_EQ(run.tokens->Value(), 1.3);
  EXPECT_EQ(run.tickets->Value(), 2u);

  // The retry of the no-internet screen runs the same request again, and now it enters.
  run.tokens->SetValue(0.3);
  // The callback belongs to the first refused start. No answer is queued for it now, so it gets
  // the default one and goes through.
  run.noInternetRetries[0]();
  run.Settle(5);
  EXPECT_EQ(run.tokens->Value(), 0.2);
  EXPECT_EQ(run.tickets->Value(), 1u);
  ASSERT_EQ(run.spends.size(), 2u);
  // One record for each currency, tickets first, ending with the amount, the currency and the
  // balances before and after: 1 ticket takes 2 to 1.
  EXPECT_EQ(run.spends[0], (CurrencySpendAnalyticsData{"t1", "tournament_tab", 1, "tickets", 2, 1}));
  EXPECT_EQ(run.spends[1], (CurrencySpendAnalyticsData{"t1", "tournament_tab", 0.1, "tokens", 0.3, 0.2}));
  EXPECT_EQ(run.server.RequestCount(kCommit), 1u);
}

TEST(MultipassGameRunAfterGame, SubmitWithAdsFromTheGamesThresholdAndAnUnwatchedAdLosesTheScore) {
  MultipassGameHarness run;
  // After the game the threshold counts the game just played. With 3 games before, the first run
  // is the fourth and stays below 5; the second is the fifth and reaches it.
  run.adsGroupConfig->SetValue(Ads({}, {AdPlacementType::rewarded, 2, 5}));
  run.gamesCount->SetValue(3);
  run.Start();

  run.Play({.adPayment = true});  // the fourth game
  run.Settle(5);
  ASSERT_EQ(run.games.size(), 1u);
  EXPECT_FALSE(run.games[0]->ScreensContext().gameSubmitButtonWithAds);
  EXPECT_TRUE(run.ads->calls.empty());
  EXPECT_EQ(run.server.RequestCount(kCommit), 1u);

  run.ads->watched = {1};
  run.Play({.adPayment = true});  // the fifth: 1 of 2 after-game ads watched
  run.Settle(5);
  ASSERT_EQ(run.games.size(), 2u);
  EXPECT_TRUE(run.games[1]->ScreensContext().gameSubmitButtonWithAds);
  ASSERT_EQ(run.ads->calls.size(), 1u);
  EXPECT_EQ(run.ads->calls[0].placement, "tournament_after_game");
  // Unlike the before-game series, this one may be retried, as a score is at stake.
  EXPECT_TRUE(run.ads->calls[0].data.retryAllowed);
  EXPECT_EQ(run.server.RequestCount(kCommit), 1u) << "not committed";
  // The lost score costs no commit, but the pass still has to go back.
  EXPECT_EQ(run.server.RequestCount(kStop), 1u);
  EXPECT_EQ(run.resultScreens.size(), 1u) << "only the fourth game's";
  EXPECT_EQ(run.LoadingShownNow(), 0);

  // A paid entry never gets the after-game ads.
  run.Play({.tickets = 1});
  run.Settle(5);
  // At least the fifth game, so the threshold is met and only the way of entry keeps the ads away.
  EXPECT_FALSE(run.games[2]->ScreensContext().gameSubmitButtonWithAds);
  EXPECT_EQ(run.server.RequestCount(kCommit), 2u);
}

TEST(MultipassGameRunCommit, RetriedAfterEachCloseThenRankedAndAnnounced) {
  MultipassGameHarness run;
  run.nextResult = {1234, std::nullopt};
  run.tutorialStep->SetValue(TutorialStep::REAL_GAME);
  // Two failures in a row, so the commit gets through on its third request.
  run.server.Enqueue(kCommit, ScriptedAnswer::Fail("internal", "down"));
  run.server.Enqueue(kCommit, ScriptedAnswer::Fail("internal", "down"));
  run.Start();
  run.Play({.adPayment = true});
  run.Settle();
  EXPECT_EQ(run.finished, 1);
  ASSERT_EQ(run.gameNotConnectedScreens.size(), 1u);
  EXPECT_EQ(run.LoadingShownNow(), 0) << "hidden while the screen is up";
  run.Settle(30);
  // Thirty seconds bring no second request: closing the screen is what retries, not a timer.
  EXPECT_EQ(run.server.RequestCount(kCommit), 1u) << "waits for the player";

  run.CloseGameNotConnected();
  run.Settle();
  ASSERT_EQ(run.gameNotConnectedScreens.size(), 1u);
  run.CloseGameNotConnected();
  run.Settle();
  EXPECT_EQ(run.server.RequestCount(kCommit), 3u);
  // Index 2 is the third commit body. The score must survive both failures unchanged.
  EXPECT_EQ(run.BodyJson(kCommit, 2)["score"], 1234);
  EXPECT_EQ(run.tournamentPass->Value(), nullptr);
  EXPECT_EQ(run.analytics.Field("game_end", "tour_try_id"), "p1");

  // The server gets three seconds to rank the room.
  run.Settle(2);
  EXPECT_EQ(run.server.RequestCount(kParticipation), 0u);
  run.Settle(1);
  EXPECT_EQ(run.server.RequestCount(kParticipation), 1u);
  EXPECT_EQ(run.BodyJson(kParticipation)["participation_id"], "p1");
  ASSERT_EQ(run.resultScreens.size(), 1u);
  EXPECT_EQ(run.resultScreens[0]->id, "p1");
  EXPECT_EQ(run.scores, (std::vector<uint32_t>{1234}));
  EXPECT_TRUE(run.medals.empty()) << "the room is still open";
  EXPECT_EQ(run.activitiesCount, 1);
  // Playing in the REAL_GAME step moves the tutorial on once; the second run, with the tutorial
  // COMPLETED, leaves the number at 1.
  EXPECT_EQ(run.tutorialSteps, 1);
  EXPECT_EQ(run.analytics.Field("room_start", "room_state"), "waiting");
  EXPECT_EQ(run.LoadingShownNow(), 0);
  EXPECT_FALSE(run.pm->IsGameProcessAwait());

  // A room that is over when it is fetched also pays its medals to the leaderboards.
  run.tutorialStep->SetValue(TutorialStep::COMPLETED);
  run.server.Enqueue(kParticipation, ScriptedAnswer::Ok(MultipassGameHarness::Participation(true).dump()));
  run.Play({.adPayment = true});
  run.Settle(5);
  EXPECT_EQ(run.medals, (std::vector<uint32_t>{7}));
  // The first run reported "waiting", so this value comes from the second run's event.
  EXPECT_EQ(run.analytics.Field("room_start", "room_state"), "end");
  EXPECT_EQ(run.tutorialSteps, 1);
}

TEST(MultipassGameRunCommit, AFailureAfterTheCommitHidesTheLoadingScreenAndFreesTheRun) {
  MultipassGameHarness run;
  // The commit succeeds and the fetch that follows it fails, the one stretch where the run has no
  // pass left to give back.
  run.server.Enqueue(kParticipation, ScriptedAnswer::Fail("participation_unknown", "gone"));
  run.Start();
  run.Play({.adPayment = true});
  run.Settle(5);
  EXPECT_EQ(run.server.RequestCount(kCommit), 1u);
  EXPECT_EQ(run.server.RequestCount(kStop), 0u) << "the pass was spent by the commit";
  EXPECT_TRUE(run.resultScreens.empty());
  EXPECT_EQ(run.LoadingShownNow(), 0);
  EXPECT_FALSE(run.pm->IsGameProcessAwait());
}

TEST(MultipassGameRunConcurrency, OneRunAtATimeAndNoneDuringTheStartUpReturn) {
  MultipassGameHarness run;
  // A pass that is already held at Start has to be returned before any run may begin.
  run.tournamentPass->SetValue(std::make_shared<Vornek::Quintar::Data::TournamentPassData>(
      Vornek::Quintar::Data::TournamentPassData{"", "t1", true}));
  // Fails the first return, which keeps the start-up unfinished until the retry below.
  run.server.Enqueue(kStop, ScriptedAnswer::Fail("internal", "down"));
  run.Start();
  run.Play({.adPayment = true});  // while the held pass goes back: it would be taken back too
  run.Settle();
  EXPECT_EQ(run.server.RequestCount(kStart), 0u);
  EXPECT_EQ(run.initializedCount, 0);
  ASSERT_EQ(run.noInternetRetries.size(), 1u);
  // Still refused while the no-internet screen waits for its retry, not just while the request is
  // on its way.
  run.Play({.adPayment = true});
  run.Settle();
  EXPECT_EQ(run.server.RequestCount(kStart), 0u);

  run.noInternetRetries[0]();
  run.Settle();
  // The failed return and the repeated one.
  EXPECT_EQ(run.server.RequestCount(kStop), 2u);
  EXPECT_EQ(run.initializedCount, 1);
  EXPECT_EQ(run.tournamentPass->Value(), nullptr);

  // Two taps: the second is dropped while the first runs.
  run.holdGames = true;
  run.Play({.adPayment = true});
  run.Play({.adPayment = true});
  run.Settle();
  // The count covers the whole test: both requests made during the start-up return and the second
  // tap were dropped, not kept for later.
  EXPECT_EQ(run.server.RequestCount(kStart), 1u);
  ASSERT_EQ(run.games.size(), 1u);
  // holdGames leaves the game open, so the test ends it by hand. Until then the first run is still
  // going.
  run.games[0]->TrySetResult({10, std::nullopt});
  run.Settle(5);
  EXPECT_FALSE(run.pm->IsGameProcessAwait());
  EXPECT_EQ(run.server.RequestCount(kCommit), 1u);
}

}  // namespace
}  // namespace MultipassTests
