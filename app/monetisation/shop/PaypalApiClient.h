// PayPal orders on the profile host: "paypal/create-order" for a number of tokens answers the
// order id and its checkout address; "paypal/validate-order" asks whether the order was paid
// (the backend credits it then, once per order however often it is asked).
#pragma once

#include <memory>
#include <string>

#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Shoping {

using Framework::Networking::BaseAuthorizedRequestData;

struct PaypalCreateOrderRequestData : BaseAuthorizedRequestData {
  float amount = 0;
};
QUINTAR_JSON_RECORD_DERIVED(PaypalCreateOrderRequestData, BaseAuthorizedRequestData, amount)

struct PaypalCreateOrderResponseData {
  std::string order_id;
  std::string checkout_url;
};
QUINTAR_JSON_RECORD(PaypalCreateOrderResponseData, order_id, checkout_url)

struct PaypalValidateOrderRequestData : BaseAuthorizedRequestData {
  std::string order_id;
};
QUINTAR_JSON_RECORD_DERIVED(PaypalValidateOrderRequestData, BaseAuthorizedRequestData, order_id)

struct PaypalValidateOrderResponseData {
  bool validated = false;
};
QUINTAR_JSON_RECORD(PaypalValidateOrderResponseData, validated)

class PaypalApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  PaypalApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
      : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

  Task<PaypalCreateOrderResponseData> CreateOrderAsync(float amount) {
    PaypalCreateOrderRequestData request;
    request.amount = amount;
    // A repeated create would only leave an unused order behind.
    return PostWithAuthAndDeserializeToAsync<PaypalCreateOrderResponseData>("paypal/create-order", request);
  }
  Task<PaypalValidateOrderResponseData> ValidateOrderAsync(std::string orderId) {
    PaypalValidateOrderRequestData request;
    request.order_id = std::move(orderId);
    return PostWithAuthAndDeserializeToAsync<PaypalValidateOrderResponseData>("paypal/validate-order", request);
  }
};

}  // namespace Vornek::Quintar::Shoping
