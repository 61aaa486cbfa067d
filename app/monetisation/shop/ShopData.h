// The shop's purchase vocabulary: the persisted purchase state and method, how a flow ends
// (reported to the screens or silently), the buy command's argument and the records the
// purchase analytics take.
#pragma once

#include <cstdint>
#include <string>

#include "app/profile/data/PurchaseState.h"
#include "framework/json/JsonFields.h"
#include "framework/purchasing/ProductData.h"
#include "framework/text/Decimal.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Quintar::Shoping {

using Framework::Purchasing::ProductData;
using Framework::Purchasing::ProductDataPtr;

// Available: a purchase may start; Processing: started, not yet being verified; Pending:
// verification with the backend runs. The profile record holds it.
using Data::PurchaseState;

enum class ShoppingMethod : int32_t { IAP = 0, PAYPAL = 1 };
QUINTAR_JSON_ENUM(ShoppingMethod, IAP, PAYPAL)

enum class ProcessingMode : int32_t {
  DEFAULT = 0,   // the outcome reaches the screens
  SILENTLY = 1,  // no screen trigger (an order left from an earlier run)
};

struct PurchaseData {
  ProductDataPtr product;
  std::string source;  // where the shop was opened from
};

struct PurchaseStartAnalyticsData {
  std::string type;  // "paypal" or "in_app"
  std::string productId;
  std::string skuId;
  Framework::Decimal localPrice;
  std::string localCurrencyCode;
};

// A purchase's outcome ("purchase_bank").
struct PurchaseFailAnalyticsData {
  std::string type;
  std::string transactionId;
  std::string productId;
  std::string skuId;
  Framework::Decimal localPrice;
  std::string localCurrencyCode;
  std::string status;
};

struct PurchaseSuccessAnalyticsData : PurchaseFailAnalyticsData {
  double tokensBefore = 0;  // the balance before the purchase was credited
};

namespace QuintarShopConstants {
// The item of a product whose value is the number of tokens it gives, as decimal text.
inline constexpr const char* ITEM_TOKENS = "token";
}  // namespace QuintarShopConstants

// A product's price text as a decimal; zero (logged) when the text is not a price.
Framework::Decimal LocalPrice(const ProductData& product);
// The first product with that id, or null.
ProductDataPtr FindProduct(const ::Rx::IReadOnlyReactiveCollection<ProductDataPtr>& products,
                           const std::string& productId);

}  // namespace Vornek::Quintar::Shoping
