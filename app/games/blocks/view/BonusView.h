// A bonus in a panel slot: shows the sprite of its bonus config with its translated name
// below it, and is dragged like a figure (PanelItemView), at its own size and without the
// name, reporting onTakeBonus, onDragBonus and onPlaceBonus. Hidden from an accepted use
// until a wave hands it a new bonus.
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/view/PanelItemView.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/sprites/WorldText.h"

namespace Vornek::Quintar::Blocks {

class BonusView : public PanelItemView {
 public:
  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::shared_ptr<ReadOnlyProperty<bool>> inputAllowed;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<BonusInputEvent> onTakeBonus;
    std::shared_ptr<BonusInputEvent> onDragBonus;
    std::shared_ptr<BonusInputEvent> onPlaceBonus;
    std::shared_ptr<ReadOnlyEvent<BonusViewHandle, bool>> onPlaceBonusSuccess;
    Engine::ComponentHandle<Engine::Camera> camera;
    SoundsContent soundsContent;
    std::vector<BonusConfig> bonusConfigs;
  };

  // Scene-set.
  Engine::ComponentHandle<Engine::SpriteRenderer> spriteRenderer;
  Engine::ComponentHandle<Engine::WorldText> bonusName;

  void SetCtx(Ctx ctx);
  const BonusDataPtr& Bonus() const { return _bonusData; }
  // Keeps the bonus, shows its config's sprite and name (in the current language, again
  // at every change of language) and shows the view.
  void SetBonusData(BonusDataPtr bonus);
  void UpdateBonus();

 protected:
  void OnCreated() override;
  void Lift() override;
  void ReturnToSlot() override;
  void ShowName(bool shown);
  void RaiseTake(Engine::Vector3 position) override;
  void RaiseDrag(Engine::Vector3 position) override;
  void RaisePlace(Engine::Vector3 position) override;

 private:
  Ctx _ctx;
  BonusDataPtr _bonusData;
};

}  // namespace Vornek::Quintar::Blocks
