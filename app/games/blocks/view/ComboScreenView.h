// The combo-mode decoration: its background and flame are shown exactly while combo mode is
// on (the current value first).
//
//   view->SetCtx({members.comboActive});
#pragma once

#include <memory>

#include "app/games/blocks/view/BlocksViewTypes.h"
#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

class ComboScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<bool>> comboActive;
  };

  // Scene-set.
  Engine::GameObjectHandle comboBg;
  Engine::GameObjectHandle comboFlame;

  void SetCtx(Ctx ctx) {
    if (!ctx.comboActive) return;
    // Own subscription, ended with this object.
    ::Rx::AddTo(ctx.comboActive->Subscribe([this](const bool& active) {
      for (auto* object : {comboBg.Get(), comboFlame.Get()})
        if (object) object->SetActive(active);
    }),
                gameObject());
  }
};

}  // namespace Vornek::Quintar::Blocks
