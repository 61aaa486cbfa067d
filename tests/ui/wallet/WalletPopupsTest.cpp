// The bank and the ad pop-ups on the app's own templates, driven as a player would: which
// token packages the bank offers, a purchase's overlay and result, the no-money pop-up's
// way to the bank, the ad series' progress text and close button, and the answers of the
// ads pop-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/wallet/AdsPopupScreenEntity.h"
#include "app/ui/wallet/BankScreenEntity.h"
#include "app/ui/wallet/MultipleAdShowScreenEntity.h"
#include "app/ui/wallet/NoAdsScreenEntity.h"
#include "app/ui/wallet/NoMoneyScreenEntity.h"
#include "app/ui/wallet/WalletTemplates.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Advertisements::AdsPopupScreenResult;
using Advertisements::MultipleAdsShowScreenData;
using Shoping::ProductDataPtr;
using Shoping::PurchaseData;
namespace FRx = Vornek::Framework::Rx;

// Sets the id and leaves the other fields at their defaults; the id is what these tests match
// packages and purchases by.
ProductDataPtr Product(std::string id) {
  auto product = std::make_shared<Vornek::Framework::Purchasing::ProductData>();
  product->id = std::move(id);
  return product;
}

// Shared base for the pop-up tests. The templates are filled in by the constructor, which
// GoogleTest runs before SetUp, so a derived SetUp can already rely on them.
class WalletPopupsTest : public ScreenFixture {
 protected:
  WalletPopupsTest() { WalletTemplates::AddTo(views); }

  ScreenViewsContent views;
};

// Plays the shop around the bank screen. The products collection is what the shop sells; a click
// on a package runs the buy command, which is recorded in purchases, and the test then fires
// success or failure in the shop's place. The two waiting triggers move one counter, so the
// overlay's state can be read at any point.
class BankScreenTest : public WalletPopupsTest {
 protected:
  void SetUp() override {
    WalletPopupsTest::SetUp();
    buy->Subscribe([this](const PurchaseData& data) { purchases.push_back(data); });
    // A counter tells more than a flag would: an overlay raised twice reads 2, and one taken down
    // without having been raised reads -1.
    showWaiting->Subscribe([this] { ++waiting; });
    hideWaiting->Subscribe([this] { --waiting; });
  }
  // Adds the ids to the fixture's own collection before the bank exists, so they pile up if a test
  // opens twice without clearing it. The caller has to step before looking at the view; source is
  // what later comes back in PurchaseData.
  std::shared_ptr<BankScreenEntity> Open(std::vector<std::string> ids, std::string source = "combined_main") {
    for (auto& id : ids) products->Add(Product(id));
    return BankScreenEntity::Create({
        .viewAsset = views.bankScreenView,
        .uiRoot = UiRootHandle(),
        .showWaitingScreen = showWaiting,
        .hideWaitingScreen = hideWaiting,
        .showScreenCtx = {std::move(source)},
        .products = products,
        .tryBuyProductCommand = buy,
        .onPurchaseSuccessful = success,
        .onPurchaseFailed = failure,
        .analyticsService = nullptr,
    });
  }
  // Lists the visible packages in the order of the view's buttons, not of the shop: products 25,
  // 99, 10 come out as tokens_10, tokens_25. The bank must have a view, as it is dereferenced
  // unchecked.
  static std::vector<std::string> Offered(const BankScreenEntity& bank) {
    std::vector<std::string> ids;
    for (const auto& product : bank.View()->productButtons)
      if (product->gameObject().ActiveSelf()) ids.push_back(product->productId);
    return ids;
  }

  std::shared_ptr<::Rx::ReactiveCollection<ProductDataPtr>> products =
      std::make_shared<::Rx::ReactiveCollection<ProductDataPtr>>();
  // Must stay declared above buy, which is built from it; members are initialized in declaration
  // order.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> available = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  // Can run only while available is true, so setting that to false plays a busy shop.
  std::shared_ptr<::Rx::ReactiveCommand<PurchaseData>> buy =
      std::make_shared<::Rx::ReactiveCommand<PurchaseData>>(*available);
  std::shared_ptr<FRx::ReactiveTrigger> showWaiting = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> hideWaiting = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> success = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> failure = std::make_shared<FRx::ReactiveTrigger>();
  std::vector<PurchaseData> purchases;
  int waiting = 0;
};

