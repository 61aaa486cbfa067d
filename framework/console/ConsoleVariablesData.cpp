#include "framework/console/ConsoleVariablesData.h"

#include "sdk/devconsole/DevConsole.h"

namespace Vornek::Framework::Console {

void ConsoleStringVariable::EnsureRegistered() const {
  auto& console = Sdk::DevConsole::Current();
  if (!console.HasVariable(_name)) console.RegisterVariable(_name, _defaultValue);
}

std::string ConsoleStringVariable::Value() const {
  EnsureRegistered();
  return Sdk::DevConsole::Current().GetVariable(_name).value_or(_defaultValue);
}

void ConsoleStringVariable::SetValue(std::string value) const {
  EnsureRegistered();
  Sdk::DevConsole::Current().SetVariable(_name, std::move(value));
}

Engine::ListenerId ConsoleStringVariable::AddOnChangedListener(std::function<void(const std::string&)> listener) const {
  EnsureRegistered();
  return Sdk::DevConsole::Current().AddChangeListener(_name, std::move(listener));
}

void ConsoleStringVariable::RemoveOnChangedListener(Engine::ListenerId id) const {
  Sdk::DevConsole::Current().RemoveChangeListener(id);
}

const ConsoleStringVariable& ConsoleVariablesData::Command() {
  static const ConsoleStringVariable command("command", "");
  return command;
}

}  // namespace Vornek::Framework::Console
