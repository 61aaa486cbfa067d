// Balances that calls change consistently and atomically: payouts, PayPal orders, store
// purchases and ads, with a replayed order or transaction credited once, and the server
// analytics events those operations queue.
#include <gtest/gtest.h>

#include "BackendHarness.h"
#include "backend/core/Money.h"

namespace BackendTests {
namespace {

// Every route test here builds a fresh BackendHarness, makes a player and sends requests through
// Call with the credentials that Auth adds. Results are read back by a later request, mostly the
// profile, so a credit counts only once another call can see it. Count goes around the routes and
// reads one integer from the database under the routes' lock. PayPal orders take three steps:
// create, a decision made directly on the service, then validate, which credits the tokens. Store
// purchases are credited by the purchase call itself, and some operations also queue events that
// stay until analytics/commit names them.
int64_t Count(BackendHarness& b, const std::string& sql, const std::string& id) {
  return b.service->Routes().Locked([&](Backend::Database& db) {
    auto row = db.Query(sql, id);
    row.Next();
    return row.Int(0);
  });
}

TEST(Withdraw, PayoutIsSeenByTheNextCall) {
  BackendHarness b;
  Player player = b.NewPlayer();
  b.SetTokens(player, 40);
  auto amount = b.Call("withdraw/amount", player.Auth());
  // The 3 tickets are what a new account starts with, as SetTokens has changed only the token
  // balance.
  EXPECT_EQ(amount.Result(), Json({{"token", 40.0}, {"ticket", 3.0}}));

  ASSERT_TRUE(b.Call("withdraw/create", player.Auth({{"amount", 12.5}, {"email", "pay@example.com"}})).Ok());
  // 40 - 12.5 leaves 27.5. withdraw_sum adds up amounts while withdraw counts payouts, so one
  // payout gives 12.5 and 1.
  Json profile = b.Profile(player);
  EXPECT_EQ(profile["items"]["token"], 27.5);
  EXPECT_EQ(profile["withdraw_sum"], 12.5);
  EXPECT_EQ(profile["withdraw"], 1);
}

TEST(Withdraw, RefusedPayoutChangesNothing) {
  BackendHarness b;
  Player player = b.NewPlayer();
  b.SetTokens(player, 40);
  // Each case breaks one rule and keeps the others, so the code shows which check refused it. 50
  // is over the balance of 40, 12.345 has a third decimal, and 12 is an acceptable amount whose
  // only fault is the address. The amount is Json so that whole and fractional numbers are sent as
  // written.
  struct Case {
    Json amount;
    const char* email;
    const char* code;
  } cases[] = {
      {50, "pay@example.com", "balance_insufficient"},
      {0, "pay@example.com", "amount_invalid"},
      {-5, "pay@example.com", "amount_invalid"},
      {12.345, "pay@example.com", "amount_invalid"},
      {5, "pay@example.com", "amount_invalid"},  // below the minimum payout
      {12, "not an address", "email_invalid"},
  };
  // All cases run on the same account, so the checks after the loop would catch a change left
  // behind by any of them.
  for (const auto& c : cases)
    EXPECT_EQ(b.Call("withdraw/create", player.Auth({{"amount", c.amount}, {"email", c.email}})).Code(), c.code)
        << c.amount.dump();
  Json profile = b.Profile(player);
  EXPECT_EQ(profile["items"]["token"], 40.0);
  EXPECT_EQ(profile["withdraw_sum"], 0.0);
  // The profile alone would not reveal a withdrawal row written before the refusal, so the table
  // is counted too.
  EXPECT_EQ(Count(b, "SELECT count(*) FROM withdrawals WHERE account_id = ?", player.id), 0);
}

// GoogleTest constructs the fixture anew for each TEST_F, so b starts with no orders from another
// test.
class Paypal : public ::testing::Test {
 protected:
  std::string CreateOrder(const Player& player, double tokens) {
    auto answer = b.Call("paypal/create-order", player.Auth({{"amount", tokens}}));
    // ASSERT_TRUE does not compile in a function that returns a value, so a failure is only
    // recorded here and the next line still runs.
    EXPECT_TRUE(answer.Ok()) << answer.envelope.dump();
    return answer.Result()["order_id"];
  }
  Answer Validate(const Player& player, const std::string& order) {
    return b.Call("paypal/validate-order", player.Auth({{"order_id", order}}));
  }
  BackendHarness b;
};

TEST_F(Paypal, ApprovedOrderIsCreditedOnceHoweverOftenValidated) {
  Player player = b.NewPlayer();
  auto answer = b.Call("paypal/create-order", player.Auth({{"amount", 10.0}}));
  ASSERT_TRUE(answer.Ok());
  std::string order = answer.Result()["order_id"];
  EXPECT_NE(answer.Result()["checkout_url"].get<std::string>().find("paypal/checkout?token=" + order),
            std::string::npos);

  // An undecided order is a successful answer with validated false, not an error, and asking early
  // does not spoil the order: it can still be approved and credited below.
  EXPECT_EQ(Validate(player, order).Result()["validated"], false) << "not paid yet";
  EXPECT_EQ(b.Tokens(player), 0.0);
  ASSERT_EQ(b.service->DecidePaypalOrder(order, true), "approved");
  // Every repeat answers true, but only one of them pays: the balance below is 10, not 30.
  for (int replay = 0; replay < 3; ++replay) EXPECT_EQ(Validate(player, order).Result()["validated"], true);

  Json profile = b.Profile(player);
  EXPECT_EQ(profile["items"]["token"], 10.0);
  EXPECT_EQ(profile["is_payer"], true);
  // payment_sum holds the price in money, 9.49, and not the 10 tokens bought. The request named
  // only the token amount, so the price comes from the product.
  EXPECT_EQ(profile["payment_sum"], 9.49);
}

TEST_F(Paypal, CancelledUnknownAndForeignOrdersCreditNothing) {
  Player player = b.NewPlayer();
  Player other = b.NewPlayer();
  std::string order = CreateOrder(player, 5);
  // DecidePaypalOrder returns the state the order ends up in, so a second, opposite decision still
  // answers with the first one.
  ASSERT_EQ(b.service->DecidePaypalOrder(order, false), "cancelled");
  EXPECT_EQ(b.service->DecidePaypalOrder(order, true), "cancelled") << "a decided order keeps its decision";
  EXPECT_EQ(Validate(player, order).Result()["validated"], false);

  std::string paid = CreateOrder(player, 5);
  b.service->DecidePaypalOrder(paid, true);
  // Another player's order gets the same code as an id that does not exist, even though this one
  // is approved and could be credited to its owner.
  EXPECT_EQ(Validate(other, paid).Code(), "order_unknown");
  EXPECT_EQ(Validate(player, "NOSUCHORDER").Code(), "order_unknown");
  EXPECT_EQ(b.Tokens(other), 0.0);
  // The amount must match a product: 5 and 10 tokens are sold, 7 are not.
  EXPECT_EQ(b.Call("paypal/create-order", player.Auth({{"amount", 7.0}})).Code(), "product_unknown");
}

TEST(MoneyText, AmountsShowTwoDecimals) {
  // 5 needs a padding zero to become 0.05 and not 0.5. 100000005 is 1000000 whole units and 5
  // cents, which default stream formatting with its six significant digits would lose.
  const std::pair<Backend::Cents, const char*> cases[] = {
      {0, "0.00"}, {5, "0.05"}, {10, "0.10"}, {99, "0.99"}, {100, "1.00"}, {2299, "22.99"}, {100000005, "1000000.05"}};
  for (const auto& [cents, text] : cases) EXPECT_EQ(Backend::CentsToText(cents), text) << cents;
}

TEST(StorePurchase, ReplayedTransactionIsCreditedOnce) {
  BackendHarness b;
  Player player = b.NewPlayer();
  // localized_price is in cents: 2299 shows up as 22.99 in payment_sum. The same object is sent
  // three times, so the transaction id repeats exactly.
  Json purchase = player.Auth({{"transaction_id", "GPA.1234"},
                               {"sku_id", "tokens_25"},
                               {"currency_code", "USD"},
                               {"localized_price", 2299},
                               {"purchase_token", "token-from-receipt"}});
  for (int replay = 0; replay < 3; ++replay)
    EXPECT_TRUE(b.Call("shop/iap/google-play-purchase", purchase).Ok()) << replay;
  Json profile = b.Profile(player);
  EXPECT_EQ(profile["items"]["token"], 25.0);
  EXPECT_EQ(profile["payment_sum"], 22.99);

  Player other = b.NewPlayer();
  // Only the credentials change hands, since Auth put id and token into the same object. The
  // transaction id stays, and a second account is refused where the first was answered with
  // success.
  purchase["id"] = other.id;
  purchase["token"] = other.token;
  EXPECT_EQ(b.Call("shop/iap/google-play-purchase", purchase).Code(), "transaction_used");
  EXPECT_EQ(b.Tokens(other), 0.0);
}

TEST(StorePurchase, UnverifiablePurchasesAreRefused) {
  BackendHarness b;
  Player player = b.NewPlayer();
  // The transaction id is built from the product and the receipt, so it differs in every call
  // below and none can be refused as a replay. A null receiptKey leaves the receipt field out
  // altogether.
  auto body = [&](const char* sku, const char* receiptKey, const char* receipt) {
    Json json = player.Auth({{"transaction_id", std::string("T-") + sku + receipt},
                             {"sku_id", sku},
                             {"currency_code", "USD"},
                             {"localized_price", 499}});
    if (receiptKey) json[receiptKey] = receipt;
    return json;
  };
  EXPECT_EQ(b.Call("shop/iap/google-play-purchase", body("tokens_5", "purchase_token", "failed")).Code(),
            "receipt_invalid");
  EXPECT_EQ(b.Call("shop/iap/app-store-purchase", body("com.vornek.quintar.tokens5", "recipe", "")).Code(),
            "receipt_invalid");
  EXPECT_EQ(b.Call("shop/iap/google-play-purchase", body("no-such-sku", "purchase_token", "t")).Code(),
            "product_unknown");
  EXPECT_EQ(b.Call("shop/iap/app-store-purchase", body("tokens_5", "recipe", "payload")).Code(), "product_unknown")
      << "a Google Play id is not an App Store id";
  EXPECT_EQ(b.Tokens(player), 0.0);
  // The debug route credits without any receipt field, which also shows that tokens_5 itself is a
  // product that can be bought.
  EXPECT_TRUE(b.Call("shop/iap/debug-purchase", body("tokens_5", nullptr, "")).Ok());
  EXPECT_EQ(b.Tokens(player), 5.0);
}

TEST(Shop, ListsTheFixtureProducts) {
  BackendHarness b;
  auto answer = b.Call("shop/list", b.NewPlayer().Auth());
  ASSERT_TRUE(answer.Ok());
  // An assertion rather than an expectation, because the lines below index the first product.
  ASSERT_EQ(answer.Result().size(), b.service->Data().products.size());
  // The list gives amounts and prices as text, unlike the profile, where balances are numbers.
  EXPECT_EQ(answer.Result()[0]["items"]["token"], "5");
  EXPECT_EQ(answer.Result()[0]["local_price"], "4.99");
  EXPECT_EQ(answer.Result()[0]["iap"]["google_play_product_id"], "tokens_5");
}

TEST(Ads, WatchedAdsAddUp) {
  BackendHarness b;
  Player player = b.NewPlayer();
  ASSERT_TRUE(b.Call("ads/watch", player.Auth({{"revenue", 0.012}})).Ok());
  ASSERT_TRUE(b.Call("ads/watch", player.Auth({{"revenue", 0.02}})).Ok());
  EXPECT_EQ(b.Call("ads/watch", player.Auth({{"revenue", -1}})).Code(), "field_invalid");
  Json profile = b.Profile(player);
  EXPECT_EQ(profile["ads_viewed"], 2);
  // 0.012 and 0.02 have no exact binary form, so the sum is compared with a tolerance. The refused
  // -1 is in neither the sum nor the count.
  EXPECT_NEAR(profile["lifetime_ads_revenue"].get<double>(), 0.032, 1e-12);
}

TEST(ServerEvents, CreditsQueueEventsUntilCommitted) {
  BackendHarness b;
  Player player = b.NewPlayer();
  b.SetTokens(player, 30);
  ASSERT_TRUE(b.Call("withdraw/create", player.Auth({{"amount", 10}, {"email", "pay@example.com"}})).Ok());
  ASSERT_TRUE(b.Call("shop/iap/debug-purchase", player.Auth({{"transaction_id", "T1"},
                                                              {"sku_id", "tokens_5"},
                                                              {"currency_code", "USD"},
                                                              {"localized_price", 499}}))
                  .Ok());
  auto events = b.Call("analytics/get", player.Auth({{"cnt", 32}})).Result();
  // One event for the payout and one for the purchase; setting the balance directly queued none.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["type"], "server_withdraw_created");
  EXPECT_EQ(events[0]["data"]["amount"], 10.0);
  EXPECT_EQ(events[0]["time"], "2024-03-01T00:00:00Z");
  EXPECT_EQ(events[1]["type"], "server_purchase_credited");
  EXPECT_EQ(events[1]["props"]["is_payer"], true);
  // The number rises in the order of the operations, and it is what analytics/commit takes to name
  // an event.
  EXPECT_LT(events[0]["no"].get<uint64_t>(), events[1]["no"].get<uint64_t>());
  // cnt caps the answer, and reading removes nothing: both events are still queued when the commit
  // below comes.
  EXPECT_EQ(b.Call("analytics/get", player.Auth({{"cnt", 1}})).Result().size(), 1u);
  EXPECT_EQ(b.Call("analytics/get", b.NewPlayer().Auth({{"cnt", 32}})).Result(), Json::array()) << "per player";

  ASSERT_TRUE(b.Call("analytics/commit", player.Auth({{"no", events[0]["no"]}})).Ok());
  auto rest = b.Call("analytics/get", player.Auth({{"cnt", 32}})).Result();
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0]["no"], events[1]["no"]);
  // 0 matches no queued event, so the commit succeeds and the remaining one stays.
  ASSERT_TRUE(b.Call("analytics/commit", player.Auth({{"no", 0}})).Ok());
  EXPECT_EQ(b.Call("analytics/get", player.Auth({{"cnt", 32}})).Result().size(), 1u);
}

}  // namespace
}  // namespace BackendTests
