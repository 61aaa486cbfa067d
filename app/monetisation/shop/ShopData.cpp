/*
 * Looks up shop products by id and reads their price text, answering a miss with a fallback value
 * instead of an exception.
 */
#include "app/monetisation/shop/ShopData.h"

#include "framework/core/Debug.h"

namespace Vornek::Quintar::Shoping {

Framework::Decimal LocalPrice(const ProductData& product) {
  if (auto price = Framework::Decimal::TryParse(product.local_price)) return *price;
  ::Debug::LogError("Shop: the product " + product.id + " has no readable price: \"" + product.local_price + "\"");
  return {};
}

ProductDataPtr FindProduct(const ::Rx::IReadOnlyReactiveCollection<ProductDataPtr>& products,
                           const std::string& productId) {
  // A linear scan that skips null entries; with duplicate ids the earliest one wins.
  for (size_t i = 0; i < products.Count(); ++i)
    if (products[i] && products[i]->id == productId) return products[i];
  return nullptr;
}

}  // namespace Vornek::Quintar::Shoping
