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
  MainThreadDispatcher::Post([operation] { operation->Complete(); });
  return operation;
}

}  // namespace Engine::Resources
