// An on/off toggle: a click flips it; SetActive shows the "on" or the "off" objects and
// always tells OnActiveChanged, also when the value did not change (a screen re-applies a
// stored setting through it).
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::UI {

class Switch : public Engine::Component, public Engine::UI::IPointerClickHandler {
 public:
  std::function<void(bool)> OnActiveChanged;
  // Editor-set.
  std::vector<Engine::GameObjectHandle> activeStateObjects;
  std::vector<Engine::GameObjectHandle> disabledStateObjects;
  bool PointerClickEnabled = true;

  void SetActive(bool value);
  bool IsActive() const { return isActive; }

  void OnPointerClick(const Engine::UI::PointerEventData& data) override;

 protected:
  void OnDestroyed() override { OnActiveChanged = nullptr; }

 private:
  bool isActive = false;
};

}  // namespace Vornek::Quintar::UI
