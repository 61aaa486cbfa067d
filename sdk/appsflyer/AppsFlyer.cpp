/*
 * Logs the app's calls and keeps their arguments for a test to read, while the Deliver and Fail
 * calls run the other way, into the component given to InitSDK. All four go through Deliver, which
 * looks the component up afresh each time, so one destroyed since InitSDK is skipped and reported
 * as false.
 */
#include "sdk/appsflyer/AppsFlyer.h"

namespace Sdk {

void AppsFlyer::InitSDK(std::string devKey, std::string appId, Engine::ComponentHandle<Engine::Component> callbacks) {
  calls_.Record("InitSDK", "********", appId, callbacks ? "callbacks" : "null");
  devKey_ = std::move(devKey);
  appId_ = std::move(appId);
  callbacks_ = callbacks;
}

void AppsFlyer::StartSDK() {
  calls_.Record("StartSDK");
  started_ = true;
}

std::string AppsFlyer::GetAppsFlyerId() {
  calls_.Record("GetAppsFlyerId");
  return appsFlyerId_;
}

void AppsFlyer::SendEvent(std::string eventName, AppsFlyerEventValues eventValues) {
  std::vector<std::string> args{eventName};
  // ("price", "5") is logged as "price=5", after the event name.
  for (const auto& [key, value] : eventValues) args.push_back(key + "=" + value);
  calls_.RecordArgs("SendEvent", std::move(args));
  events_.push_back({std::move(eventName), std::move(eventValues)});
}

void AppsFlyer::SetCustomerUserId(std::string id) {
  calls_.Record("SetCustomerUserId", id);
  customerUserId_ = std::move(id);
}

IAppsFlyerConversionData* AppsFlyer::Callbacks() const {
  Engine::Component* component = callbacks_.Get();
  if (!component || component->IsDestroyed()) return nullptr;
  // Also null when the component does not implement the interface, so a wrong component looks the
  // same as a missing one.
  return dynamic_cast<IAppsFlyerConversionData*>(component);
}

bool AppsFlyer::Deliver(void (IAppsFlyerConversionData::*callback)(std::string), const std::string& text) {
  auto* callbacks = Callbacks();
  if (callbacks) (callbacks->*callback)(text);
  // Only the pointer is compared, so the result holds even if the callback destroyed its
  // component.
  return callbacks != nullptr;
}

bool AppsFlyer::DeliverConversionData(const std::string& json) {
  return Deliver(&IAppsFlyerConversionData::onConversionDataSuccess, json);
}

bool AppsFlyer::FailConversionData(const std::string& error) {
  return Deliver(&IAppsFlyerConversionData::onConversionDataFail, error);
}

bool AppsFlyer::DeliverAppOpenAttribution(const std::string& attributionData) {
  return Deliver(&IAppsFlyerConversionData::onAppOpenAttribution, attributionData);
}

bool AppsFlyer::FailAppOpenAttribution(const std::string& error) {
  return Deliver(&IAppsFlyerConversionData::onAppOpenAttributionFailure, error);
}

}  // namespace Sdk
