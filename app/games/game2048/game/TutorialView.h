// The swipe hint: a panel that fades in and a pointer that fades in, slides right, fades out
// and starts again, until Hide fades the panel out and stops it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Game2048 {

class TutorialView : public Framework::BaseComponent {
 public:
  // Template-set.
  Engine::ComponentHandle<Engine::UI::CanvasGroup> panelCanvasGroup;
  double panelFadeTimeInSeconds = 1;
  Engine::ComponentHandle<Engine::UI::RectTransform> pointerImage;
  Engine::ComponentHandle<Engine::UI::CanvasGroup> pointerCanvasGroup;
  float rightSwipeDistance = 200;
  double swipeTimeInSeconds = 2;
  double fadeTimeInSeconds = 1;

  void Show();
  void Hide();
  void RestartPointerAnimation();

 private:
  Engine::Tween::Sequence _currentAnimation;
  Engine::Vector2 _pointerStart;
  bool _startKnown = false;
};

}  // namespace Vornek::Quintar::Game2048
