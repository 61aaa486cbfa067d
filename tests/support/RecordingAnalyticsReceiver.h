// An analytics receiver that records exactly what the fan-out hands it (kinds included), for
// any suite that builds the app's analytics facade: pass it in the facade's extraReceivers.
// Header-only: test_support links only the engine.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "framework/analytics/IAnalyticsService.h"

namespace TestSupport {

struct SentEvent {
  std::string name;
  Vornek::Framework::Analytics::AnalyticsDictionary data;
  bool onMainThread = false;
};

class RecordingAnalyticsReceiver : public Vornek::Framework::Analytics::IAnalyticsService {
 public:
  using AnalyticsDictionary = Vornek::Framework::Analytics::AnalyticsDictionary;

  void Send(const std::string& eventName, const AnalyticsDictionary& data) override {
    events.push_back({eventName, data, Engine::MainThreadDispatcher::IsMainThread()});
    if (throwOnSend) throw std::runtime_error("receiver down");
  }
  void SetUserProperties(const AnalyticsDictionary& data) override { userProperties.push_back(data); }
  void SetUserId(const std::string& id) override { userIds.push_back(id); }
  void Flush() override {}

  std::vector<SentEvent> Named(const std::string& name) const {
    std::vector<SentEvent> out;
    for (const auto& e : events)
      if (e.name == name) out.push_back(e);
    return out;
  }

  std::vector<SentEvent> events;
  std::vector<AnalyticsDictionary> userProperties;
  std::vector<std::string> userIds;
  bool throwOnSend = false;
};

}  // namespace TestSupport
