// Scenes registered by name with a builder, loaded single (other scenes unloaded, objects
// that survive loads kept) or additively. Loads and unloads happen at the start of a later
// frame; the returned operation completes there, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Builds the scene's objects; roots created while it runs join the scene.
using SceneBuilder = std::function<void(Scene scene)>;

namespace SceneManager {

void RegisterScene(std::string name, SceneBuilder builder);
bool IsSceneRegistered(std::string_view name);

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

Scene GetActiveScene();
bool SetActiveScene(Scene scene);
Scene GetSceneByName(std::string_view name);  // invalid when not loaded
std::vector<Scene> GetLoadedScenes();         // the survivors' scene not included
// The roots of every loaded scene, the survivors' scene included, in load order (what a
// renderer draws).
std::vector<GameObject*> AllRootGameObjects();

template <class T>
T* FindComponentInScene(std::string_view sceneName) {
  return GetSceneByName(sceneName).FindComponent<T>();
}

}  // namespace SceneManager
}  // namespace Engine
