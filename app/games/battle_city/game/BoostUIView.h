// The two boost slots on screen: each shows what the manager's slot holds (its icon by
// type and the bar of the time left), hidden while the slot is free.
#pragma once

#include <map>
#include <string>

#include "app/games/battle_city/core/BoostUI.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Vornek::Quintar::BattleCity {

class BoosterSlotView : public Engine::Component {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Image> _progress;
  Engine::ComponentHandle<Engine::UI::Image> _icon;

  void Show(const BoosterSlot& slot, const std::string& sprite);
};

class BoostUIView : public Engine::Component {
 public:
  // Editor-set.
  std::map<Boosts::BoostType, std::string> icons;
  Engine::ComponentHandle<BoosterSlotView> fistBoosterSlot;
  Engine::ComponentHandle<BoosterSlotView> secondBoosterSlot;

  void Show(const BoostUI& slots);
};

}  // namespace Vornek::Quintar::BattleCity
