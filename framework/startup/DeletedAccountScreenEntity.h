// Shows the deleted-account screen on each request (one at a time: a new request replaces
// the old view); continuing runs the requester's callback once, then removes the screen.
#pragma once

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/startup/DeletedAccountScreenView.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Framework {

class DeletedAccountScreenEntity : public BaseDisposable {
 public:
  struct Ctx {
    ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<std::function<void()>>> showScreen;
  };

  static std::shared_ptr<DeletedAccountScreenEntity> Create(Ctx ctx);

  DeletedAccountScreenView* View() const { return _view.Get(); }

 private:
  explicit DeletedAccountScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void ShowScreen(std::function<void()> callback);

  Ctx _ctx;
  Engine::ComponentHandle<DeletedAccountScreenView> _view;
};

}  // namespace Vornek::Framework
