#include "framework/core/BaseComponent.h"

namespace Vornek::Framework {

BaseComponent::~BaseComponent() {
  // A subclass that forgot to call the base OnDestroyed still abandons its operations.
  Detail::DisposeOperations(_operations);
}

void BaseComponent::OnDestroyed() {
  _destroyed = true;
  Detail::DisposeOperations(_operations);
  auto resets = std::move(_fieldResets);
  _fieldResets.clear();
  for (auto& reset : resets) reset();
}

}  // namespace Vornek::Framework
