#include "framework/core/BaseComponent.h"

namespace Vornek::Framework {

BaseComponent::~BaseComponent() {
  // A subclass that forgot to call the base OnDestroyed still abandons its operations.
  detail::DisposeOperations(_operations);
}

void BaseComponent::OnDestroyed() {
  _destroyed = true;
  detail::DisposeOperations(_operations);
  auto resets = std::move(_fieldResets);
  _fieldResets.clear();
  for (auto& reset : resets) reset();
}

}  // namespace Vornek::Framework
