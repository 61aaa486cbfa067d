#pragma once
// AmplitudeAnalyticsService: the Amplitude receiver of the analytics fan-out. Construction
// starts the SDK (advertising id as device id, every tracking option on, session events,
// no child-privacy control); events and user properties go over as JSON objects.

#include <memory>
#include <string>

#include "framework/analytics/IAnalyticsService.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Framework::Analytics {

class AmplitudeAnalyticsService : public BaseDisposable, public IAnalyticsService {
 public:
  struct Ctx {
    std::string apiKey;  // a credential: never logged
    bool enableLog = false;
  };

  static std::shared_ptr<AmplitudeAnalyticsService> Create(Ctx ctx);
  explicit AmplitudeAnalyticsService(Ctx ctx);

  void Send(const std::string& eventName, const AnalyticsDictionary& data) override;
  void SetUserProperties(const AnalyticsDictionary& data) override;
  void SetUserId(const std::string& id) override;
  // Uploads pending events now.
  void Flush() override;
};

}  // namespace Vornek::Framework::Analytics
