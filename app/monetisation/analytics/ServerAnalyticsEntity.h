// Builds the server analytics poller: the API client on the profile host and the Pm that
// forwards the backend's queued events while collectServerAnalytics is true.
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/monetisation/analytics/ServerAnalyticEventsPm.h"
#include "framework/core/BaseDisposable.h"
#include "framework/http/AuthenticationData.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Analytics {

class ServerAnalyticsEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::string apiHost;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> collectServerAnalytics;
    std::shared_ptr<QuintarAnalyticsService> analyticService;
  };

  static std::shared_ptr<ServerAnalyticsEntity> Create(Ctx ctx);

 private:
  explicit ServerAnalyticsEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Analytics
