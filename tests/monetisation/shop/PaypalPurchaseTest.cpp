// Buying tokens with a PayPal order, end to end against the backend stand-in: the checkout in
// the in-app browser, the return link through the platform's deep link, the backend's
// validation, the credit (here and on the server) and the analytics; return links that must
// not count, a purchase interrupted by the app being killed, a validation lost on the way.
#include "ShopFixture.h"

namespace ShopTests {
namespace {

// Each test starts with a running session and an initialised shop. The usual course is to start an
// order, settle it on the backend, come back by link, by closing the browser or by a restart, and
// then compare the client's tokens with the server's.
class PaypalPurchaseTest : public ShopFixture {
 protected:
  void SetUp() override {
    StartSession();
    Run();
    ASSERT_TRUE(shop->IsInitialized());
  }
  // Starts buying 10 tokens; the order id from the checkout the browser opened.
  std::string StartOrder() {
    Buy("tokens_10");
    Run();
    auto open = webView->Open();
    // ASSERT cannot be used in a function that returns a value, so a missing checkout is recorded
    // here and an empty id returned.
    EXPECT_EQ(open.size(), 1u);
    if (open.empty()) return "";
    const std::string url = open.front()->Url();
    EXPECT_EQ(purchaseState->Value(), PurchaseState::Processing);
    // Takes all that follows "token=", six characters long, so the id has to be the last argument
    // of the checkout address.
    return url.substr(url.find("token=") + 6);
  }
  void FollowReturn(const std::string& link) {
    auto open = webView->Open();
    // A failed ASSERT leaves only this helper, and the calling test goes on with its own checks.
    ASSERT_EQ(open.size(), 1u) << "no checkout open";
    open.front()->FollowLink(link);
    Run();
  }
  // A running total, so tests take it beforehand and look at the difference.
  size_t Validations() { return env.CountContaining("paypal/validate-order"); }
};

TEST_F(PaypalPurchaseTest, AnApprovedOrderIsValidatedAndCreditedHereAndOnTheServer) {
  EXPECT_EQ(products->Count(), 4u);
  EXPECT_EQ(analytics.Field("first_loading_time", "step_name"), "<not sent>") << "start-up analytics are off here";
  const std::string order = StartOrder();
  // No second purchase can begin while this one is in Processing.
  EXPECT_FALSE(buyAvailable->Value());
  EXPECT_EQ(analytics.Field("purchase_start", "source"), "combined_main");
  // The order is approved before the link is followed, because the backend's answer decides the
  // outcome, not the success link itself.
  ASSERT_EQ(backend->DecidePaypalOrder(order, true), "approved");
  FollowReturn("quintar://paypal-success?token=" + order + "&PayerID=PAYER1");

  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_TRUE(buyAvailable->Value());
  EXPECT_EQ(tokens->Value(), 10);
  EXPECT_EQ(ServerTokens(), 10);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(webView->Open().empty()) << "the checkout stays open";
  EXPECT_EQ(browserClosedByPlayer, 0);
  EXPECT_TRUE(payer->Value());
  EXPECT_EQ(paymentsSum->Value(), 10);
  EXPECT_EQ(analytics.Field("purchase_bank", "purchase_status"), "success");
  EXPECT_EQ(analytics.Field("currency_earn", "source"), "bank_combined_main");
  EXPECT_EQ(local->Load<PurchaseState>(ShopEntity::PURCHASE_STATE), PurchaseState::Available);
  // The id stays stored after the purchase is complete, so its presence alone does not mean that
  // an order is open.
  EXPECT_EQ(remote->Load<std::string>(PaypalPurchasePm::NOT_FINISHED_TRANSACTION_ID_KEY), order);
  // The id by itself may be logged. Followed by "&" it can only come from the return link, where
  // PayerID comes next.
  EXPECT_EQ(env.AllText().find(order + "&"), std::string::npos) << "a return link's arguments reached the log";
}

// What each return link does to a waiting order that PayPal did not approve.
TEST_F(PaypalPurchaseTest, ReturnLinksCountOnlyForTheWaitingOrder) {
  // The expected outcome of one link: the purchase state, whether the checkout stays open, the
  // failures raised and the purchase_bank status, if one is sent at all.
  struct Case {
    const char* name;
    std::string link;  // ORDER: the waiting order's id
    PurchaseState state;
    bool stillWaiting;
    int failures;
    const char* bankStatus;
  } cases[] = {
      {"cancel", "quintar://paypal-cancel?token=ORDER", PurchaseState::Available, false, 1, "decline"},
      {"foreign token", "quintar://paypal-success?token=EC-FOREIGN&PayerID=X", PurchaseState::Processing, true, 0,
       "<not sent>"},
      {"no token", "quintar://paypal-success?PayerID=X", PurchaseState::Processing, true, 0, "<not sent>"},
      {"success not paid", "quintar://paypal-success?token=ORDER", PurchaseState::Available, false, 1, "decline"},
      {"other path", "quintar://open?token=ORDER", PurchaseState::Processing, false, 1, "<not sent>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();  // a fresh session each, so analytics and state start over
    Run();
    // Clears what the previous case left behind: a stored order id or a state other than Available
    // would carry over into this one.
    remote->values.clear();
    purchaseState->SetValue(PurchaseState::Available);
    failures = 0;
    const size_t bankEvents = analytics.Count("purchase_bank");
    const std::string order = StartOrder();
    std::string link = c.link;
    // Puts the real id in place of the five-letter ORDER. The foreign and the missing token have
    // no such mark and stay as written.
    if (auto at = link.find("ORDER"); at != std::string::npos) link.replace(at, 5, order);
    const size_t validations = Validations();
    FollowReturn(link);
    EXPECT_EQ(purchaseState->Value(), c.state);
    EXPECT_EQ(webView->Open().size(), c.stillWaiting ? 1u : 0u);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(tokens->Value(), 0);
    EXPECT_EQ(ServerTokens(), 0);
    // Without a new event the count must not move; looking at the field alone could pick up an
    // earlier event.
    if (std::string(c.bankStatus) == "<not sent>") {
      EXPECT_EQ(analytics.Count("purchase_bank"), bankEvents);
    } else {
      EXPECT_EQ(analytics.Field("purchase_bank", "purchase_status"), c.bankStatus);
    }
    // Checked only for links that leave the order waiting, since the others may well lead to a
    // validation.
    if (c.stillWaiting) {
      EXPECT_EQ(Validations(), validations) << "a link not for this order asked the backend";
    }
    // Comes after the checks because closing the checkout triggers a validation of its own; it
    // leaves no browser open for the next case.
    if (!webView->Open().empty()) webView->Open().front()->PressClose();
    Run();
  }
}

TEST_F(PaypalPurchaseTest, ClosingTheBrowserValidatesOnceAndALaterLinkFindsNothingWaiting) {
  const std::string order = StartOrder();
  ASSERT_EQ(backend->DecidePaypalOrder(order, true), "approved");
  // The player closes the browser without any return link, and the paid order must still be found
  // and credited.
  ASSERT_TRUE(webView->Open().front()->PressClose());
  Run();
  EXPECT_EQ(browserClosedByPlayer, 1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(tokens->Value(), 10);
  const size_t validations = Validations();
  // Sent through the application because no checkout is open any more to follow it.
  Engine::Application::ActivateDeepLink("quintar://paypal-success?token=" + order + "&PayerID=P");
  Run();
  EXPECT_EQ(Validations(), validations);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(tokens->Value(), 10);
  EXPECT_EQ(ServerTokens(), 10);
}

TEST_F(PaypalPurchaseTest, AnOrderLeftByAKilledAppIsValidatedOnceSilentlyAtTheNextStart) {
  const std::string order = StartOrder();
  ASSERT_EQ(backend->DecidePaypalOrder(order, true), "approved");
  // The app dies with the order in Processing; the player paid meanwhile.
  const size_t validations = Validations();
  Restart();
  // Read before Run, so this is the state restored from storage, not the result of a validation.
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Processing);
  Run();
  // The stored order is validated exactly once, without the player doing anything.
  EXPECT_EQ(Validations() - validations, 1u);
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_EQ(tokens->Value(), 10);
  EXPECT_EQ(ServerTokens(), 10);
  EXPECT_EQ(successes, 0) << "a silent validation raised a screen trigger";
  EXPECT_EQ(analytics.Field("purchase_bank", "purchase_status"), "success");
  // A further start finds nothing to do.
  Restart();
  Run();
  // The difference is still 1 after the second restart, so the finished order was not asked about
  // again.
  EXPECT_EQ(Validations() - validations, 1u);
  EXPECT_EQ(ServerTokens(), 10);
}

TEST_F(PaypalPurchaseTest, AValidationReplayedAfterACrashCreditsOnce) {
  const std::string order = StartOrder();
  ASSERT_EQ(backend->DecidePaypalOrder(order, true), "approved");
  // The validation reached the server, and the app died before its answer came back.
  auto answer =
      backend.Call("paypal/validate-order", {{"id", player.id}, {"token", player.token}, {"order_id", order}});
  // From here the server has already settled the order, while the client still has it in
  // Processing.
  ASSERT_EQ(answer["result"]["validated"], true);
  Restart();
  Run();
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  // The client asks again after the restart, and the server must answer without adding another 10
  // tokens.
  EXPECT_EQ(ServerTokens(), 10) << "credited twice";
  // The client had not booked the purchase before it died, so the one event comes from the replay.
  EXPECT_EQ(analytics.Count("purchase_bank"), 1u);
}

TEST_F(PaypalPurchaseTest, AValidationLostOnTheWayStaysPendingAndIsAskedAgain) {
  const std::string order = StartOrder();
  ASSERT_EQ(backend->DecidePaypalOrder(order, true), "approved");
  // The order itself is approved; only the answers to its validation fail, with status 503 and a
  // limit of three calls.
  backend->Faults().Add(Backend::Fault::Parse("paypal/validate-order:status=503,calls=3", backend.Now()));
  FollowReturn("quintar://paypal-success?token=" + order + "&PayerID=P");
  RunOut();
  // Pending keeps the order alive: no answer is not a refusal, so it is neither declined nor
  // released for a new purchase.
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Pending);
  EXPECT_FALSE(buyAvailable->Value());
  EXPECT_EQ(failures, 1) << "the screen is told it did not go through";
  EXPECT_EQ(analytics.Count("purchase_bank"), 0u) << "booked as a decline";
  EXPECT_EQ(tokens->Value(), 0);
  // One retry interval later the fault is used up, and the same order goes through without a new
  // purchase.
  Run(PaypalPurchasePm::RETRY_SECONDS);
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_EQ(tokens->Value(), 10);
  EXPECT_EQ(ServerTokens(), 10);
  EXPECT_EQ(analytics.Field("purchase_bank", "purchase_status"), "success");
}

TEST_F(PaypalPurchaseTest, AFailedOrderRequestChangesNothing) {
  backend->Faults().Add(Backend::Fault::Parse("paypal/create-order:malformed,calls=3", backend.Now()));
  Buy("tokens_10");
  RunOut();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_TRUE(webView->Open().empty());
  // No order id was stored, so the next start has nothing to validate.
  EXPECT_TRUE(remote->values.empty());
}

}  // namespace
}  // namespace ShopTests
