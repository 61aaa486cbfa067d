/*
 * Keeps named string variables and tells listeners when one is set. All listeners share one list,
 * so SetVariable notifies the whole list with the variable's name and each wrapper filters on it.
 * listenerNames_ mirrors that list to allow counting by name.
 */
#include "sdk/devconsole/DevConsole.h"

#include "engine/Log.h"

namespace Sdk {

void DevConsole::RegisterVariable(std::string name, std::string defaultValue) {
  calls_.Record("RegisterVariable", name, defaultValue);
  variables_.try_emplace(std::move(name), std::move(defaultValue));
}

std::optional<std::string> DevConsole::GetVariable(std::string_view name) const {
  const auto it = variables_.find(name);
  if (it == variables_.end()) return std::nullopt;
  return it->second;
}

bool DevConsole::SetVariable(std::string_view name, std::string value) {
  calls_.Record("SetVariable", name, value);
  const auto it = variables_.find(name);
  if (it == variables_.end()) {
    Engine::Log::Write(Engine::LogLevel::Error, "DevConsole: no variable named \"" + std::string(name) + "\"");
    return false;
  }
  it->second = value;
  // Listeners get the local copy, so one that sets the variable again does not alter the text
  // passed to the rest.
  listeners_.Notify(it->first, value);
  return true;
}

Engine::ListenerId DevConsole::AddChangeListener(std::string_view name,
                                                 std::function<void(const std::string&)> listener) {
  calls_.Record("AddChangeListener", name);
  // The attempt is recorded even when it is refused with id 0.
  if (!variables_.contains(name) || !listener) return 0;
  const Engine::ListenerId id = listeners_.Add(
      [wanted = std::string(name), listener = std::move(listener)](const std::string& changed, const std::string& value) {
        if (changed == wanted) listener(value);
      });
  listenerNames_.emplace(id, std::string(name));
  return id;
}

void DevConsole::RemoveChangeListener(Engine::ListenerId id) {
  calls_.Record("RemoveChangeListener");
  listeners_.Remove(id);
  // Both containers must drop the id, or ChangeListenerCount would still count the removed
  // listener.
  listenerNames_.erase(id);
}

size_t DevConsole::ChangeListenerCount(std::string_view name) const {
  size_t count = 0;
  for (const auto& [id, listened] : listenerNames_) count += listened == name ? 1 : 0;
  return count;
}

}  // namespace Sdk
