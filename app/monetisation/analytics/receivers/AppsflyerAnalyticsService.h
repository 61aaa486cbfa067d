#pragma once
// AppsflyerAnalyticsService: the AppsFlyer receiver of the analytics fan-out. Forwards only
// the attribution-relevant events, as text dictionaries in which an event's own entries win
// over the user properties received so far, and turns the tutorial completion, the
// successful purchase and the ad view into AppsFlyer's standard events.

#include <memory>
#include <set>
#include <string>

#include "framework/analytics/IAnalyticsService.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Analytics {

class AppsflyerAnalyticsService : public Framework::BaseDisposable, public Framework::Analytics::IAnalyticsService {
 public:
  using AnalyticsDictionary = Framework::Analytics::AnalyticsDictionary;

  static std::shared_ptr<AppsflyerAnalyticsService> Create() { return std::make_shared<AppsflyerAnalyticsService>(); }
  AppsflyerAnalyticsService();

  void Send(const std::string& eventName, const AnalyticsDictionary& data) override;
  // Kept for the events; nothing is sent.
  void SetUserProperties(const AnalyticsDictionary& data) override;
  // The customer user id.
  void SetUserId(const std::string& id) override;
  void Flush() override {}

 private:
  AnalyticsDictionary _userProperties;
  std::set<std::string, std::less<>> _allowedEvents;
};

}  // namespace Vornek::Quintar::Analytics
