// The shop's backend calls on the profile host: the product list ("shop/list") and the store
// purchase checks ("shop/iap/*"), whose bodies carry the signed-in player's "id" and "token"
// and whose answers have no result. A purchase check is sent once (never repeated by the
// transport): the backend credits it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/json/JsonFields.h"
#include "framework/purchasing/ProductData.h"

namespace Vornek::Quintar::Shoping {

using Framework::Networking::BaseAuthorizedRequestData;

struct PurchaseRequestData : BaseAuthorizedRequestData {
  std::string transaction_id;
  std::string sku_id;
  std::string currency_code;
  uint32_t localized_price = 0;  // the price in hundredths
};
QUINTAR_JSON_RECORD_DERIVED(PurchaseRequestData, BaseAuthorizedRequestData, transaction_id, sku_id, currency_code,
                            localized_price)

struct GooglePlayPurchaseRequestData : PurchaseRequestData {
  std::string purchase_token;
};
QUINTAR_JSON_RECORD_DERIVED(GooglePlayPurchaseRequestData, PurchaseRequestData, purchase_token)

struct AppStorePurchaseRequestData : PurchaseRequestData {
  std::string recipe;  // the receipt's payload
};
QUINTAR_JSON_RECORD_DERIVED(AppStorePurchaseRequestData, PurchaseRequestData, recipe)

class ShopingApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  ShopingApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
      : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

  Task<std::vector<Framework::Purchasing::ProductDataPtr>> GetProductsAsync() {
    return PostWithAuthAndDeserializeToAsync<std::vector<Framework::Purchasing::ProductDataPtr>>("shop/list");
  }
  Task<void> SendInAppPurchaseDebugAsync(PurchaseRequestData request) {
    return PostWithAuthAsync("shop/iap/debug-purchase", request, SendMode::Once);
  }
  Task<void> SendInappPurchaseAndroid(GooglePlayPurchaseRequestData request) {
    return PostWithAuthAsync("shop/iap/google-play-purchase", request, SendMode::Once);
  }
  Task<void> SendInAppPurchaseIosAsync(AppStorePurchaseRequestData request) {
    return PostWithAuthAsync("shop/iap/app-store-purchase", request, SendMode::Once);
  }
};

}  // namespace Vornek::Quintar::Shoping
