#pragma once
// IAnalyticsService: one analytics provider behind the fan-out (AnalyticsService). Each
// call gets the values read-only: a receiver that needs to change or keep them (add its
// own fields, queue the call) works on its own copy, so no receiver changes what another
// one, or a queued call, sends. Main thread only.

#include <string>

#include "framework/analytics/AnalyticsValue.h"

namespace Vornek::Framework::Analytics {

struct IAnalyticsService {
  virtual ~IAnalyticsService() = default;
  virtual void Send(const std::string& eventName, const AnalyticsDictionary& data) = 0;
  virtual void SetUserProperties(const AnalyticsDictionary& data) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Flush() = 0;
};

}  // namespace Vornek::Framework::Analytics
