/*
 * Puts the round's state on screen by subscribing each view to the properties and events it is
 * given. Data flows one way: the callbacks write text, positions, transparency or visibility and
 * change no game state. Each subscription is tied to the view's game object with AddTo, which is
 * what allows the callbacks to capture a plain this. Properties, events and widget handles may all
 * be empty, and the update that needs a missing one is skipped.
 */
#include "app/games/ufo_rush/game/UfoRushHud.h"

#include "engine/tween/Tweens.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UfoRush {

using Framework::Text::Formatter;

void StagePanelView::SetCtx(ReadOnly<int32_t> stage, ReadOnly<float> progress) {
  if (stage)
    ::Rx::AddTo(stage->Subscribe([this](const int32_t& s) {
      // The stage counts from zero, so stage 0 shows 1 here and 2 as the next stage.
      if (auto* text = currentStageText.Get()) text->SetText(Formatter::Format("{0}", s + 1));
      if (auto* text = nextStageText.Get()) text->SetText(Formatter::Format("{0}", s + 2));
    }),
                gameObject());
  if (progress)
    ::Rx::AddTo(progress->Subscribe([this](const float& p) {
      auto* bar = currentStageImage.Get();
      if (!bar) return;
      const auto at = bar->AnchoredPosition();
      // Slides the bar left by the part still to be earned. With a width of 200 and progress 0.25
      // x is -150, and at progress 1 it is 0. The height is kept as it was.
      bar->SetAnchoredPosition({-(1 - p) * bar->GetRect().width, at.y});
    }),
                gameObject());
}

void MessagePanelView::SetCtx(std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::string>> onShowMessage) {
  if (onShowMessage)
    ::Rx::AddTo(onShowMessage->Subscribe([this](const std::string& text) { ShowMessage(text); }), gameObject());
  HideText();
}

void MessagePanelView::ShowMessage(const std::string& text) {
  auto* label = messageText.Get();
  if (!label) return;
  label->SetText(text);
  auto& rect = Engine::UI::RectTransform::Of(label->gameObject());
  // Where the label stands when the call arrives; the end of the move puts it back here.
  const auto home = rect.AnchoredPosition();
  Engine::Tween::Kill(&rect);
  // The tween may finish after the component is gone, so its callback holds a handle that can be
  // tested instead of the raw pointer.
  Engine::ComponentHandle<Engine::UI::RectTransform> rectHandle(&rect);
  Engine::Tween::MoveAnchored(rect, {home.x, home.y + moveDistance}, animationDuration)
      .SetEase(Engine::Tween::Ease::OutSine)
      .OnComplete([rectHandle, home] {
        if (auto* r = rectHandle.Get()) r->SetAnchoredPosition(home);
      });
  Engine::Tween::Kill(label);
  Engine::ComponentHandle<Engine::UI::Text> labelHandle(label);
  // Each message starts invisible, whatever transparency the previous fade was stopped at.
  label->SetAlpha(0);
  // Fades in over the whole move, then vanishes at once on completion.
  Engine::Tween::Fade(*label, 1, animationDuration).SetEase(Engine::Tween::Ease::InOutSine).OnComplete([labelHandle] {
    if (auto* l = labelHandle.Get()) l->SetAlpha(0);
  });
}

void MessagePanelView::HideText() {
  if (auto* label = messageText.Get()) label->SetAlpha(0);
}

std::string UfoRushGamePlayScreenView::ScoreText(uint32_t score) {
  if (score < 999) return Formatter::Format("{0}", score);
  return Formatter::Format("{0:### ### ### ###}", score);
}

void UfoRushGamePlayScreenView::SetCtx(ReadOnly<GameState> gameState,
                                       std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score) {
  if (gameState)
    ::Rx::AddTo(gameState->Subscribe([this](const GameState& state) {
      // The content is visible before the start as well as during play; only GameOver hides it.
      if (auto* root = contentRoot.Get()) root->SetActive(state != GameState::GameOver);
    }),
                gameObject());
  if (score)
    ::Rx::AddTo(score->Subscribe([this](const uint32_t& value) {
      if (auto* text = scoreText.Get()) text->SetText(ScoreText(value));
    }),
                gameObject());
}

void FlyTutorialView::SetCtx(ReadOnly<bool> isActive) {
  // Without a property the background keeps whatever state the scene gave it.
  if (!isActive) return;
  ::Rx::AddTo(isActive->Subscribe([this](const bool& active) {
    if (auto* b = background.Get()) b->SetActive(active);
  }),
              gameObject());
}

}  // namespace Vornek::Quintar::UfoRush
