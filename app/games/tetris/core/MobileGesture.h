// Reads one touch as taps and swipes: a touch that never drags is a tap; a drag far enough
// is a swipe, horizontal ones repeating every swipe distance during one drag, one vertical
// swipe per touch. The component feeding it clears the gesture after every frame.
#pragma once

#include <cstdint>

namespace Vornek::Quintar::TetrisEngine {

enum class MobileInputType : uint8_t { None = 0, SwipeUp = 1, SwipeDown = 2, SwipeLeft = 3, SwipeRight = 4, Tap = 5 };

struct ScreenPoint {
  float x = 0;
  float y = 0;  // upwards, as the screen's pointer positions are
};

class MobileGesture {
 public:
  MobileGesture(float swipeHorizontalDistance, float swipeVerticalDistance)
      : _swipeHorizontalDistance(swipeHorizontalDistance), _swipeVerticalDistance(swipeVerticalDistance) {}

  // The canvas scale factor applied to distances between pointer positions.
  void SetScaleFactor(float scale) { _scale = scale; }

  void PointerDown(ScreenPoint position);
  void Drag(ScreenPoint position);
  void PointerUp(ScreenPoint position);
  // After the frame's updates: each gesture is seen in one frame only.
  void EndFrame() { _current = MobileInputType::None; }

  MobileInputType CurrentInputType() const { return _current; }

 private:
  float Distance() const;
  void Classify();

  float _swipeHorizontalDistance;
  float _swipeVerticalDistance;
  float _scale = 1;
  MobileInputType _current = MobileInputType::None;
  ScreenPoint _startPosition;
  ScreenPoint _currentPosition;
  bool _isTap = false;
  bool _isDown = false;
};

}  // namespace Vornek::Quintar::TetrisEngine
