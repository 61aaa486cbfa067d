#pragma once
// Sdk::Facebook: stand-in for the Facebook SDK's initialisation, app activation and app
// events. Parameters keep their kinds (the SDK takes objects); decimals, lists and other
// objects arrive as their text. The app reaches it through Facebook::Current(); a test
// installs its own (Sdk::Installed<Facebook>::Scope), scripts Init (Answers()) and reads
// what was logged. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

using FacebookValue = std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, double, float, std::string>;
using FacebookParameters = std::vector<std::pair<std::string, FacebookValue>>;

std::string ToArg(const FacebookValue& value);

struct FacebookAppEvent {
  std::string name;
  std::optional<float> valueToSum;
  FacebookParameters parameters;
  bool operator==(const FacebookAppEvent&) const = default;
};

struct FacebookPurchase {
  std::string amount;  // the amount's invariant decimal text
  std::string currency;
  FacebookParameters parameters;
  bool operator==(const FacebookPurchase&) const = default;
};

class Facebook {
 public:
  static Facebook& Current() { return Installed<Facebook>::Get(); }

  bool IsInitialized() const { return initialized_; }
  // Answers through Answers() ("Init"): a success marks the SDK initialised, then calls
  // onInitComplete; a failure calls it with the SDK still uninitialised.
  void Init(std::function<void()> onInitComplete);
  void ActivateApp();
  void LogAppEvent(std::string name, std::optional<float> valueToSum, FacebookParameters parameters);
  void LogPurchase(std::string amount, std::string currency, FacebookParameters parameters);

  // Test side.
  void SetInitialized(bool initialized) { initialized_ = initialized; }
  const std::vector<FacebookAppEvent>& AppEvents() const { return appEvents_; }
  const std::vector<FacebookPurchase>& Purchases() const { return purchases_; }
  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  CallRecorder calls_;
  ScriptedAnswer answers_;
  bool initialized_ = false;
  std::vector<FacebookAppEvent> appEvents_;
  std::vector<FacebookPurchase> purchases_;
};

}  // namespace Sdk