TEST_F(BankScreenTest, OffersOnlyTheProductsThatBothTheShopAndTheAssetKnow) {
  // tokens_99 has no view; the asset's tokens_5 and tokens_50 have no product.
  auto bank = Open({"tokens_25", "tokens_99", "tokens_10"});
  Step();
  // An assertion that ends the test, because Offered would otherwise dereference a null view.
  ASSERT_NE(bank->View(), nullptr);
  EXPECT_EQ(Offered(*bank), (std::vector<std::string>{"tokens_10", "tokens_25"}));
  EXPECT_FALSE(bank->View()->purchaseResultView->gameObject().ActiveSelf());
  // The shop's list changing while the bank is open (it arrived late, or was loaded again).
  products->Add(Product("tokens_50"));
  // No step in between: the bank has to follow the collection as it changes.
  EXPECT_EQ(Offered(*bank), (std::vector<std::string>{"tokens_10", "tokens_25", "tokens_50"}));
  products->Clear();
  EXPECT_TRUE(Offered(*bank).empty());
  products->Add(Product("tokens_5"));
  // The click comes after the list was filled, extended, cleared and filled again, so handlers
  // piling up with each change would record more than one purchase.
  ASSERT_TRUE(Click("Product_tokens_5"));
  ASSERT_EQ(purchases.size(), 1u) << "a package bound twice buys twice";
  EXPECT_EQ(purchases[0].product->id, "tokens_5");
}

TEST_F(BankScreenTest, ABuyShowsTheOverlayAndAnOutcomeHidesItAndShowsTheResult) {
  for (bool succeeded : {true, false}) {
    SCOPED_TRACE(succeeded ? "success" : "failure");
    // The record is shared by both passes, and the size check below expects just this pass's
    // purchase.
    purchases.clear();
    auto bank = Open({"tokens_10"}, "combined_tour_result");
    Step();
    ASSERT_TRUE(Click("Product_tokens_10"));
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].product->id, "tokens_10");
    EXPECT_EQ(purchases[0].source, "combined_tour_result");
    // The overlay is up between the click and the outcome, and the outcome brings the counter back
    // to 0.
    EXPECT_EQ(waiting, 1);
    (succeeded ? success : failure)->Notify();
    EXPECT_EQ(waiting, 0);
    auto& result = *bank->View()->purchaseResultView.Get();
    EXPECT_TRUE(result.gameObject().ActiveSelf());
    // Exactly one of the two roots may show, the one that matches the outcome.
    EXPECT_EQ(result.successRoot->ActiveSelf(), succeeded);
    EXPECT_EQ(result.failedRoot->ActiveSelf(), !succeeded);
    // Closing the result closes the whole bank.
    ASSERT_TRUE(Click("CloseButton", &result.gameObject()));
    EXPECT_TRUE(bank->IsDisposed());
    // Disposal is immediate, but the view is looked for again only after a step.
    Step();
    EXPECT_TRUE(Views<BankScreenView>().empty());
    // Without this the second pass would add tokens_10 next to the one from the first.
    products->Clear();
  }
}

TEST_F(BankScreenTest, WhileAPurchaseRunsNoOtherCanStartAndAStrangeOutcomeKeepsOthersWaiting) {
  auto bank = Open({"tokens_5", "tokens_10"});
  Step();
  // The buy command can no longer run, so the click is refused and neither a purchase nor an
  // overlay follows.
  available->SetValue(false);  // the shop is busy
  EXPECT_FALSE(Click("Product_tokens_5"));
  EXPECT_TRUE(purchases.empty());
  EXPECT_EQ(waiting, 0);
  // An outcome this bank did not wait for shows, but takes down no overlay it did not raise.
  success->Notify();
  // Still 0 and not -1: the bank hides the overlay only if its own purchase raised it.
  EXPECT_EQ(waiting, 0);
  EXPECT_TRUE(bank->View()->purchaseResultView->gameObject().ActiveSelf());
}

