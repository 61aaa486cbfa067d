/*
 * Moves config values through three stages: server values, fetched values and active values.
 * FetchAsync copies the first into the second, and ActivateAsync moves the second into the third,
 * which is the only stage Keys and GetValue read. ConfigValue then parses the stored text on
 * demand.
 */
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace Sdk {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is required, as tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string_view ToString(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "Unknown";
}

std::optional<int64_t> ConfigValue::LongValue() const {
  int64_t value = 0;
  const char* end = text_.data() + text_.size();
  const auto [ptr, ec] = std::from_chars(text_.data(), end, value);
  // The whole text must be consumed: "12ms" stops at the m and gives nullopt, as do an
  // out-of-range number and a leading plus sign.
  if (ec != std::errc() || ptr != end || text_.empty()) return std::nullopt;
  return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  const std::string lower = Lower(text_);
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (lower == yes) return true;
  // Empty text counts as false, so a missing key reads as false here but as nullopt from LongValue
  // and DoubleValue.
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
    if (lower == no) return false;
  return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
  if (text_.empty()) return std::nullopt;
  double value = 0;
  const char* end = text_.data() + text_.size();
  // Parsing ignores the locale, so the decimal separator is always a point; "1e3" gives 1000.
  const auto [ptr, ec] = std::from_chars(text_.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void FirebaseRemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration,
                                      std::function<void(const FetchOutcome&)> done) {
  calls_.Record("FetchAsync", static_cast<int64_t>(cacheExpiration.count()));
  // Answers are dropped once this stand-in is gone, so `this` is alive when one runs.
  answers_.Respond("FetchAsync", [this, done = std::move(done)](const Outcome& outcome) {
    FetchOutcome result;
    if (outcome.succeeded) {
      // A copy, so the next fetch can bring the same values again. A failed fetch keeps any set
      // still waiting for activation.
      fetchedValues_ = serverValues_;
      info_.lastFetchStatus = Sdk::LastFetchStatus::Success;
    } else {
      info_.lastFetchStatus = Sdk::LastFetchStatus::Failure;
      result.faulted = true;
      result.errors.push_back(outcome.error);
    }
    if (done) done(result);
  });
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool, std::optional<std::string>)> done) {
  calls_.Record("ActivateAsync");
  answers_.Respond("ActivateAsync", [this, done = std::move(done)](const Outcome& outcome) {
    if (!outcome.succeeded) {
      if (done) done(false, outcome.error);
      return;
    }
    // Read before the exchange below empties the optional. A second activation without a new fetch
    // therefore answers false.
    const bool activated = fetchedValues_.has_value();
    // The fetched set replaces the active one entirely, so keys absent from it disappear.
    if (fetchedValues_) activeValues_ = *std::exchange(fetchedValues_, std::nullopt);
    if (done) done(activated, std::nullopt);
  });
}

std::vector<std::string> FirebaseRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : activeValues_) keys.push_back(key);
  return keys;
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const {
  const auto it = activeValues_.find(key);
  return ConfigValue(it == activeValues_.end() ? std::string() : it->second);
}

}  // namespace Sdk
