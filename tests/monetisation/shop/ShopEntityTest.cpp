// The shop's own state across starts: an older version's device-wide save moves into the
// player's store, the buy command follows the purchase state, a change of method resets it,
// a product without tokens is listed but adds nothing, a failed list leaves the shop empty.
#include "ShopFixture.h"
#include "engine/Preferences.h"

namespace ShopTests {
namespace {

// Drives the shop through the properties and stores it shares with the fixture, comparing the live
// purchase state with the saved copy and with what the buy command allows. A saved state or a
// backend fault must be in place before StartSession(), because the shop reads storage while it is
// being created. Checks made before Run() therefore see the work of creation alone, and checks
// after it also see the backend's answers.
class ShopEntityTest : public ShopFixture {};

TEST_F(ShopEntityTest, AnOlderVersionsSavedStateMovesIntoThePlayersStore) {
  // The old save is a bare number under a device-wide key. 1 comes back below as
  // PurchaseState::Processing, so renumbering that enum would change what such a save means.
  Engine::Preferences::SetInt(ShopEntity::PURCHASE_STATE, 1);
  Engine::Preferences::SetString(ShopEntity::PURCHASE_SOURCE, "combined_main");
  StartSession();
  EXPECT_FALSE(Engine::Preferences::HasKey(ShopEntity::PURCHASE_STATE));
  EXPECT_EQ(local->Load<PurchaseState>(ShopEntity::PURCHASE_STATE), PurchaseState::Processing);
  EXPECT_EQ(purchaseSource->Value(), "combined_main");
  // The restored Processing state blocks buying at once, before any frame has run.
  EXPECT_FALSE(buyAvailable->Value());
  // No order was stored with it: nothing to validate, the shop is available.
  Run();
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_TRUE(buyAvailable->Value());
}

TEST_F(ShopEntityTest, ChangingToTheStoreBetweenStartsResetsThePurchase) {
  struct Case {
    ShoppingMethod last, current;
    bool reset;
  } cases[] = {{ShoppingMethod::PAYPAL, ShoppingMethod::IAP, true},
               {ShoppingMethod::IAP, ShoppingMethod::PAYPAL, false},
               {ShoppingMethod::PAYPAL, ShoppingMethod::PAYPAL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.current));
    // The previous case's session must end before the stores are written, or its shop would still
    // be running on them. On the first pass there is no session to end.
    EndSession();
    local->Save(ShopEntity::LAST_SESSION_METHOD, c.last);
    local->Save(ShopEntity::PURCHASE_STATE, PurchaseState::Pending);
    local->Save(ShopEntity::PURCHASE_SOURCE, std::string("tab"));
    StartSession(c.current);
    // Only the step from PAYPAL to IAP discards the purchase. From IAP to PAYPAL both Pending and
    // "tab" survive, though the last method is rewritten to the current one either way.
    EXPECT_EQ(purchaseState->Value(), c.reset ? PurchaseState::Available : PurchaseState::Pending);
    EXPECT_EQ(purchaseSource->Value(), c.reset ? "unknown" : "tab");
    EXPECT_EQ(local->Load<ShoppingMethod>(ShopEntity::LAST_SESSION_METHOD), c.current);
  }
}

TEST_F(ShopEntityTest, TheBuyCommandRunsOnlyWhileAPurchaseMayStart) {
  StartSession();
  Run();
  for (auto [state, available] : {std::pair{PurchaseState::Pending, false},
                                  {PurchaseState::Processing, false},
                                  {PurchaseState::Available, true}}) {
    // The effects are synchronous: availability, the command's switch and the saved value are all
    // read back without a frame in between.
    purchaseState->SetValue(state);
    EXPECT_EQ(buyAvailable->Value(), available);
    EXPECT_EQ(tryBuy->CanExecute().Value(), available);
    EXPECT_EQ(local->Load<PurchaseState>(ShopEntity::PURCHASE_STATE), state);
  }
}

TEST_F(ShopEntityTest, AProductWithoutTokensIsListedButBuysNothing) {
  StartSession();
  Run();
  auto free = std::make_shared<ProductData>();
  free->id = "sticker";
  free->local_price = "0.99";
  // The collection is shared with the shop, so adding to it here is enough for the purchase code
  // to see the product.
  products->Add(free);
  Buy("sticker");
  Run();
  // Buy() expects the command to accept the product, so the refusal comes later, through the
  // failure trigger.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(purchaseState->Value(), PurchaseState::Available);
  EXPECT_EQ(env.CountContaining("Try start Paypal purchase without product items by id \"tokens\"!"), 1u);
  EXPECT_EQ(tokens->Value(), 0);
}

TEST_F(ShopEntityTest, AFailedListLeavesTheShopEmptyUntilTheNextStart) {
  // The fault is used up by one call. The list stays empty through the whole retry window, so a
  // malformed answer is not asked for again, and the restart gets a good one.
  backend->Faults().Add(Backend::Fault::Parse("shop/list:malformed,calls=1", backend.Now()));
  StartSession();
  RunOut();
  EXPECT_FALSE(shop->IsInitialized());
  EXPECT_EQ(products->Count(), 0u);
  EXPECT_EQ(env.CountContaining("the products are not known"), 1u);
  Restart();
  Run();
  EXPECT_TRUE(shop->IsInitialized());
  EXPECT_EQ(products->Count(), 4u);
}

}  // namespace
}  // namespace ShopTests
