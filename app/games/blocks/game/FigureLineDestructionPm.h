// Clears the rows and columns an accepted drop completed, while the game is in Action, and
// scores them: 10 a line plus each cleared cell's destroy points, times the combo factor
// in force at the drop while combo mode is on. Each cleared cell turns empty at once and
// throws debris (a diamond's debris shows the diamond, others the figure's colour); the
// timer gains destroyLineBonusTime a line, and a light haptic comes per line. The combo
// step follows 0.5 s after the drop; the points and the score pop-up follow it at once, or
// 1.2 s later while a series runs (the combo pop-up first). A drop that clears nothing is a
// combo failure and plays the drop sound; a figure whose colour has no config is skipped.
// The points wait as ScoreAwards says (none is lost when the Pm goes first).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/blocks/game/FieldPresentation.h"
#include "app/games/blocks/game/ScoreAwards.h"
#include "engine/camera/Camera.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class FigureLineDestructionPm : public Framework::BaseDisposable {
 public:
  static constexpr const char* COMBO_GOOD_MESSAGE_TERM = "Blocks/Message.Good";
  static constexpr const char* COMBO_GREAT_MESSAGE_TERM = "Blocks/Message.Great";
  static constexpr const char* COMBO_EXCELLENT_MESSAGE_TERM = "Blocks/Message.Excellent";

  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::shared_ptr<Event<float>> addTime;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<ShowScoreEvent> showAddScoreEvent;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, bool>> onPlaceFigureSuccess;
    std::shared_ptr<ReadOnlyProperty<bool>> comboActive;
    std::shared_ptr<ReadOnlyProperty<uint32_t>> comboSeries;
    std::shared_ptr<ReadOnlyProperty<float>> comboModificator;
    std::shared_ptr<Trigger> onIncreaseCombo;
    std::shared_ptr<Trigger> onSkipCombo;
    DebrisSource debris;
    Engine::ComponentHandle<Engine::Camera> camera;
    SoundsContent soundsContent;
    std::vector<BlockConfig> blockConfigs;
    TuningPtr remoteConfig;
  };

  static std::shared_ptr<FigureLineDestructionPm> Create(Ctx ctx);

  void TryDestroyLines(const FigureViewHandle& lastFigureView);
  // Schedules the combo step and the score for one clear.
  void AddScore(uint32_t score, int destroyedLines, Engine::Vector3 position);

 private:
  explicit FigureLineDestructionPm(Ctx ctx);

  Ctx _ctx;
  std::shared_ptr<ScoreAwards> _awards;
  std::array<std::string, 7> _lineMessages;  // by min(lines, 6)
};

}  // namespace Vornek::Quintar::Blocks
