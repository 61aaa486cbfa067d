#pragma once
// AppsflyerEntity: starts AppsFlyer with its callback component, on an engine object
// ("AppsFlyerConversionDataReceiver") that survives scene loads and lives for the rest of
// the process, as the SDK keeps calling it; the entity does not own it.

#include <memory>
#include <string>

#include "framework/analytics/AppsFlyerConversionData.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Framework::Analytics {

class AppsflyerEntity : public BaseDisposable {
 public:
  struct Ctx {
    std::string developmentKey;  // a credential: never logged
    std::string appleApplicationId;
    std::shared_ptr<::Rx::ReactiveProperty<std::shared_ptr<AppsFlyerConversionData>>> conversionData;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> attributionData;
  };

  static std::shared_ptr<AppsflyerEntity> Create(Ctx ctx);
  explicit AppsflyerEntity(Ctx ctx);
};

}  // namespace Vornek::Framework::Analytics
