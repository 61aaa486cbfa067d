// A view template: a builder that creates an object hierarchy under a parent and wires its
// view's fields, as an editor prefab would. The content storage holds one per screen;
// screens instantiate their view from it:
//   auto* view = ctx.viewAsset.Instantiate<NoInternetConnectionScreenView>(*ctx.uiRoot);
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace Vornek::Framework {

class ViewTemplate {
 public:
  // Builds the hierarchy under `parent` and returns its root object.
  using Builder = std::function<Engine::GameObjectHandle(Engine::GameObject& parent)>;

  ViewTemplate() = default;
  ViewTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(_builder); }
  const std::string& Name() const { return _name; }

  // Null (logged) for an empty template or a builder that made nothing.
  Engine::GameObject* InstantiateObject(Engine::GameObject& parent) const;

  // The view component on the new root object; null (logged, the object destroyed) when
  // the template does not carry a TView.
  template <class TView>
  TView* Instantiate(Engine::GameObject& parent) const {
    auto* object = InstantiateObject(parent);
    if (!object) return nullptr;
    if (auto* view = object->GetComponent<TView>()) return view;
    ReportMissingView(*object);
    return nullptr;
  }
  template <class TView>
  TView* Instantiate(Engine::Component& parent) const {
    return Instantiate<TView>(parent.gameObject());
  }

 private:
  void ReportMissingView(Engine::GameObject& object) const;

  std::string _name;
  Builder _builder;
};

}  // namespace Vornek::Framework
