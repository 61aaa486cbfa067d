/*
 * Turns pointer positions into the latest gesture, kept in _current. A press sets the start point,
 * drags are measured from it, and a release can only yield a tap.
 */
#include "app/games/tetris/core/MobileGesture.h"

#include <cmath>

namespace Vornek::Quintar::TetrisEngine {

float MobileGesture::Distance() const {
  return std::hypot(_currentPosition.x - _startPosition.x, _currentPosition.y - _startPosition.y) * _scale;
}

void MobileGesture::PointerDown(ScreenPoint position) {
  _isTap = _isDown = true;
  _startPosition = _currentPosition = position;
}

void MobileGesture::Drag(ScreenPoint position) {
  _isTap = false;
  _currentPosition = position;
  Classify();
  const float d = Distance();
  // Measuring restarts here, so one long drag can give several horizontal swipes: with both
  // thresholds at 50, drags to 50 and then 100 give two.
  if (d >= _swipeHorizontalDistance || d >= _swipeVerticalDistance) _startPosition = _currentPosition = position;
}

void MobileGesture::PointerUp(ScreenPoint position) {
  // Without a drag both positions are still the press point, so the distance is 0 and a tap
  // results.
  Classify();  // with the positions as they are: the release point does not count
  _isTap = _isDown = false;
  _startPosition = _currentPosition = position;
}

void MobileGesture::Classify() {
  const float d = Distance();
  if (_isTap) {
    if (d <= _swipeHorizontalDistance && d <= _swipeVerticalDistance) _current = MobileInputType::Tap;
    return;
  }
  if (!_isDown) return;
  const float dy = _currentPosition.y - _startPosition.y;
  const float dx = _currentPosition.x - _startPosition.x;
  if (std::fabs(dy) > std::fabs(dx)) {
    if (d >= _swipeVerticalDistance) {
      _current = dy > 0 ? MobileInputType::SwipeUp : MobileInputType::SwipeDown;
      // A vertical swipe ends the gesture: later drags classify nothing until the next press.
      _isTap = _isDown = false;
    }
  } else if (d >= _swipeHorizontalDistance) {
    _current = dx > 0 ? MobileInputType::SwipeRight : MobileInputType::SwipeLeft;
  }
}

}  // namespace Vornek::Quintar::TetrisEngine
