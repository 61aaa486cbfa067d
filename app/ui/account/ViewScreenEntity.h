// A screen entity whose view does all the work: it instantiates the view asset under the
// root, attaches the view (destroyed with the entity), binds it with the view's Ctx and
// shows it. The account flow's screens are these:
//   auto screen = SignUpScreenEntity::Create({views.signUpScreenView, root, {.closeSubscreenTrigger = ...}});
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

template <class TView>
class ViewScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    typename TView::Ctx view;
  };

  static std::shared_ptr<ViewScreenEntity> Create(Ctx ctx) {
    auto entity = std::shared_ptr<ViewScreenEntity>(new ViewScreenEntity(std::move(ctx)));
    auto& c = entity->_ctx;
    if (auto* view = entity->template OpenScreen<TView>(c.viewAsset, c.uiRoot, c.view)) {
      view->gameObject().SetActive(true);
      entity->_view = view;
    }
    return entity;
  }

  TView* View() const { return _view.Get(); }

 private:
  explicit ViewScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<TView> _view;
};

}  // namespace Vornek::Quintar::UI
