/*
 * Implements scene handles, the SceneManager calls and the world's scene bookkeeping behind them.
 * A Scene value holds just an id that is looked up in the current world when queried, so a handle
 * to an unloaded scene gives empty results instead of dangling. Load and unload calls only queue a
 * SceneOp and return its operation; ProcessSceneOps later works through such requests in order and
 * completes each operation, with an error text on failure. The scene with id survivorsScene_ keeps
 * its objects across loads and is left out of name lookups, counts and activation.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::CurrentWorld;

// ---- Scene ----

bool Scene::IsValid() const {
  auto* world = CurrentWorld();
  return world && id_ != 0 && world->FindScene(id_) != nullptr;
}

std::string Scene::Name() const {
  auto* world = CurrentWorld();
  auto* scene = world ? world->FindScene(id_) : nullptr;
  return scene ? scene->name : std::string();
}

// The result is a snapshot of non-owning pointers: later changes to the roots do not show in it,
// and destroying an object leaves its pointer dangling.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  auto* world = CurrentWorld();
  if (auto* scene = world ? world->FindScene(id_) : nullptr)
    for (auto& root : scene->roots) out.push_back(root.get());
  return out;
}

namespace {
// Depth-first: an object is tested before its children, and a child's whole subtree before the
// next sibling, which settles which of several equal names is found.
GameObject* FindByName(GameObject* object, std::string_view name) {
  if (object->Name() == name) return object;
  for (size_t i = 0; i < object->ChildCount(); ++i)
    if (auto* found = FindByName(object->GetChild(i), name)) return found;
  return nullptr;
}
}  // namespace

GameObject* Scene::FindGameObject(std::string_view name) const {
  for (GameObject* root : GetRootGameObjects())
    if (auto* found = FindByName(root, name)) return found;
  return nullptr;
}

// ---- SceneManager ----

namespace SceneManager {

void RegisterScene(std::string name, SceneBuilder builder) {
  detail::RequireWorld("SceneManager::RegisterScene").RegisterScene(std::move(name), std::move(builder));
}

bool IsSceneRegistered(std::string_view name) {
  auto* world = CurrentWorld();
  return world && world->IsSceneRegistered(name);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return detail::RequireWorld("SceneManager::LoadSceneAsync").QueueSceneOp(true, name, mode);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name) {
  return detail::RequireWorld("SceneManager::UnloadSceneAsync").QueueSceneOp(false, name, LoadSceneMode::Additive);
}

Scene GetActiveScene() {
  auto* world = CurrentWorld();
  return world ? world->MakeScene(world->ActiveSceneId()) : Scene();
}

bool SetActiveScene(Scene scene) {
  auto* world = CurrentWorld();
  if (!world || !scene.IsValid() || scene.Id() == world->SurvivorsSceneId()) return false;
  world->SetActiveSceneId(scene.Id());
  return true;
}

Scene GetSceneByName(std::string_view name) {
  auto* world = CurrentWorld();
  auto* scene = world ? world->FindSceneByName(name) : nullptr;
  return scene ? world->MakeScene(scene->id) : Scene();
}

std::vector<Scene> GetLoadedScenes() {
  std::vector<Scene> out;
  if (auto* world = CurrentWorld())
    for (auto& scene : world->Scenes())
      if (scene->id != world->SurvivorsSceneId()) out.push_back(world->MakeScene(scene->id));
  return out;
}

// Unlike GetLoadedScenes, this includes the roots of the survivors scene.
std::vector<GameObject*> AllRootGameObjects() {
  std::vector<GameObject*> out;
  if (auto* world = CurrentWorld())
    for (auto& scene : world->Scenes())
      for (auto& root : scene->roots) out.push_back(root.get());
  return out;
}

}  // namespace SceneManager

// ---- the world's side: loads and unloads run at the start of a frame ----

namespace detail {

Scene World::MakeScene(uint64_t id) const { return Scene(id); }

// Registering a name again replaces its builder. LoadScene looks the builder up when it runs, so a
// load already queued uses the newer one.
void World::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool World::IsSceneRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::shared_ptr<AsyncOperation> World::QueueSceneOp(bool load, std::string_view name, LoadSceneMode mode) {
  auto operation = std::make_shared<AsyncOperation>();
  if (shuttingDown_) {
    operation->Abandon();  // no later frame will run it
    return operation;
  }
  // The name is copied because the caller's view may be gone by the time the request runs.
  sceneOps_.push_back(SceneOp{load, std::string(name), mode, operation});
  return operation;
}

SceneData* World::FindScene(uint64_t id) {
  for (auto& scene : scenes_)
    if (scene->id == id) return scene.get();
  return nullptr;
}

// The same scene can be loaded additively more than once; the earliest one still in the list is
// found.
SceneData* World::FindSceneByName(std::string_view name) {
  for (auto& scene : scenes_)
    if (scene->name == name && scene->id != survivorsScene_) return scene.get();
  return nullptr;
}

// Requests queued by hooks or builders meanwhile go to sceneOps_, not into the list being walked
// here.
void World::ProcessSceneOps(std::vector<SceneOp> ops) {
  for (auto& op : ops) {
    if (op.load)
      LoadScene(op);
    else
      UnloadScene(op);
  }
}

void World::UnloadSceneObjects(SceneData& scene) {
  // Hooks may add roots to the scene while it empties.
  while (!scene.roots.empty()) {
    GameObject* root = scene.roots.back().get();
    // Taken before DestroyNow, which may free the object; afterwards only the handle can tell
    // whether it still exists, and root must not be used.
    const GameObjectHandle handle(root);
    if (root->state_ != GameObject::State::TearingDown) DestroyNow(root);
    // Still there: its teardown is on the stack (the runtime was shut down from a hook).
    if (GameObject* still = handle.Get()) FreeTree(Detach(still));
  }
}

void World::LoadScene(SceneOp& op) {
  auto it = builders_.find(op.name);
  if (it == builders_.end()) {
    std::string error = "scene \"" + op.name + "\" is not registered";
    Log::Write(LogLevel::Error, error);
    op.operation->Complete(std::move(error));
    return;
  }
  SceneBuilder builder = it->second;  // the builder may register scenes
  auto scene = std::make_unique<SceneData>();
  scene->id = ++lastSceneId_;
  scene->name = op.name;
  const uint64_t id = scene->id;
  if (op.mode == LoadSceneMode::Single) {
    // Objects of the old scenes go first (their hooks run), those that survive loads stay.
    std::vector<uint64_t> doomed;
    for (auto& s : scenes_)
      if (s->id != survivorsScene_) doomed.push_back(s->id);
    // The new scene is listed and active before the old ones empty, so their hooks already find a
    // valid active scene. With scenes 3 and 4 loaded and 5 as the new id, doomed is {3, 4}; both
    // are emptied, then erased, leaving 5 and the survivors. Ids are kept rather than pointers,
    // and each is looked up again because hooks run in between.
    scenes_.push_back(std::move(scene));
    activeScene_ = id;
    for (uint64_t old : doomed)
      if (auto* s = FindScene(old)) UnloadSceneObjects(*s);
    std::erase_if(scenes_, [&](auto& s) { return std::find(doomed.begin(), doomed.end(), s->id) != doomed.end(); });
  } else {
    scenes_.push_back(std::move(scene));
  }
  op.operation->SetProgress(0.9f);
  std::string error;
  // Saved and put back after the catch, so the previous value returns even when the builder
  // throws.
  const uint64_t outer = buildingScene_;
  buildingScene_ = id;
  try {
    builder(Scene(id));
  } catch (...) {
    // A throwing builder does not undo the load: the scene stays listed with whatever was built,
    // and only the operation reports the failure.
    LogCurrentException("builder of scene \"" + op.name + "\"");
    error = "builder of scene \"" + op.name + "\" failed";
  }
  buildingScene_ = outer;
  op.operation->Complete(std::move(error));
}

// The last scene besides the survivors is refused, which leaves another scene to become active.
void World::UnloadScene(SceneOp& op) {
  SceneData* scene = FindSceneByName(op.name);
  std::string error;
  if (!scene) {
    error = "scene \"" + op.name + "\" is not loaded";
  } else if (GetLoadedSceneCount() <= 1) {
    error = "cannot unload \"" + op.name + "\", the only loaded scene";
  }
  if (!error.empty()) {
    Log::Write(LogLevel::Error, error);
    op.operation->Complete(std::move(error));
    return;
  }
  // Kept apart because erasing the entry frees the SceneData that scene points to.
  const uint64_t id = scene->id;
  UnloadSceneObjects(*scene);
  std::erase_if(scenes_, [id](auto& s) { return s->id == id; });
  // Activation passes to the first remaining scene in list order: unloading active scene 2 from 2,
  // 5, 7 makes 5 active.
  if (activeScene_ == id)
    for (auto& s : scenes_)
      if (s->id != survivorsScene_) {
        activeScene_ = s->id;
        break;
      }
  op.operation->Complete();
}

size_t World::GetLoadedSceneCount() const {
  size_t n = 0;
  for (auto& s : scenes_)
    if (s->id != survivorsScene_) ++n;
  return n;
}

}  // namespace detail
}  // namespace Engine
