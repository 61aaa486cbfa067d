// Buying tokens through the platform store, end to end against the backend stand-in on an
// Android device: the store's prices complete the products, the backend checks the receipt
// before the purchase is confirmed to the store and credited, a check lost on the way leaves
// the purchase pending at the store until a later start hands it over again.
#include "ShopFixture.h"
#include "app/monetisation/shop/IapPurchasePm.h"
#include "framework/purchasing/StoreIapController.h"

namespace ShopTests {
namespace {

using Vornek::Framework::Purchasing::StoreIapController;

// Runs purchases with a scripted store on one side and the backend on the other, and follows each
// through Processing, Pending and Available. SetUp() starts an IAP session and lets it load, so
// every fixture test begins with a merged product list. Tests script the store's answer or a
// backend fault before calling Buy(), then compare the store's pending list, the counters and the
// server's balance. The plain tests at the end check the price and receipt helpers without a shop.
class StorePurchaseTest : public ShopFixture {
 protected:
  void SetUp() override {
    Engine::Application::SetPlatform("android");
    // The catalogue must be filled before the session asks for prices. "unknown_sku" covers the
    // opposite gap: an entry the store has but the backend does not list adds no product.
    store->SetCatalogue({{"tokens_5", "4.99", "EUR"}, {"tokens_10", "9", "EUR"}, {"unknown_sku", "1.00", "EUR"}});
    StartSession(ShoppingMethod::IAP);
    Run();
  }
  // The platform is a process-wide setting and would leak into later tests. This runs before the
  // fixture's destructor, so the session itself ends with the platform already cleared.
  void TearDown() override { Engine::Application::SetPlatform(""); }
};

TEST_F(StorePurchaseTest, ThePurchaseIsConfirmedToTheStoreOnlyAfterTheBackendCheckedIt) {
  ASSERT_TRUE(shop->IsInitialized());
  ASSERT_EQ(products->Count(), 2u) << "only the products the store knows";
  EXPECT_EQ(Product("tokens_5")->local_price, "4.99");
  // The catalogue says "9"; the controller's two-decimal format turns it into "9.00".
  EXPECT_EQ(Product("tokens_10")->local_price, "9.00");
  EXPECT_EQ(Product("tokens_10")->currency, "EUR");
  EXPECT_EQ(Product("tokens_5")->storeId, "tokens_5");
  // Holding the store's answer makes Processing observable. Without it the state could have moved
  // on by the time Buy() returns.
  store->Answers().Script("Purchase", Sdk::Reply::Hold());
  Buy("tokens_5");
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Processing);
  EXPECT_FALSE(buyAvailable->Value());
  EXPECT_EQ(analytics.Field("purchase_start", "sku_id"), "com.vornek.quintar.tokens5");
  store->Answers().ReleaseHeld("Purchase");
  // No frame has run since the release, so the backend's answer cannot have been handled yet. This
  // is the window in which the purchase must be neither confirmed nor reported.
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Pending);
  EXPECT_EQ(successes, 0) << "reported before the backend checked it";
  EXPECT_EQ(store->Pending().size(), 1u);
  Run();
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_TRUE(store->Pending().empty());
  EXPECT_EQ(successes, 1);
  // The client's balance and the server's are checked separately, because a credit made on one
  // side only would pass a single check.
  EXPECT_EQ(tokens->Value(), 5);
  EXPECT_EQ(ServerTokens(), 5);
  EXPECT_EQ(analytics.Field("purchase_bank", "purchase_status"), "success");
  EXPECT_EQ(analytics.Field("purchase_bank", "local_price"), "4.99");
}

TEST_F(StorePurchaseTest, AStoreFailureIsADeclineAndTheShopIsAvailableAgain) {
  store->Answers().Script("Purchase", Sdk::Reply::Fail("declined"));
  Buy("tokens_5");
  Run();
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_TRUE(buyAvailable->Value());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(analytics.Field("purchase_bank", "purchase_status"), "decline");
  EXPECT_EQ(ServerTokens(), 0);
}

