// Small fading screens of the game scene (a score that shows for two seconds after points
// are added, a game-over score). One instance per type, found through Instance().
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/text/Formatter.h"

namespace Vornek::Quintar::TetrisEngine {

// T must be the deriving class itself, as in Score : ScoreScreenType<Score>: OnCreated casts this
// to T, and each T has its own static instance.
template <class T>
class BaseScreen : public Engine::Component {
 public:
  static constexpr double TIME_TO_TWEEN = 1.0;

  // Callers must test for null, since nothing is registered before a T's OnCreated has run.
  static T* Instance() { return instance.Get(); }

  // The group becomes interactable only when the fade has finished.
  virtual void ShowScreen(double duration) {
    InternalAlphaScreen(duration, 1, [this] {
      if (auto* group = mCanvasGroup.Get()) group->SetInteractable(true);
    });
  }
  // The group stays interactable until the fade out ends.
  virtual void HideScreen(double duration) {
    InternalAlphaScreen(duration, 0, [this] {
      if (auto* group = mCanvasGroup.Get()) group->SetInteractable(false);
    });
  }

 protected:
  void OnCreated() override {
    // A later screen of the same type replaces the earlier one here.
    instance = static_cast<T*>(this);
    mCanvasGroup = gameObject().GetComponent<Engine::UI::CanvasGroup>();
  }
  virtual void InternalAlphaScreen(double duration, float alpha, std::function<void()> completion) {
    auto* group = mCanvasGroup.Get();
    // Without a CanvasGroup there is nothing to fade, so the completion runs at once.
    if (!group) {
      if (completion) completion();
      return;
    }
    Engine::Tween::Fade(*group, alpha, duration).OnComplete(std::move(completion));
  }

  Engine::ComponentHandle<Engine::UI::CanvasGroup> mCanvasGroup;

 private:
  static inline Engine::ComponentHandle<T> instance;
};

template <class T>
class ScoreScreenType : public BaseScreen<T> {
 public:
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  void SetScoreText(int score) {
    if (auto* text = scoreText.Get()) text->SetText(std::to_string(score));
  }
};

class Score : public ScoreScreenType<Score> {
 public:
  int PlayerScore() const { return mInternalPoints; }
  void AddPoints(int points) {
    mInternalPoints += points;
    SetScoreText(mInternalPoints);
    ShowScreen(1);
  }
  // Clears the total without showing or hiding the screen.
  void ResetScore() {
    mInternalPoints = 0;
    SetScoreText(0);
  }
  void ShowScreen(double duration) override {
    BaseScreen::ShowScreen(duration);
    Engine::Timers::Stop(_hide);  // a later show replaces the pending countdown
    // The countdown starts with the fade in, not after it: a 1-second show leaves about 1 second
    // at full opacity before the 1-second hide. The handle keeps the callback from touching a
    // destroyed Score.
    _hide = Engine::Timers::Start(Engine::TimeKind::Game, 2, 0, [handle = Engine::ComponentHandle<Score>(this)] {
      if (auto* score = handle.Get()) score->HideScreen(1);
    });
  }

 private:
  void OnDestroyed() override { Engine::Timers::Stop(_hide); }

  int mInternalPoints = 0;
  Engine::TimerId _hide = 0;
};

class GameOver : public ScoreScreenType<GameOver> {
 public:
  void ShowScreen(double duration) override {
    // The total is copied before the fade starts, so the text is right as it appears; without a
    // Score screen the old text stays.
    if (auto* score = Score::Instance()) SetScoreText(score->PlayerScore());
    BaseScreen::ShowScreen(duration);
  }
};

}  // namespace Vornek::Quintar::TetrisEngine
