// A shop product as the backend describes it ("shop/list"), completed by the store purchase
// controller with the store's id, local price and currency. Shared by pointer: the controller
// updates the configured objects in place.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/json/JsonFields.h"

namespace Vornek::Framework::Purchasing {

// The product's ids in the two stores.
struct InApp {
  std::string app_store_product_id;
  std::string google_play_product_id;
  bool operator==(const InApp&) const = default;
};
QUINTAR_JSON_RECORD(InApp, app_store_product_id, google_play_product_id)

class ProductData {
 public:
  std::string id;
  std::string storeId;
  std::string title;
  std::string description;
  // What the product grants, by item key ("token" -> "5").
  std::map<std::string, std::string> items;
  InApp iap;
  std::string image_url;
  std::string local_price;
  std::string currency;
};
QUINTAR_JSON_RECORD(ProductData, id, storeId, title, description, items, iap, image_url, local_price, currency)

using ProductDataPtr = std::shared_ptr<ProductData>;

}  // namespace Vornek::Framework::Purchasing
