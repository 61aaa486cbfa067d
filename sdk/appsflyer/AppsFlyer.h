#pragma once
// Sdk::AppsFlyer: stand-in for the AppsFlyer attribution SDK. The app initialises it with
// its developer key and a callback component (an engine component implementing
// IAppsFlyerConversionData), starts it, sends events as text dictionaries and sets the
// customer user id. A test installs its own (Sdk::Installed<AppsFlyer>::Scope), reads what
// was sent, and plays the SDK's side with the Deliver*/Fail* calls, which reach the
// callback component at once on the main thread (nothing when it is gone).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

// What the SDK calls back on the component given to InitSDK.
struct IAppsFlyerConversionData {
  virtual ~IAppsFlyerConversionData() = default;
  virtual void onConversionDataSuccess(std::string conversionData) = 0;
  virtual void onConversionDataFail(std::string error) = 0;
  virtual void onAppOpenAttribution(std::string attributionData) = 0;
  virtual void onAppOpenAttributionFailure(std::string error) = 0;
};

using AppsFlyerEventValues = std::vector<std::pair<std::string, std::string>>;

struct AppsFlyerEvent {
  std::string name;
  AppsFlyerEventValues values;
  bool operator==(const AppsFlyerEvent&) const = default;
};

class AppsFlyer {
 public:
  static AppsFlyer& Current() { return Installed<AppsFlyer>::Get(); }

  // The key is recorded masked: it is a credential. `callbacks` must implement
  // IAppsFlyerConversionData; it is held through its handle.
  void InitSDK(std::string devKey, std::string appId, Engine::ComponentHandle<Engine::Component> callbacks);
  void StartSDK();
  std::string GetAppsFlyerId();
  void SendEvent(std::string eventName, AppsFlyerEventValues eventValues);
  void SetCustomerUserId(std::string id);

  // Test side.
  void SetAppsFlyerId(std::string id) { appsFlyerId_ = std::move(id); }
  const std::optional<std::string>& DevKey() const { return devKey_; }
  const std::optional<std::string>& AppId() const { return appId_; }
  bool Started() const { return started_; }
  const std::vector<AppsFlyerEvent>& SentEvents() const { return events_; }
  const std::optional<std::string>& CustomerUserId() const { return customerUserId_; }
  // False when there is no live callback component.
  bool DeliverConversionData(const std::string& json);
  bool FailConversionData(const std::string& error);
  bool DeliverAppOpenAttribution(const std::string& attributionData);
  bool FailAppOpenAttribution(const std::string& error);
  const CallRecorder& Calls() const { return calls_; }

 private:
  IAppsFlyerConversionData* Callbacks() const;
  // Calls one callback of the live component; false when there is none.
  bool Deliver(void (IAppsFlyerConversionData::*callback)(std::string), const std::string& text);

  CallRecorder calls_;
  std::optional<std::string> devKey_;
  std::optional<std::string> appId_;
  Engine::ComponentHandle<Engine::Component> callbacks_;
  bool started_ = false;
  std::string appsFlyerId_ = "1700000000000-1234567890123456789";
  std::vector<AppsFlyerEvent> events_;
  std::optional<std::string> customerUserId_;
};

}  // namespace Sdk
