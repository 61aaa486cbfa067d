// The older on-screen controls, kept for mobile platforms only (elsewhere they hide): four
// arrows whose press sets a direction, and a fire button whose press is read once. The tank
// reads the touch pad, not these.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::BattleCity {

// True on the mobile players ("android", "iphoneplayer").
bool IsMobilePlatform();

class Drive : public Engine::Component, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
 public:
  // Editor-set.
  Engine::GameObjectHandle up, down, left, right;

  std::pair<int, int> Direction() const { return _direction; }
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;

 private:
  void Start() override;

  std::pair<int, int> _direction{0, 0};
};

class Fire : public Engine::Component, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
 public:
  // Whether it was pressed since the last read; reading clears it.
  bool On() { return std::exchange(_on, false); }
  void OnPointerDown(const Engine::UI::PointerEventData&) override { _on = true; }
  void OnPointerUp(const Engine::UI::PointerEventData&) override {}

 private:
  void Start() override {
    if (!IsMobilePlatform()) gameObject().SetActive(false);
  }

  bool _on = false;
};

}  // namespace Vornek::Quintar::BattleCity
