/*
 * Runs a template's builder and logs its failures, leaving the header's Instantiate to find the
 * view component.
 */
#include "framework/ui/screens/ViewTemplate.h"

#include "framework/core/Debug.h"

namespace Vornek::Framework {

Engine::GameObject* ViewTemplate::InstantiateObject(Engine::GameObject& parent) const {
  if (!_builder) {
    Debug::LogError("Can't instantiate an empty view template under " + parent.Name());
    return nullptr;
  }
  auto* object = _builder(parent).Get();
  if (!object) Debug::LogError("View template " + _name + " built nothing");
  return object;
}

void ViewTemplate::ReportMissingView(Engine::GameObject& object) const {
  Debug::LogError("View template " + _name + " has no view of the requested type");
  // The hierarchy already hangs under the parent by now and would stay there without a view to
  // control it.
  Engine::Destroy(&object);
}

}  // namespace Vornek::Framework
