/*
 * Records each call as text arguments and keeps app events and purchases as typed values next to
 * that record. Init alone is asynchronous: its answer comes through answers_, which may run it
 * later.
 */
#include "sdk/facebook/Facebook.h"

namespace Sdk {
namespace {

std::vector<std::string> ParameterArgs(const FacebookParameters& parameters) {
  std::vector<std::string> args;
  for (const auto& [key, value] : parameters) args.push_back(key + "=" + ToArg(value));
  return args;
}

}  // namespace

std::string ToArg(const FacebookValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<V, std::string>) {
          // Quotes keep the string "null" apart from an empty value, which prints as bare null.
          return "\"" + v + "\"";
        } else {
          return ToArg(v);
        }
      },
      value);
}

void Facebook::Init(std::function<void()> onInitComplete) {
  calls_.Record("Init");
  answers_.Respond("Init", [this, done = std::move(onInitComplete)](const Outcome& outcome) {
    // The flag is set before done runs, so the callback already sees it. A failure leaves it
    // unchanged, even if SetInitialized made it true.
    if (outcome.succeeded) initialized_ = true;
    if (done) done();
  });
}

void Facebook::ActivateApp() { calls_.Record("ActivateApp"); }

void Facebook::LogAppEvent(std::string name, std::optional<float> valueToSum, FacebookParameters parameters) {
  // The arguments copy name, which is moved into the stored event only afterwards. An event
  // without a sum records null in second place.
  std::vector<std::string> args{name, valueToSum ? ToArg(*valueToSum) : "null"};
  for (auto& arg : ParameterArgs(parameters)) args.push_back(std::move(arg));
  calls_.RecordArgs("LogAppEvent", std::move(args));
  appEvents_.push_back({std::move(name), valueToSum, std::move(parameters)});
}

void Facebook::LogPurchase(std::string amount, std::string currency, FacebookParameters parameters) {
  std::vector<std::string> args{amount, currency};
  for (auto& arg : ParameterArgs(parameters)) args.push_back(std::move(arg));
  calls_.RecordArgs("LogPurchase", std::move(args));
  purchases_.push_back({std::move(amount), std::move(currency), std::move(parameters)});
}

}  // namespace Sdk
