#pragma once
// Sdk::FirebaseRemoteConfig: stand-in for Firebase Remote Config. A fetch (with a cache
// expiration) brings the values the server holds (SetServerValues); activation makes the
// fetched values the active ones, which Keys() and GetValue() read. Both answer through
// Answers() ("FetchAsync", "ActivateAsync"): by default on the next frame, a scripted
// failure fails the call (a failed fetch leaves the last fetch status Failure). Values of
// earlier runs are what a test puts in with SetActiveValues. Main thread only.
//
//   test side:  config->SetServerValues({{"core_ads_ab_group", "B"}});
//               config->Answers().Script("FetchAsync", Sdk::Reply::Fail("no network"));

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

// An error the SDK reports (a failed fetch's inner errors, a failed activation).
class FirebaseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LastFetchStatus { Success, Failure, Pending };
std::string_view ToString(LastFetchStatus status);

struct ConfigInfo {
  Sdk::LastFetchStatus lastFetchStatus = Sdk::LastFetchStatus::Pending;
};

// A fetch's end; a failed one carries its inner errors.
struct FetchOutcome {
  bool faulted = false;
  std::vector<std::string> errors;
};

// One stored value, read as the caller asks. A text that is not of the asked type gives
// nullopt (the SDK's own reads would throw a format error).
class ConfigValue {
 public:
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}
  const std::string& StringValue() const { return text_; }
  std::optional<int64_t> LongValue() const;
  // true: 1, true, t, yes, y, on; false: 0, false, f, no, n, off, empty (any case).
  std::optional<bool> BooleanValue() const;
  std::optional<double> DoubleValue() const;

 private:
  std::string text_;
};

class FirebaseRemoteConfig {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static FirebaseRemoteConfig& Current() { return Installed<FirebaseRemoteConfig>::Get(); }

  void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void(const FetchOutcome&)> done);
  // Answers true when fetched values were activated, false when there were none new.
  void ActivateAsync(std::function<void(bool activated, std::optional<std::string> error)> done);
  ConfigInfo Info() const { return info_; }
  // The active keys, sorted.
  std::vector<std::string> Keys() const;
  // The active value of the key (empty text when there is none).
  ConfigValue GetValue(std::string_view key) const;

  // Test side.
  void SetServerValues(Values values) { serverValues_ = std::move(values); }
  void SetActiveValues(Values values) { activeValues_ = std::move(values); }
  const Values& ActiveValues() const { return activeValues_; }

  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  CallRecorder calls_;
  ScriptedAnswer answers_;
  ConfigInfo info_;
  Values serverValues_;
  std::optional<Values> fetchedValues_;
  Values activeValues_;
};

}  // namespace Sdk
