// The score panel of the older level interface: every score as the plain number.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games::UI {

class GameScoreScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> scoreText;

  void SetCtx(std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score);
};

}  // namespace Vornek::Quintar::Games::UI
