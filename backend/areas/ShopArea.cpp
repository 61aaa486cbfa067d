// The shop: the fixture's products ("shop/list"), PayPal orders ("paypal/create-order",
// "paypal/validate-order") and store purchases ("shop/iap/*"). Crediting is atomic and
// happens once per order id or transaction id: a replayed validation or purchase gets the
// same answer without a second credit.
#include <cmath>

#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/core/Crypto.h"
#include "backend/store/Accounts.h"
#include "backend/store/PaypalOrders.h"
#include "backend/store/ServerEvents.h"

namespace Backend::Areas {

namespace {

constexpr size_t kMaxIdBytes = 256;

// What the purchase event reports, in one shape for PayPal and store purchases.
struct Credited {
  std::string productId;
  Cents tokens;
  Cents price;
  std::string currency;
};

// Call this after the purchase is credited: the payment sum is read from the account here, so the
// event carries the value as it stands after the credit. Tokens are sent as a number and the price
// as text.
void QueuePurchaseEvent(Call& call, const Credited& credited, const std::string& transactionId, const char* method) {
  auto row = call.db.Query("SELECT payment_sum FROM accounts WHERE id = ?", call.accountId);
  row.Next();
  ServerEvents::Queue(call.db, call.accountId, "server_purchase_credited",
                      {{"is_payer", true}, {"payment_sum", CentsToDouble(row.Int(0))}},
                      {{"method", method},
                       {"transaction_id", transactionId},
                       {"product_id", credited.productId},
                       {"tokens", CentsToDouble(credited.tokens)},
                       {"price", CentsToText(credited.price)},
                       {"currency", credited.currency}},
                      call.now);
}

Json List(Call& call) {
  Json products = Json::array();
  for (const auto& product : call.fixtures().products) products.push_back(product.wire);
  return products;
}

// The order carries the number of tokens, not the product: the product is the one that
// grants exactly that many.
Json CreateOrder(Call& call) {
  double amount = call.body.Number("amount");
  // The client sends a float: compare at its precision.
  const Product* product = nullptr;
  // Half a hundredth is enough for the float's error: 9.99 arrives as about 9.9899998 and still
  // matches. Two different token counts are at least 0.01 apart, so an amount cannot match both.
  // If products grant the same number, the last one is taken. Products without tokens are left
  // out, so an amount of 0 finds nothing.
  for (const auto& candidate : call.fixtures().products)
    if (candidate.tokens > 0 && std::fabs(CentsToDouble(candidate.tokens) - amount) < 0.005) product = &candidate;
  if (!product) throw ApiError(Codes::PRODUCT_UNKNOWN, "No product grants that many tokens");
  std::string orderId;
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // The array's size includes the terminating zero, hence the minus one: the index runs over the
  // 36 letters and digits.
  for (int i = 0; i < 17; ++i) orderId += alphabet[Crypto::RandomBelow(sizeof alphabet - 1)];
  // The tokens and price are copied into the order, so a later change of the product does not
  // alter what this order pays out.
  call.db.Run(
      "INSERT INTO paypal_orders (order_id, account_id, product_id, tokens, price, currency, state, created_at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      orderId, call.accountId, product->id, product->tokens, product->price, product->currency,
      PaypalOrders::CREATED, ToUnixMillis(call.now));
  std::string checkout = call.services.live.PublicBaseUrl() + "paypal/checkout?token=" + orderId;
  call.services.log.Info("PayPal order " + orderId + " for " + product->id + ": checkout at " + checkout);
  return {{"order_id", orderId}, {"checkout_url", checkout}};
}

Json ValidateOrder(Call& call) {
  std::string orderId = call.body.String("order_id");
  // The order's own amounts, as they were when it was placed.
  auto row = call.db.Query(
      "SELECT state, product_id, tokens, price, currency FROM paypal_orders WHERE order_id = ? AND account_id = ?",
      orderId, call.accountId);
  // The query also filters by account, so another player's order gets the same answer as one that
  // does not exist.
  if (!row.Next()) throw ApiError(Codes::ORDER_UNKNOWN, "No such order");
  std::string state = row.Text(0);
  // A captured order was credited by an earlier call, so the answer is repeated and nothing is
  // paid.
  if (state == PaypalOrders::CAPTURED) return {{"validated", true}};
  // An order not approved yet is no error: the app gets false and can ask again later.
  if (state != PaypalOrders::APPROVED) return {{"validated", false}};
  Credited credited{row.Text(1), row.Int(2), row.Int(3), row.Text(4)};
  Accounts::CreditPurchase(call.db, call.accountId, credited.tokens, credited.price);
  // The credit and this mark belong together. Without the mark the next validation would find the
  // order still approved and pay it again; with the mark alone the tokens would be lost.
  call.db.Run("UPDATE paypal_orders SET state = ? WHERE order_id = ?", PaypalOrders::CAPTURED, orderId);
  QueuePurchaseEvent(call, credited, orderId, "paypal");
  call.services.log.Info("PayPal order " + orderId + " captured for " + call.accountId);
  return {{"validated", true}};
}

enum class Store { Debug, GooglePlay, AppStore };

// Serves all three purchase routes, which differ in the receipt check and in which store id names
// the product. The receipt comes first, then the replay check, then the product, and only then the
// writes.
Json StorePurchase(Call& call, Store store) {
  std::string transactionId = call.body.String("transaction_id");
  std::string sku = call.body.String("sku_id");
  std::string currency = call.body.String("currency_code");
  uint32_t price = call.body.UInt32("localized_price");
  if (transactionId.empty() || transactionId.size() > kMaxIdBytes)
    throw ApiError(Codes::FIELD_INVALID, "Field \"transaction_id\" must have 1 to 256 bytes");
  const char* storeName = store == Store::Debug ? "debug" : store == Store::GooglePlay ? "google_play" : "app_store";
  // Debug purchases carry no receipt, so the fixture's rule is what decides whether they are
  // accepted.
  if (store == Store::Debug && !call.fixtures().rules.debugPurchasesAllowed)
    throw ApiError(Codes::PURCHASE_NOT_ALLOWED, "Debug purchases are switched off");
  if (store != Store::Debug) {
    // The stand-in cannot ask the store; it refuses what the app sends for an unreadable receipt.
    std::string receipt = call.body.String(store == Store::GooglePlay ? "purchase_token" : "recipe");
    if (receipt.empty() || receipt == "failed") throw ApiError(Codes::RECEIPT_INVALID, "The receipt is not valid");
  }
  auto seen = call.db.Query("SELECT account_id FROM store_purchases WHERE transaction_id = ?", transactionId);
  // A transaction id is credited once across all stores. Its own account gets the normal answer
  // again, and another account is refused. This comes before the product lookup, so a repeat still
  // succeeds when the product is no longer offered.
  if (seen.Next()) {
    if (seen.Text(0) != call.accountId) throw ApiError(Codes::TRANSACTION_USED, "The transaction was used already");
    return nullptr;
  }
  const Product* product = nullptr;
  for (const auto& candidate : call.fixtures().products) {
    // An empty sku matches nothing, even a product that has an empty id for that store.
    bool google = candidate.googlePlayId == sku && !sku.empty();
    bool apple = candidate.appStoreId == sku && !sku.empty();
    // Each store matches its own id only, while a debug purchase may name either. If several
    // products share the id, the last one is taken.
    if ((store == Store::GooglePlay && google) || (store == Store::AppStore && apple) ||
        (store == Store::Debug && (google || apple)))
      product = &candidate;
  }
  if (!product) throw ApiError(Codes::PRODUCT_UNKNOWN, "No product has that store id");
  // This row is what the replay check above finds, so it must be written along with the credit.
  // The tokens come from the product, the price and currency from the request.
  call.db.Run(
      "INSERT INTO store_purchases (transaction_id, account_id, store, product_id, tokens, price, currency, "
      "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      transactionId, call.accountId, storeName, product->id, product->tokens, static_cast<int64_t>(price), currency,
      ToUnixMillis(call.now));
  Accounts::CreditPurchase(call.db, call.accountId, product->tokens, price);
  // The braces fill Credited by position, so the order of its members matters here.
  QueuePurchaseEvent(call, {product->id, product->tokens, static_cast<Cents>(price), currency}, transactionId,
                     storeName);
  return nullptr;
}

}  // namespace

// The lambdas bind the store, so it is fixed by the route and is not read from the request.
void RegisterShop(Router& router) {
  router.Add("shop/list", Access::Player, List);
  router.Add("paypal/create-order", Access::Player, CreateOrder);
  router.Add("paypal/validate-order", Access::Player, ValidateOrder);
  router.Add("shop/iap/debug-purchase", Access::Player, [](Call& call) { return StorePurchase(call, Store::Debug); });
  router.Add("shop/iap/google-play-purchase", Access::Player,
             [](Call& call) { return StorePurchase(call, Store::GooglePlay); });
  router.Add("shop/iap/app-store-purchase", Access::Player,
             [](Call& call) { return StorePurchase(call, Store::AppStore); });
}

}  // namespace Backend::Areas
