/*
 * Creates the API client from the host and authentication data, then hands it to the event poller
 * together with the collect switch and the analytics facade, registering both objects with this
 * entity through AddUnsafe.
 */
#include "app/monetisation/analytics/ServerAnalyticsEntity.h"

#include <utility>

namespace Vornek::Quintar::Analytics {

std::shared_ptr<ServerAnalyticsEntity> ServerAnalyticsEntity::Create(Ctx ctx) {
  std::shared_ptr<ServerAnalyticsEntity> entity(new ServerAnalyticsEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

void ServerAnalyticsEntity::Start() {
  auto apiClient = AddUnsafe(std::make_shared<Framework::Analytics::AnalyticsApiClient>(_ctx.apiHost, _ctx.authData));
  AddUnsafe(ServerAnalyticEventsPm::Create({
      .apiClient = apiClient,
      .collectEnabled = _ctx.collectServerAnalytics,
      .analyticService = _ctx.analyticService,
  }));
}

}  // namespace Vornek::Quintar::Analytics
