// The store purchase controller over the store stand-in: what it registers, that it does
// nothing before the store is ready, that a disposed controller takes no late answer, and
// that it never confirms a purchase by itself.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "framework/purchasing/StoreIapController.h"

namespace {

using namespace Vornek::Framework::Purchasing;
namespace FRx = Vornek::Framework::Rx;

// Returns a shared object, since the tests later check that the controller hands back the same
// instance and writes prices into it.
ProductDataPtr Product(std::string id, std::string apple, std::string google) {
  auto product = std::make_shared<ProductData>();
  product->id = std::move(id);
  product->iap = {std::move(apple), std::move(google)};
  return product;
}

class StoreIapControllerTest : public EngineFixture {
 protected:
  // The ready callback captures the fixture, so a controller must not report after the fixture is
  // gone. The events are shared, which lets a test play the app's side by notifying them.
  std::shared_ptr<StoreIapController> Create() {
    return StoreIapController::Create({
        .productsConfiguration = configured,
        .storeInitialized =
            [this](const std::vector<ProductDataPtr>& p) {
              known = p;
              ++readyCalls;
            },
        .startPurchaseEvent = start,
        .purchaseSucceededEvent = succeeded,
        .purchaseFailedEvent = failed,
        .confirmPendingPurchaseEvent = confirm,
        .restorePurchases = nullptr,
        .useFakePurchases = false,
    });
  }

  Sdk::Installed<Sdk::StorePurchasing>::Scope store;
  LogCapture log;
  // Product a has an id for both stores; b has only a blank and an empty one, so it is registered
  // without store ids.
  std::vector<ProductDataPtr> configured = {Product("a", "com.x.a", "a_gp"), Product("b", " ", "")};
  std::vector<ProductDataPtr> known;
  int readyCalls = 0;
  std::shared_ptr<FRx::ReactiveEvent<std::string>> start = std::make_shared<FRx::ReactiveEvent<std::string>>();
  std::shared_ptr<FRx::ReactiveEvent<Sdk::PurchaseEventArgs>> succeeded =
      std::make_shared<FRx::ReactiveEvent<Sdk::PurchaseEventArgs>>();
  std::shared_ptr<FRx::ReactiveEvent<Sdk::StoreProduct>> failed =
      std::make_shared<FRx::ReactiveEvent<Sdk::StoreProduct>>();
  std::shared_ptr<FRx::ReactiveEvent<Sdk::StoreProduct>> confirm =
      std::make_shared<FRx::ReactiveEvent<Sdk::StoreProduct>>();
};

TEST_F(StoreIapControllerTest, RegistersEveryProductAndDoesNothingBeforeTheStoreIsReady) {
  // The catalogue knows only a_gp, so product a is found through its Google id and b stays
  // unknown.
  store->SetCatalogue({{"a_gp", "4.5", "USD"}});
  auto controller = Create();
  ASSERT_EQ(store->Configured().size(), 2u);
  EXPECT_EQ(store->Configured()[0].storeIds.at(Sdk::StoreNames::APPLE_APP_STORE), "com.x.a");
  EXPECT_TRUE(store->Configured()[1].storeIds.empty()) << "blank store ids are left out";
  EXPECT_EQ(store->UseFakeStoreAlways(), false);

  // Nothing has stepped yet, so the store is not ready: the purchase request starts nothing, and
  // the confirmation is refused with an error in the log.
  start->Notify("a");
  confirm->Notify({});
  EXPECT_EQ(store->Calls().CountOf("InitiatePurchase"), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Confirm pending purchase called on uninitialized controller"));

  // Initialisation completes during this step, and the ready callback runs exactly once.
  Step();
  ASSERT_EQ(readyCalls, 1);
  // Only products the store knows are reported, so b is missing although it was registered.
  ASSERT_EQ(known.size(), 1u);
  EXPECT_EQ(known[0], configured[0]) << "the configured object itself";
  // The store's price "4.5" is written into the configured product with two decimals, as "4.50".
  EXPECT_EQ(configured[0]->local_price, "4.50");
  EXPECT_EQ(configured[1]->local_price, "") << "unknown to the store";

  int purchases = 0;
  succeeded->Subscribe([&](const Sdk::PurchaseEventArgs&) { ++purchases; });
  start->Notify("a");
  Step();
  EXPECT_EQ(purchases, 1);
  // Nobody notified the confirm event, so the purchase must still be pending. Confirming is left
  // to the app, which can grant the goods first.
  EXPECT_EQ(store->Pending().size(), 1u) << "confirmed without the app";
  controller->Dispose();
}

TEST_F(StoreIapControllerTest, ADisposedControllerTakesNoLateAnswer) {
  store->SetCatalogue({{"a_gp", "1", "USD"}});
  auto controller = Create();
  // Disposed while initialisation is still under way; the answer arrives in the next step and must
  // be dropped, leaving readyCalls at 0.
  controller->Dispose();
  Step();
  EXPECT_EQ(readyCalls, 0);
  // Makes the next initialisation fail, so the second controller logs the reason and never becomes
  // ready.
  store->Answers().Script("Initialize", Sdk::Reply::Fail("unavailable"));
  auto second = Create();
  Step();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "InApp controller initialize failed. Message: unavailable Details: PurchasingUnavailable"));
  EXPECT_FALSE(second->IsReady());
  second->Dispose();
}

}  // namespace