TEST_F(StorePurchaseTest, ACheckLostOnTheWayIsRepeatedWhenTheStoreHandsThePurchaseOverAgain) {
  // One 503 is enough: the purchase is still pending after the whole retry window, so the check is
  // not repeated within this session.
  backend->Faults().Add(Backend::Fault::Parse("shop/iap/google-play-purchase:status=503,calls=1", backend.Now()));
  Buy("tokens_10");
  RunOut();
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Pending);
  EXPECT_EQ(store->Pending().size(), 1u);
  // The failure is reported although the purchase is not over. It stays Pending and unconfirmed,
  // which is what lets the store hand it over again.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(store->Calls().CountOf("ConfirmPendingPurchase"), 0u);
  EXPECT_EQ(ServerTokens(), 0);
  Restart(ShoppingMethod::IAP);
  Run();
  EXPECT_TRUE(store->Pending().empty());
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_EQ(ServerTokens(), 10);
  // And once only: the next start finds nothing pending.
  Restart(ShoppingMethod::IAP);
  Run();
  // A second credit for the same purchase would make this 20.
  EXPECT_EQ(ServerTokens(), 10);
}

TEST_F(StorePurchaseTest, AnUnreadableReceiptIsSentAsFailedAndRefused) {
  store->SetNextPayload("not json");
  Buy("tokens_5");
  Run();
  // Unlike a store decline, a refused receipt leaves the state at Pending: the store has already
  // taken the purchase and it was not confirmed.
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Pending);
  EXPECT_EQ(env.CountContaining("Can't get token from receipt!"), 1u);
  EXPECT_GE(env.CountContaining("The receipt is not valid"), 1u);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(ServerTokens(), 0);
}

// Digits beyond the second decimal are cut, so "0.999" gives 99 and not 100. "19.99" guards
// against plain floating-point arithmetic: as a double, 19.99 * 100 falls just below 1999 and
// would be cut to 1998. Empty, unreadable and negative prices give 0.
TEST(IapPurchasePm, PricesGoInHundredthsWithoutRounding) {
  struct Case {
    const char* price;
    uint32_t hundredths;
  } cases[] = {{"4.99", 499}, {"19.99", 1999}, {"0.999", 99}, {"5", 500}, {"1234.5", 123450},
               {"0.1", 10},   {"", 0},         {"abc", 0},    {"-1", 0}};
  for (const auto& c : cases) EXPECT_EQ(IapPurchasePm::Hundredths(c.price), c.hundredths) << c.price;
}

// The Google receipt is nested three deep: Payload is a string of JSON, its "json" is again a
// string of JSON, and purchaseToken sits inside that. The payload reader needs the outer level
// only, so "MIIT-receipt" is returned as it is while the token reads "failed". That word is an
// ordinary return value, not an error.
TEST(IapPurchasePm, ReceiptReadersGiveFailedForWhatTheyCannotRead) {
  const std::string google =
      R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok-1\\\"}\"}"})";
  struct Case {
    std::string receipt;
    std::string token, payload;
  } cases[] = {
      {google, "tok-1", R"({"json":"{\"purchaseToken\":\"tok-1\"}"})"},
      {R"({"Payload":"MIIT-receipt"})", "failed", "MIIT-receipt"},
      {R"({"Payload":"not json"})", "failed", "not json"},
      {"", "failed", "failed"},
      {R"({"Store":"x"})", "failed", "failed"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IapPurchasePm::GetPurchaseTokenFromReceipt(c.receipt), c.token) << c.receipt;
    EXPECT_EQ(IapPurchasePm::GetPayloadFromReceipt(c.receipt), c.payload) << c.receipt;
  }
}

// This formatter rounds, whereas Hundredths() cuts: "0.999" becomes "1.00" here but 99 there. The
// two are not interchangeable. An unreadable price gives an empty text, not "0.00".
TEST(StoreIapController, PricesAreWrittenWithTwoDecimalsInvariant) {
  struct Case {
    const char* price;
    const char* text;
  } cases[] = {{"4.99", "4.99"}, {"5", "5.00"}, {"1234.5", "1234.50"}, {"0.999", "1.00"}, {"x", ""}};
  for (const auto& c : cases) EXPECT_EQ(StoreIapController::FormatPrice(c.price), c.text) << c.price;
}

}  // namespace
}  // namespace ShopTests
