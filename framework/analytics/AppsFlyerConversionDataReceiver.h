#pragma once
// AppsFlyerConversionDataReceiver: the engine component AppsFlyer calls back on (main
// thread). Conversion data fill the shared record (created with this install's AppsFlyer
// id the first time) and re-notify it; attribution text goes to attributionData. A
// failure, or conversion data that do not read, is logged (masked) and changes nothing.

#include <memory>
#include <string>

#include "framework/analytics/AppsFlyerConversionData.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"
#include "sdk/appsflyer/AppsFlyer.h"

namespace Vornek::Framework::Analytics {

class AppsFlyerConversionDataReceiver : public BaseComponent, public Sdk::IAppsFlyerConversionData {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<std::shared_ptr<AppsFlyerConversionData>>> conversionData;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> attributionData;
  };

  void SetCtx(Ctx ctx) { _ctx = std::move(ctx); }

  void onConversionDataSuccess(std::string conversionDataRaw) override;
  void onConversionDataFail(std::string error) override;
  void onAppOpenAttribution(std::string attributionDataRaw) override;
  void onAppOpenAttributionFailure(std::string error) override;

 protected:
  void OnCreated() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Framework::Analytics
