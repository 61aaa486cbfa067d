#pragma once
// FacebookAnalyticsService: the Facebook receiver of the analytics fan-out. Forwards only
// the attribution-relevant events, with every user property received so far written over
// the event's own entries (on its own copy), under Facebook's standard event names; a
// successful purchase goes through Facebook's purchase log instead.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "framework/analytics/IAnalyticsService.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Analytics {

class FacebookAnalyticsService : public Framework::BaseDisposable, public Framework::Analytics::IAnalyticsService {
 public:
  using AnalyticsDictionary = Framework::Analytics::AnalyticsDictionary;

  static std::shared_ptr<FacebookAnalyticsService> Create() { return std::make_shared<FacebookAnalyticsService>(); }
  FacebookAnalyticsService();

  void Send(const std::string& eventName, const AnalyticsDictionary& data) override;
  // Kept for the events; nothing is sent.
  void SetUserProperties(const AnalyticsDictionary& data) override;
  void SetUserId(const std::string&) override {}
  void Flush() override {}

 private:
  AnalyticsDictionary _userProperties;
  std::set<std::string, std::less<>> _allowedEvents;
  std::unordered_map<std::string, std::string> _eventCustomNameToStandartDictionary;
};

}  // namespace Vornek::Quintar::Analytics
