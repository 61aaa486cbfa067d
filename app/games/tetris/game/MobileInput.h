// The touch area over the field: pointer down, drag and up become taps and swipes
// (TetrisEngine::MobileGesture) that the game reads during the frame they happen in.
#pragma once

#include <optional>

#include "app/games/tetris/core/MobileGesture.h"
#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::Tetris {

class MobileInput : public Engine::Component,
                    public Engine::UI::IPointerDownHandler,
                    public Engine::UI::IPointerUpHandler,
                    public Engine::UI::IDragHandler {
 public:
  // Editor-set, in screen pixels.
  float _swipeHorizontalDistance = 60;
  float _swipeVerticalDistance = 90;

  TetrisEngine::MobileInputType CurrentInputType() const { return Gesture().CurrentInputType(); }

  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;

 protected:
  void LateUpdate() override { Gesture().EndFrame(); }

 private:
  TetrisEngine::MobileGesture& Gesture() const;
  mutable std::optional<TetrisEngine::MobileGesture> _gesture;
};

}  // namespace Vornek::Quintar::Tetris