TEST_F(WalletPopupsTest, TheNoMoneyBankButtonOpensTheBankWithTheSameSourceAndCloses) {
  auto bankCommand = std::make_shared<::Rx::ReactiveCommand<ShowScreenCtx>>();
  std::vector<std::string> opened;
  // Stands for whoever opens the bank and keeps the source, which must arrive as the pop-up
  // received it.
  bankCommand->Subscribe([&](const ShowScreenCtx& screen) { opened.push_back(screen.source); });
  auto noMoney =
      NoMoneyScreenEntity::Create({views.noMoneyScreenView, UiRootHandle(), {"combined_league"}, bankCommand});
  Step();
  ASSERT_TRUE(Click("ShowBankButton"));
  EXPECT_EQ(opened, (std::vector<std::string>{"combined_league"}));
  EXPECT_TRUE(noMoney->IsDisposed());

  auto again = NoMoneyScreenEntity::Create({views.noMoneyScreenView, UiRootHandle(), {"combined_main"}, bankCommand});
  Step();
  ASSERT_TRUE(Click("CloseButton"));
  EXPECT_TRUE(again->IsDisposed());
  // Still the one entry from the first pop-up: closing the second must not open the bank.
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(WalletPopupsTest, TheAdSeriesScreenShowsItsProgressAndItsCloseButtonAsTheServiceSays) {
  // Declared first, so it is destroyed after the local screens and data that follow. It has to be
  // in place before the screens are created, since their text comes from its tables.
  Sdk::Installed<Sdk::Localization>::Scope localization;
  localization->LoadTables(std::filesystem::path(QUINTAR_ASSETS_DIR) / "localization");
  localization->SetCurrentLanguage("English");
  // The values are the current ad, the length of the series and whether the close button shows, so
  // this one reads as "1 of 3" without a button.
  auto data =
      std::make_shared<::Rx::ReactiveProperty<MultipleAdsShowScreenData>>(MultipleAdsShowScreenData{1, 3, false});
  auto close = std::make_shared<::Rx::ReactiveCommand<>>();
  auto manualClose = std::make_shared<::Rx::ReactiveCommand<>>();
  int manualCloses = 0;
  manualClose->Subscribe([&](const ::Rx::Unit&) { ++manualCloses; });
  auto first =
      MultipleAdShowScreenEntity::Create({views.multipleAdShowScreenView, UiRootHandle(), data, close, manualClose});
  // Shares the data and both commands with the first screen, to show at the end that a single
  // close reaches both.
  auto second =
      MultipleAdShowScreenEntity::Create({views.multipleAdShowScreenView, UiRootHandle(), data, close, manualClose});
  Step();
  auto* view = first->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->loadingAdsText->GetText(), "Loading ad 1 of 3");
  EXPECT_FALSE(view->closeButton->gameObject().ActiveSelf());
  data->SetValue({2, 3, true});
  EXPECT_EQ(view->loadingAdsText->GetText(), "Loading ad 2 of 3");
  ASSERT_TRUE(view->closeButton->gameObject().ActiveSelf());
  ASSERT_TRUE(view->closeButton->Click());
  // The button only reports the wish through manualClose; the screen stays until close is
  // executed.
  EXPECT_EQ(manualCloses, 1);
  EXPECT_FALSE(first->IsDisposed()) << "the service decides whether the series ends";
  // The data does not change here, so a different text can come only from the screen following the
  // language.
  localization->SetCurrentLanguage("Test");
  EXPECT_NE(view->loadingAdsText->GetText(), "Loading ad 2 of 3") << "a language change is not followed";
  close->Execute();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_TRUE(second->IsDisposed());
}

TEST_F(WalletPopupsTest, EachAdsPopupAnswersOnceWithThePlayersChoice) {
  // Both templates are run by the same entity and must give the same two answers, so the table
  // pairs each template with each button.
  struct Case {
    const char* asset;
    const char* button;
    AdsPopupScreenResult answer;
  } cases[] = {
      {"NoAdsTryAgainScreenView", "TryAgainButton", AdsPopupScreenResult::TRY_AGAIN},
      {"NoAdsTryAgainScreenView", "CloseButton", AdsPopupScreenResult::EXIT},
      {"AdsWarningScreenView", "TryAgainButton", AdsPopupScreenResult::TRY_AGAIN},
      {"AdsWarningScreenView", "CloseButton", AdsPopupScreenResult::EXIT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.asset) + " " + c.button);
    // The callback captures this list by reference, so the pop-up has to give its answer within
    // the pass that created it.
    std::vector<AdsPopupScreenResult> answers;
    const auto& asset =
        std::string(c.asset) == "AdsWarningScreenView" ? views.adsWarningScreenView : views.noAdsTryAgainScreenView;
    auto popup = AdsPopupScreenEntity::Create(
        {asset, UiRootHandle(), [&](AdsPopupScreenResult result) { answers.push_back(result); }});
    Step();
    // Confines the clicks to this pop-up, whose button names are the same in both templates.
    auto* root = &popup->View()->gameObject();
    ASSERT_TRUE(Click(c.button, root));
    EXPECT_FALSE(Click(c.button, root));  // the same tap again in the frame finds it closed
    EXPECT_EQ(answers, (std::vector<AdsPopupScreenResult>{c.answer}));
    EXPECT_TRUE(popup->IsDisposed());
    // Lets the closed view go before the next pass opens another with the same button names.
    Step();
  }
}

TEST_F(WalletPopupsTest, AnAdsPopupWithoutAViewAnswersExitAtOnce) {
  std::vector<AdsPopupScreenResult> answers;
  // With an empty template there is nothing to tap, so the pop-up has to answer by itself. No step
  // is taken before the checks: whoever waits for the answer gets EXIT without waiting for a
  // frame.
  auto popup = AdsPopupScreenEntity::Create(
      {Vornek::Framework::ViewTemplate{}, UiRootHandle(), [&](AdsPopupScreenResult r) { answers.push_back(r); }});
  EXPECT_EQ(answers, (std::vector<AdsPopupScreenResult>{AdsPopupScreenResult::EXIT}));
  EXPECT_TRUE(popup->IsDisposed());
}

TEST_F(WalletPopupsTest, TheNoAdsPopupOnlyCloses) {
  // This pop-up takes no callback, so its disposal and the disappearance of its view are all there
  // is to observe.
  auto popup = NoAdsScreenEntity::Create(views.noAdsScreenView, UiRootHandle());
  Step();
  ASSERT_TRUE(Click("CloseButton"));
  EXPECT_TRUE(popup->IsDisposed());
  Step();
  EXPECT_TRUE(Views<NoAdsScreenView>().empty());
}

}  // namespace
