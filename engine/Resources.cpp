/*
 * Reads packaged text from a process-wide folder guarded by a mutex, and offers an unload call
 * that frees nothing itself but completes its operation through the main-thread dispatcher. Until
 * SetPackagedFolder has stored a folder, LoadText finds nothing.
 */
#include "engine/Resources.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/MainThreadDispatcher.h"
#include "engine/Runtime.h"

namespace Engine::Resources {
namespace {
std::mutex g_folderLock;
std::filesystem::path g_folder;
}  // namespace

void SetPackagedFolder(std::filesystem::path folder) {
  std::lock_guard lock(g_folderLock);
  g_folder = std::move(folder);
}

std::optional<std::string> LoadText(std::string_view path) {
  const std::filesystem::path relative{std::string(path)};
  if (path.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::filesystem::path folder;
  {
    // Copies the folder so that the lock is not held during file access.
    std::lock_guard lock(g_folderLock);
    folder = g_folder;
  }
  if (folder.empty()) return std::nullopt;
  // The order decides: when both files exist, the ".json" one is returned.
  for (const char* extension : {".json", ".txt"}) {
    auto file = folder / relative;
    // Appends instead of replacing an extension, so "a.b" looks for "a.b.json", not "a.json".
    file += extension;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  }
  return std::nullopt;
}

std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
  auto operation = std::make_shared<AsyncOperation>();
  if (!Runtime::Current()) {
    operation->Complete();
    return operation;
  }
  // Released with the post, run or dropped at shutdown: a post that never ran leaves the
  // operation abandoned rather than pending.
  std::shared_ptr<void> abandonUnlessRun(nullptr, [operation](void*) { operation->Abandon(); });
  MainThreadDispatcher::Post([operation, abandonUnlessRun] { operation->Complete(); });
  return operation;
}

}  // namespace Engine::Resources
