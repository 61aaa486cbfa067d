#include "engine/Resources.h"

#include "engine/MainThreadDispatcher.h"
#include "engine/Runtime.h"

namespace Engine::Resources {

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
