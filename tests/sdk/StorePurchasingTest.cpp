// The store purchasing stand-in: the store knows the configured products it sells, answers a
// purchase on a later frame, keeps it pending until confirmed and hands a pending one over
// again at the next initialisation; scripted failures reach the listener.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "sdk/store/StorePurchasing.h"

namespace Sdk {
namespace {

// Keeps what the store reports so that tests can check it after a frame. The reasons for failures
// are not kept, just the message or the product.
struct Listener : IStoreListener {
  void OnInitialized(const std::vector<StoreProduct>& p) override {
    // Replaced at each initialisation, whereas purchases adds up across them; that is how a
    // purchase handed over twice becomes visible.
    products = p;
    ++initialized;
  }
  void OnInitializeFailed(InitializationFailureReason, const std::string& message) override { failure = message; }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
    purchases.push_back(args.purchasedProduct);
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason) override { failed.push_back(product); }
  std::vector<StoreProduct> products, purchases, failed;
  std::string failure;
  int initialized = 0;
  // With Pending the store keeps the purchase until ConfirmPendingPurchase() is called. A test can
  // set another answer before the purchase arrives.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class StorePurchasingTest : public EngineFixture {
 protected:
  // Product "a" is sold under the store id "sku_a", while "b" has no store id and is looked up as
  // "b". The answer reaches the listener on a later frame, so call Step() afterwards.
  void Initialize() {
    store->Initialize(listener,
                      {{"a", StoreProductType::Consumable, {{StoreNames::GOOGLE_PLAY, "sku_a"}}},
                       {"b", StoreProductType::Consumable, {}}},
                      false);
  }
  Installed<StorePurchasing>::Scope store;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(StorePurchasingTest, APurchaseStaysPendingUntilConfirmedAndComesBackAtTheNextStart) {
  // Entries are matched by store id: "sku_a" and "b" belong to configured products, "sku_z" to
  // none, so the listener receives two products.
  store->SetCatalogue({{"sku_a", "4.99", "USD"}, {"b", "1", "USD"}, {"sku_z", "2", "USD"}});
  store->InitiatePurchase("a");  // not initialised yet: dropped
  Initialize();
  EXPECT_EQ(listener->initialized, 0);
  Step();
  ASSERT_EQ(listener->products.size(), 2u);
  EXPECT_EQ(listener->products[0].definition.storeSpecificId, "sku_a");
  EXPECT_EQ(listener->products[0].metadata->localizedPrice, "4.99");

  store->InitiatePurchase("a");
  Step();
  ASSERT_EQ(listener->purchases.size(), 1u);
  EXPECT_NE(listener->purchases[0].receipt.find("purchaseToken"), std::string::npos);
  EXPECT_EQ(store->Pending().size(), 1u);
  // Initialising again stands for the next start of the app: the unconfirmed purchase goes through
  // ProcessPurchase() a second time.
  Initialize();
  Step();
  EXPECT_EQ(listener->purchases.size(), 2u) << "not handed over again";
  store->ConfirmPendingPurchase(listener->purchases[1]);
  // Both deliveries were the same purchase, so one confirmation empties the list.
  EXPECT_TRUE(store->Pending().empty());
  // The dropped early call is recorded too, which makes two with the later one.
  EXPECT_EQ(store->Calls().CountOf("InitiatePurchase"), 2u);
}

TEST_F(StorePurchasingTest, ScriptedFailuresReachTheListener) {
  store->SetCatalogue({{"sku_a", "4.99", "USD"}});
  // Used up by the first Initialize(); the second one succeeds and opens the store for purchases.
  store->Answers().Script("Initialize", Reply::Fail("no store"));
  Initialize();
  Step();
  EXPECT_EQ(listener->failure, "no store");
  Initialize();
  Step();
  // The script key is "Purchase", although the call is recorded as "InitiatePurchase".
  store->Answers().Script("Purchase", Reply::Fail("declined"));
  store->InitiatePurchase("a");
  store->InitiatePurchase("b");  // configured, but not sold
  Step();
  // "a" fails by the scripted reply and "b" because the catalogue does not list it. Neither
  // reaches ProcessPurchase() or stays pending.
  ASSERT_EQ(listener->failed.size(), 2u);
  EXPECT_TRUE(listener->purchases.empty());
  EXPECT_TRUE(store->Pending().empty());
}

}  // namespace
}  // namespace Sdk
