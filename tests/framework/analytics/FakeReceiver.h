// A receiver that logs every call into a shared list ("A.Send game_start"), optionally
// throwing from Send, for the fan-out tests.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/analytics/IAnalyticsService.h"

struct FakeReceiver : Vornek::Framework::Analytics::IAnalyticsService {
  using AnalyticsDictionary = Vornek::Framework::Analytics::AnalyticsDictionary;

  // The parameters hide the members of the same name, so the initialisers move from the
  // parameters.
  FakeReceiver(std::string name, std::shared_ptr<std::vector<std::string>> log) : name(std::move(name)), log(std::move(log)) {}

  void Send(const std::string& eventName, const AnalyticsDictionary& data) override {
    // Recording comes before the throw, so a failing Send still leaves its log line and its data.
    log->push_back(name + ".Send " + eventName);
    sent.push_back(data);
    if (throwOnSend) throw std::runtime_error(throwText);
  }
  void SetUserProperties(const AnalyticsDictionary& data) override {
    log->push_back(name + ".SetUserProperties");
    properties.push_back(data);
  }
  void SetUserId(const std::string& id) override { log->push_back(name + ".SetUserId " + id); }
  void Flush() override { log->push_back(name + ".Flush"); }

  std::string name;
  // Shared between receivers, so one list shows how their calls interleave.
  std::shared_ptr<std::vector<std::string>> log;
  // Holds copies, so changes a caller makes to its dictionary afterwards do not show here.
  std::vector<AnalyticsDictionary> sent;
  std::vector<AnalyticsDictionary> properties;
  bool throwOnSend = false;
  std::string throwText = "provider down";
};
