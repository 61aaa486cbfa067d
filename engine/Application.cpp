/*
 * Passes application-wide events and settings through to the current world, which owns the
 * listener lists and the pause, focus, platform and version values. Adding a listener goes through
 * RequireWorld, while removing, notifying and setting do nothing when there is no world, and the
 * getters fall back to a default. Each event has its own list, so an id must go back to the remove
 * function of the event that issued it.
 */
#include "engine/Application.h"

#include "engine/Runtime.h"
#include "engine/detail/World.h"

namespace Engine::Application {

using detail::CurrentWorld;

ListenerId OnPause(std::function<void(bool)> handler) {
  return detail::RequireWorld("Application::OnPause").pauseListeners.Add(std::move(handler));
}
void RemoveOnPause(ListenerId id) {
  if (auto* world = CurrentWorld()) world->pauseListeners.Remove(id);
}
ListenerId OnFocus(std::function<void(bool)> handler) {
  return detail::RequireWorld("Application::OnFocus").focusListeners.Add(std::move(handler));
}
void RemoveOnFocus(ListenerId id) {
  if (auto* world = CurrentWorld()) world->focusListeners.Remove(id);
}
ListenerId OnBackButton(std::function<void()> handler) {
  return detail::RequireWorld("Application::OnBackButton").backListeners.Add(std::move(handler));
}
void RemoveOnBackButton(ListenerId id) {
  if (auto* world = CurrentWorld()) world->backListeners.Remove(id);
}
void PressBackButton() {
  if (auto* world = CurrentWorld()) world->backListeners.Notify();
}

ListenerId OnDeepLinkActivated(std::function<void(const std::string&)> handler) {
  return detail::RequireWorld("Application::OnDeepLinkActivated").deepLinkListeners.Add(std::move(handler));
}
void RemoveOnDeepLinkActivated(ListenerId id) {
  if (auto* world = CurrentWorld()) world->deepLinkListeners.Remove(id);
}
void ActivateDeepLink(std::string url) {
  if (auto* world = CurrentWorld()) world->deepLinkListeners.Notify(std::move(url));
}

bool IsPaused() { return CurrentWorld() && CurrentWorld()->paused; }
// Without a world this answers true and IsPaused() false, so callers see an application running in
// the foreground.
bool IsFocused() { return !CurrentWorld() || CurrentWorld()->focused; }

std::filesystem::path PersistentDataPath() {
  auto* rt = Runtime::Current();
  // The empty path is a case callers must handle: a file name appended to it becomes relative to
  // the working directory.
  return rt ? rt->Options().persistentDataPath : std::filesystem::path();
}

// The world's value can be replaced through SetPlatform(); MachinePlatform() is fixed when the
// code is built and ignores that.
std::string Platform() { return CurrentWorld() ? CurrentWorld()->platform : MachinePlatform(); }

std::string MachinePlatform() {
#if defined(__linux__)
  return "linux";
#elif defined(__APPLE__)
  return "osx";
#elif defined(_WIN32)
  return "windows";
#else
  return "unknown";
#endif
}
void SetPlatform(std::string platform) {
  // A value set before a world exists is dropped, not kept for the next one.
  if (auto* world = CurrentWorld()) world->platform = std::move(platform);
}
std::string Version() { return CurrentWorld() ? CurrentWorld()->version : std::string(); }
void SetVersion(std::string version) {
  if (auto* world = CurrentWorld()) world->version = std::move(version);
}

}  // namespace Engine::Application
