/*
 * Fades the hint panel in and out and runs the looping pointer animation beside it. Show and Hide
 * both end the panel's running tween before starting their own, so a quick change between them
 * does not leave two fades competing for the alpha.
 */
#include "app/games/game2048/game/TutorialView.h"

#include "engine/tween/Tweens.h"

namespace Vornek::Quintar::Game2048 {

void TutorialView::Show() {
  auto* panel = panelCanvasGroup.Get();
  if (panel) Engine::Tween::Kill(panel, true);
  gameObject().SetActive(true);
  if (panel) {
    panel->SetAlpha(0);
    Engine::Tween::Fade(*panel, 1, panelFadeTimeInSeconds);
  }
  RestartPointerAnimation();
}

void TutorialView::RestartPointerAnimation() {
  _currentAnimation.Kill();
  auto* pointer = pointerImage.Get();
  auto* group = pointerCanvasGroup.Get();
  if (!pointer || !group) return;
  // The pointer's first place is its start for good: a stopped run may leave it mid-slide.
  if (!_startKnown) _pointerStart = pointer->AnchoredPosition();
  _startKnown = true;
  // Start position and zero alpha are the state the sequence's last steps return to, so every loop
  // looks alike.
  pointer->SetAnchoredPosition(_pointerStart);
  const Engine::Vector2 start = _pointerStart;
  Engine::ComponentHandle<Engine::UI::RectTransform> handle = pointer;
  group->SetAlpha(0);
  _currentAnimation = Engine::Tween::NewSequence();
  _currentAnimation.Append(Engine::Tween::Fade(*group, 1, fadeTimeInSeconds))
      .Append(Engine::Tween::MoveAnchored(*pointer, {start.x + rightSwipeDistance, start.y}, swipeTimeInSeconds))
      .Append(Engine::Tween::Fade(*group, 0, fadeTimeInSeconds))
      .AppendCallback([handle, start] {
        if (auto* p = handle.Get()) p->SetAnchoredPosition(start);
      });
  _currentAnimation.SetLoops(-1).SetTarget(this);
}

void TutorialView::Hide() {
  auto* panel = panelCanvasGroup.Get();
  if (!panel) {
    gameObject().SetActive(false);
    return;
  }
  Engine::Tween::Kill(panel, true);
  // The view may be destroyed during the fade, so the callback holds a handle and checks it
  // instead of capturing `this`.
  Engine::ComponentHandle<TutorialView> self = this;
  Engine::Tween::Fade(*panel, 0, panelFadeTimeInSeconds).OnComplete([self] {
    auto* view = self.Get();
    if (!view) return;
    // The pointer keeps looping until the panel has faded out; only then is it stopped and put
    // back for the next Show.
    view->_currentAnimation.Kill();
    if (auto* p = view->pointerImage.Get(); p && view->_startKnown) p->SetAnchoredPosition(view->_pointerStart);
    view->gameObject().SetActive(false);
  });
}

}  // namespace Vornek::Quintar::Game2048
