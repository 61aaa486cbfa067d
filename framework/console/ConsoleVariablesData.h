// The developer console's variables the app listens to: "command", a string variable
// (default empty, no flags) through which a developer sends commands to the app. A
// variable is registered with the console package on first use.
#pragma once

#include <functional>
#include <string>

#include "engine/CallbackList.h"

namespace Vornek::Framework::Console {

class ConsoleStringVariable {
 public:
  ConsoleStringVariable(std::string name, std::string defaultValue)
      : _name(std::move(name)), _defaultValue(std::move(defaultValue)) {}

  const std::string& Name() const { return _name; }
  std::string Value() const;
  // What a developer does in the console's panel: every set calls the listeners.
  void SetValue(std::string value) const;
  Engine::ListenerId AddOnChangedListener(std::function<void(const std::string&)> listener) const;
  void RemoveOnChangedListener(Engine::ListenerId id) const;

 private:
  void EnsureRegistered() const;

  std::string _name;
  std::string _defaultValue;
};

struct ConsoleVariablesData {
  static const ConsoleStringVariable& Command();
};

}  // namespace Vornek::Framework::Console
