// Application-level state of the runtime: pause and focus events, the persistent data
// folder, platform name and app version.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/CallbackList.h"

namespace Engine::Application {

// Handlers run on the main thread when the runtime's pause/focus state changes.
ListenerId OnPause(std::function<void(bool paused)> handler);
void RemoveOnPause(ListenerId id);
ListenerId OnFocus(std::function<void(bool focused)> handler);
void RemoveOnFocus(ListenerId id);
bool IsPaused();
bool IsFocused();

std::filesystem::path PersistentDataPath();
std::string Platform();
void SetPlatform(std::string platform);
std::string Version();
void SetVersion(std::string version);

}  // namespace Engine::Application
