// The side-scroller's heads-up display: score, stage bar, messages, the tap area and the
// first game's flying hint.
#pragma once

#include <memory>
#include <string>

#include "app/games/ufo_rush/game/UfoViews.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"

namespace Vornek::Quintar::UfoRush {

// Shows the current and next stage numbers with a progress bar between stages, where progress is
// expected to run from 0 to 1.
class StagePanelView : public Framework::BaseComponent {
 public:
  Engine::ComponentHandle<Engine::UI::Text> currentStageText;
  Engine::ComponentHandle<Engine::UI::Text> nextStageText;
  Engine::ComponentHandle<Engine::UI::RectTransform> currentStageImage;
  void SetCtx(ReadOnly<int32_t> stage, ReadOnly<float> progress);
};

// Shows one message at a time, since there is a single label. Spacing the messages out is the job
// of MessagesQueuePm.
class MessagePanelView : public Framework::BaseComponent {
 public:
  Engine::ComponentHandle<Engine::UI::Text> messageText;
  // Seconds, used for both the rise and the fade. The default is shorter than the one second gap
  // kept by MessagesQueuePm.
  double animationDuration = 0.8;
  // How far the label rises from its resting place, in anchored units.
  float moveDistance = 80;
  void SetCtx(std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::string>> onShowMessage);
  void ShowMessage(const std::string& text);
  void HideText();
};

class UfoRushGamePlayScreenView : public Framework::BaseComponent {
 public:
  Engine::GameObjectHandle contentRoot;
  Engine::ComponentHandle<StagePanelView> stagePanelView;
  Engine::ComponentHandle<MessagePanelView> messagePanelView;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  // Null when the scene has no such panel, so callers must test it; the same holds for
  // MessagePanel.
  StagePanelView* StagePanel() const { return stagePanelView.Get(); }
  MessagePanelView* MessagePanel() const { return messagePanelView.Get(); }
  void SetCtx(ReadOnly<GameState> gameState, std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score);
  // "998", "1 234": digits grouped by three from 999 on.
  static std::string ScoreText(uint32_t score);
};

// Turns a press anywhere on its area into a tap. It reacts to the pointer going down, not to its
// release, so the jump does not wait for the finger to lift.
class InputScreenView : public Engine::Component, public Engine::UI::IPointerDownHandler {
 public:
  struct Ctx {
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onTap;
  };
  void SetCtx(Ctx ctx) { _ctx = std::move(ctx); }
  void OnPointerDown(const Engine::UI::PointerEventData&) override {
    if (_ctx.onTap) _ctx.onTap->Notify();
  }

 protected:
  // Drops the reference to the trigger, after which a late pointer event finds it empty and does
  // nothing.
  void OnDestroyed() override { _ctx = {}; }

 private:
  Ctx _ctx;
};

// Only mirrors a flag: FlyTutorialPm decides when the hint shows and also stops the clock.
class FlyTutorialView : public Framework::BaseComponent {
 public:
  Engine::GameObjectHandle background;
  void SetCtx(ReadOnly<bool> isActive);
};

}  // namespace Vornek::Quintar::UfoRush
