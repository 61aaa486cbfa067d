#pragma once
// Sdk::DevConsole: stand-in for the in-app developer console package. The package keeps
// named string variables that a developer sets in its panel (SetVariable) and calls their
// change listeners with the new value each time one is set, also to the same value. The
// package's component (DevConsoleView) marks the console in a scene. Tests install their own (Sdk::Installed<DevConsole>::Scope). Main thread only.
//
//   console.RegisterVariable("command", "");
//   auto id = console.AddChangeListener("command", [](const std::string& value) { ... });
//   console.SetVariable("command", "Language Test");

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

class DevConsole {
 public:
  static DevConsole& Current() { return Installed<DevConsole>::Get(); }

  // Registering a name again keeps the variable and its value.
  void RegisterVariable(std::string name, std::string defaultValue);
  bool HasVariable(std::string_view name) const { return variables_.contains(name); }
  // nullopt for a name never registered.
  std::optional<std::string> GetVariable(std::string_view name) const;
  // Stores the value and calls the variable's listeners; false (logged) for an unknown name.
  bool SetVariable(std::string_view name, std::string value);

  // 0 (and nothing registered) when the name is unknown.
  Engine::ListenerId AddChangeListener(std::string_view name, std::function<void(const std::string&)> listener);
  void RemoveChangeListener(Engine::ListenerId id);
  size_t ChangeListenerCount(std::string_view name) const;

  const CallRecorder& Calls() const { return calls_; }

 private:
  CallRecorder calls_;
  std::map<std::string, std::string, std::less<>> variables_;
  // One list for every variable, so listener ids are unique; each listener knows its name.
  Engine::CallbackList<const std::string&, const std::string&> listeners_{"console variable listener"};
  std::map<Engine::ListenerId, std::string> listenerNames_;
};

// The console package's object in a scene; the console's own window is not drawn here.
class DevConsoleView : public Engine::Component {};

}  // namespace Sdk
