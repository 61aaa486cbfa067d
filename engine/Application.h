// Application-level state of the runtime: pause and focus events, the platform's back
// button, deep-link activations, the persistent data folder, platform name and app version.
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

// The platform's back button (Android's back, Escape on a desktop). PressBackButton raises
// it (the renderer's keyboard, tests); handlers run on the main thread.
ListenerId OnBackButton(std::function<void()> handler);
void RemoveOnBackButton(ListenerId id);
void PressBackButton();

// A link that opened or reactivated the running app (the platform's deep-link activation).
// ActivateDeepLink raises it (the app's shell, tests); handlers run on the main thread.
ListenerId OnDeepLinkActivated(std::function<void(const std::string& url)> handler);
void RemoveOnDeepLinkActivated(ListenerId id);
void ActivateDeepLink(std::string url);

std::filesystem::path PersistentDataPath();
// The platform's name in lower case, as the engine reports it for a player: the machine's
// own unless the runtime's options (or a test, through SetPlatform) name another
// ("android", "iphoneplayer").
std::string Platform();
void SetPlatform(std::string platform);
// The desktop player's name of the machine this runs on: "linux", "osx" or "windows".
std::string MachinePlatform();
std::string Version();
void SetVersion(std::string version);

}  // namespace Engine::Application
