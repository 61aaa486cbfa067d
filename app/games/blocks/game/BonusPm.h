// The bonuses' rules, one design for the three kinds: while a bonus of this model's kind is
// held, every 0.1 s of game time the cell under it shows the bonus's preview sprite (on the
// drop cell for the bomb, the row's first cell for the rocket, the column's last for the
// ufo); dropped over a cell, filled or empty, it clears the bomb's 3 x 3 cells (4 at a
// corner, 6 on an edge), the rocket's row or the ufo's column. The cells are cleared at
// once; their look follows at once (bomb) or sweeps along the line 0.05 s a cell (rocket
// left to right, ufo bottom to top), each throwing debris. The score is the cells' place and
// destroy points times the bonus's multiplier (times the combo factor while combo mode is
// on), handed out as ScoreAwards does, with bonus time; a use that scores nothing is a combo
// failure. Every use shakes the camera (the ufo twice when it scores), plays its sound and
// a light haptic. A drop beside the field does nothing: the bonus stays in its slot.
//
//   AddUnsafe(BombBonusPm::Create({addTime, addScoreEvent, ..., explosionTemplate, sounds.boosterBomb, ...}));
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/core/Bonuses.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/blocks/game/FieldPresentation.h"
#include "app/games/host/GameDelays.h"
#include "app/games/blocks/game/ScoreAwards.h"
#include "engine/camera/Camera.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class BonusPm : public Framework::BaseDisposable {
 public:
  static constexpr double PREVIEW_PERIOD = 0.1;
  static constexpr double CELL_EFFECT_STEP = 0.05;  // rocket and ufo: seconds per cell along the line
  static constexpr double EXPLOSION_LIFETIME = 2;
  static constexpr double FLIGHT_DURATION = 0.4;
  static constexpr double SHAKE_DURATION = 0.2;
  static constexpr float SHAKE_STRENGTH = 0.2f;
  static constexpr int SHAKE_VIBRATO = 4;
  static constexpr float SHAKE_RANDOMNESS = 90;

  struct Ctx {
    std::shared_ptr<Event<float>> addTime;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<ShowScoreEvent> showAddScoreEvent;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<ReadOnlyEvent<BonusViewHandle, Engine::Vector3>> onTakeBonus;
    std::shared_ptr<ReadOnlyEvent<BonusViewHandle, Engine::Vector3>> onDragBonus;
    std::shared_ptr<ReadOnlyEvent<BonusViewHandle, Engine::Vector3>> onPlaceBonus;
    std::shared_ptr<BonusPlacedEvent> onPlaceBonusSuccess;
    std::shared_ptr<ReadOnlyProperty<bool>> comboActive;
    std::shared_ptr<ReadOnlyProperty<uint32_t>> comboSeries;
    std::shared_ptr<ReadOnlyProperty<float>> comboModificator;
    std::shared_ptr<Trigger> onIncreaseCombo;
    std::shared_ptr<Trigger> onSkipCombo;
    DebrisSource debris;  // the effects are made under its root too
    Engine::ComponentHandle<Engine::Camera> camera;
    BonusType bonusType = BonusType::Bomb;
    Framework::ViewTemplate effectAsset;  // explosion (per cell), rocket or ufo (one flight)
    AudioClip activationSound;
    std::vector<BlockConfig> blockConfigs;
    std::vector<BonusConfig> bonusConfigs;
    TuningPtr remoteConfig;  // useBonusBonusTime
  };

  static std::shared_ptr<BonusPm> Create(Ctx ctx);

  BonusType Type() const { return _ctx.bonusType; }
  void UpdatePreview();
  void ClearPreview();
  void DrawDestructibleLinesPreview();
  // Uses the held bonus where it stands. No Empty block config: BlocksConfigError
  // "There are no empty blocks in the config".
  void TryDestroyLine(const BonusViewHandle& bonusView);
  void AddScore(uint32_t score, Engine::Vector3 position);

 protected:
  explicit BonusPm(Ctx ctx);

 private:
  void Wire();
  bool Serves(const BonusViewHandle& view) const;
  CellPos PreviewMarker(CellPos drop) const;
  void ShowClearedCell(CellPos cell, const std::string& emptySprite);
  void PlayEffect(const std::vector<ClearedCell>& cells);
  void ShakeCamera();

  Ctx _ctx;
  const BonusConfig* _bonusConfig = nullptr;  // in _ctx.bonusConfigs
  bool _updatePreviewActive = false;
  BonusViewHandle _previewBonusView;
  std::shared_ptr<Games::GameDelays> _delays;
  std::shared_ptr<ScoreAwards> _awards;
};

// The three kinds as the normal game creates them (rocket, ufo, bomb).
struct RocketBonusPm {
  static std::shared_ptr<BonusPm> Create(BonusPm::Ctx ctx);
};
struct UfoBonusPm {
  static std::shared_ptr<BonusPm> Create(BonusPm::Ctx ctx);
};
struct BombBonusPm {
  static std::shared_ptr<BonusPm> Create(BonusPm::Ctx ctx);
};

}  // namespace Vornek::Quintar::Blocks
