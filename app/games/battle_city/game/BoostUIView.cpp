/*
 * Passes each boost slot of the model to its view, along with the icon found for the slot's type.
 */
#include "app/games/battle_city/game/BoostUIView.h"

namespace Vornek::Quintar::BattleCity {

void BoosterSlotView::Show(const BoosterSlot& slot, const std::string& sprite) {
  // A free slot only hides the object; its old icon and bar stay until the slot is shown again.
  gameObject().SetActive(slot.shown);
  if (!slot.shown) return;
  if (auto* icon = _icon.Get()) icon->SetSprite(sprite);
  if (auto* progress = _progress.Get()) progress->SetFillAmount(slot.fill);
}

void BoostUIView::Show(const BoostUI& slots) {
  auto sprite = [this](const BoosterSlot& slot) {
    // A type with no entry in `icons` gives an empty sprite key.
    auto it = icons.find(slot.Type);
    return it == icons.end() ? std::string() : it->second;
  };
  if (auto* view = fistBoosterSlot.Get()) view->Show(slots.fistBoosterSlot(), sprite(slots.fistBoosterSlot()));
  if (auto* view = secondBoosterSlot.Get()) view->Show(slots.secondBoosterSlot(), sprite(slots.secondBoosterSlot()));
}

}  // namespace Vornek::Quintar::BattleCity
