/*
 * Feeds the touch area's pointer events to a single MobileGesture, which turns them into taps and
 * swipes.
 */
#include "app/games/tetris/game/MobileInput.h"

#include "engine/ui/Canvas.h"

namespace Vornek::Quintar::Tetris {

namespace {
TetrisEngine::ScreenPoint At(const Engine::UI::PointerEventData& data) { return {data.position.x, data.position.y}; }
}  // namespace

TetrisEngine::MobileGesture& MobileInput::Gesture() const {
  // Built on first use so that it takes the editor-set distances; changing them afterwards has no
  // effect.
  if (!_gesture) _gesture.emplace(_swipeHorizontalDistance, _swipeVerticalDistance);
  return *_gesture;
}

void MobileInput::OnPointerDown(const Engine::UI::PointerEventData& data) {
  // Set before the press, so the press is handled with the canvas's current scale.
  Gesture().SetScaleFactor(Engine::UI::Canvas::ScaleFactorOf(gameObject()));
  Gesture().PointerDown(At(data));
}

void MobileInput::OnPointerUp(const Engine::UI::PointerEventData& data) { Gesture().PointerUp(At(data)); }

void MobileInput::OnDrag(const Engine::UI::PointerEventData& data) { Gesture().Drag(At(data)); }

}  // namespace Vornek::Quintar::Tetris
