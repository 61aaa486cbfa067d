// Writes a dropped figure into the field: where its first block lies over a cell and the
// whole figure fits there, each block goes into its cell (model and view), the place
// points are added to the score, a light haptic is asked for and onPlaceFigureSuccess is
// raised with true. Any other drop raises nothing (the view then goes back to its slot).
// Placement plays no sound: the drop or line sound comes with the line check.
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/core/Placement.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class FigurePlacePm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, Engine::Vector3>> onPlaceFigure;
    std::shared_ptr<FigurePlacedEvent> onPlaceFigureSuccess;
    SoundsContent soundsContent;
    std::vector<BlockConfig> blockConfigs;
  };

  static std::shared_ptr<FigurePlacePm> Create(Ctx ctx);

  void OnPlaceFigure(const FigureViewHandle& figureView);

 private:
  explicit FigurePlacePm(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
};

// Places the view's figure at its projection, model and view; the result, or none when it
// lies off the field or does not fit (nothing changed then). Shared with the tutorial's
// placement, which only adds its own check of the origin.
std::optional<PlaceResult> PlaceFigureOnField(Field& field, FieldView& fieldView, const FigureView& figureView,
                                              const std::vector<BlockConfig>& blockConfigs,
                                              std::optional<CellPos> requiredOrigin = std::nullopt);

}  // namespace Vornek::Quintar::Blocks
