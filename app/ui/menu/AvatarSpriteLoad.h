// The avatar views' picture load: a view keeps one pending load (its member `pending`);
// a new load or the view's end disposes the old one, and a load shows its picture only
// while it is still the view's pending one, so quick changes show the last key only and a
// view that is gone gets no late picture. A failed load leaves the picture as it was.
#pragma once

#include <functional>
#include <memory>

#include "app/profile/avatars/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/core/Awaiter.h"
#include "framework/core/Continuation.h"
#include "framework/core/Debug.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::UI::AvatarSpriteLoad {

using Load = Framework::Async::AwaiterPtr<SpritePtr>;

inline void DisposePending(Load& pending) {
  auto old = std::move(pending);
  pending = nullptr;
  if (auto disposable = std::dynamic_pointer_cast<::Rx::IDisposable>(old)) disposable->Dispose();
}

// `operation` is what the view kept (KeepOperation) for its new key; it becomes `pending`.
template <class TView>
void ShowWhenLoaded(TView& view, Load TView::*pending, Engine::ComponentHandle<Engine::UI::Image> TView::*image,
                    Load operation, bool logFailure) {
  if (!operation) return;
  view.*pending = operation;
  Engine::ComponentHandle<TView> self = &view;
  std::weak_ptr<Framework::Async::IAwaiter<SpritePtr>> weakOperation = operation;
  operation->OnCompleted(
      Framework::Async::Continuation(std::function<void()>([self, weakOperation, pending, image, logFailure] {
        auto* v = self.Get();
        auto done = weakOperation.lock();
        if (!v || !done || v->*pending != done) return;
        v->*pending = nullptr;
        try {
          auto sprite = done->GetResult();
          if (auto* target = (v->*image).Get()) target->SetSprite(sprite ? sprite->name : std::string());
        } catch (const std::exception& error) {
          if (logFailure) ::Debug::LogException(error);
        }
      })));
}

}  // namespace Vornek::Quintar::UI::AvatarSpriteLoad
