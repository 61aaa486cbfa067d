// One more screen per request (several can be open at once), each carrying the retry of
// whoever raised it: the base of the no-internet and game-not-connected screens, which
// differ only in how their view runs that retry (ViewCtx). The retry runs at most once
// and only while this entity lives: once it is disposed (its owner is going away) its open
// screens close without retrying.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

template <class TView>
class RetryScreensEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::function<void()>>> showScreen;
  };

  size_t OpenViewCount() const { return views.size(); }

 protected:
  explicit RetryScreensEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  // Subscribes a newly constructed entity to its requests.
  template <class TEntity>
  static std::shared_ptr<TEntity> Start(std::shared_ptr<TEntity> entity) {
    auto& base = static_cast<RetryScreensEntity&>(*entity);
    if (base._ctx.showScreen)
      base.AddUnsafe(base._ctx.showScreen->Subscribe(
          [raw = &base](const std::function<void()>& retry) { raw->ShowScreen(retry); }));
    return entity;
  }

  // A new view's callbacks; `retry` is the caller's action, guarded as above.
  virtual typename TView::Ctx ViewCtx(std::function<void()> retry) = 0;

  // The open screens are attached, so they go with this entity.
  void OnDispose() override { views.clear(); }

 private:
  void ShowScreen(std::function<void()> retry) {
    auto weak = WeakSelf(this);
    auto guarded = [weak, retry = std::move(retry)]() mutable {
      auto self = weak.lock();
      if (!self || self->IsDisposed()) return;
      auto run = std::move(retry);
      retry = nullptr;
      if (run) run();
    };
    auto* view = this->template OpenScreen<TView>(_ctx.viewAsset, _ctx.uiRoot, ViewCtx(std::move(guarded)));
    if (!view) return;
    uint64_t id = ++_lastViewId;
    views[id] = view;
    // However the view goes, it is forgotten.
    view->gameObject().AddDestroyListener([weak, id] {
      if (auto self = weak.lock()) self->views.erase(id);
    });
  }

  Ctx _ctx;
  std::map<uint64_t, Engine::ComponentHandle<TView>> views;
  uint64_t _lastViewId = 0;
};

}  // namespace Vornek::Quintar::UI
