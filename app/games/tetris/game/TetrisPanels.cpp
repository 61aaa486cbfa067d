/*
 * Binds the Tetris panels to the game's reactive values. A panel's SetCtx subscribes handlers that
 * push new values into labels, icons and backgrounds, and ties the subscriptions to the panel's
 * own object so that they end with it. A source missing from the context leaves its part of the
 * panel unbound. Data flows from game to panel, except for the hold button, which notifies a
 * trigger.
 */
#include "app/games/tetris/game/TetrisPanels.h"

#include "engine/transform/Transform.h"
#include "framework/text/Formatter.h"

namespace Vornek::Quintar::Game {

namespace {
void ShowOnly(std::map<std::string, Engine::GameObjectHandle>& icons, const std::string& name, int rotation) {
  // All icons are switched off first, so an unknown name leaves none shown.
  for (auto& [key, icon] : icons)
    if (auto* object = icon.Get()) object->SetActive(false);
  auto it = icons.find(name);
  if (it == icons.end() || !it->second) return;
  it->second->SetActive(true);
  // Rotation 1 gives -90 degrees about z, rotation 3 gives -270.
  Engine::Transform::Of(*it->second.Get())
      .SetLocalEulerAngles({0, 0, -static_cast<float>(rotation) * FigureUIView::ROTATION_STEP});
}
}  // namespace

void FigureUIView::SetFigure(const std::string& name, int rotation) {
  ShowOnly(_figuresDict, name, rotation);
  if (_isOutlineActive) ShowOnly(_figuresOutlines, name, rotation);
  _shown = _figuresDict.contains(name) ? name : "";
}

void UiElement::SetCtx(Ctx ctx) {
  if (!ctx.currentLevel) return;
  // The handler keeps its own copy of the colours, because ctx is gone once SetCtx returns.
  auto colors = std::move(ctx.levelColors);
  ::Rx::AddTo(ctx.currentLevel->Subscribe([this, colors](const int& level) {
    // The sign is tested before the cast, which would turn -1 into a huge index. A level past the
    // list keeps the last colour.
    if (level < 0 || static_cast<size_t>(level) >= colors.size()) return;
    for (auto& text : _texts)
      if (auto* label = text.Get()) label->SetColor(colors[static_cast<size_t>(level)]);
  }),
              gameObject());
}

}  // namespace Vornek::Quintar::Game

namespace Vornek::Quintar::Tetris {

using Framework::Text::Formatter;

void LevelPanelUIView::SetCtx(Ctx ctx) {
  if (ctx.currentLevel)
    ::Rx::AddTo(ctx.currentLevel->Subscribe([this](const int& level) {
      // Levels count from 0 in the game, so level 0 reads "1".
      if (auto* label = _currentLevel.Get()) label->SetText(Formatter::Format("{0}", level + 1));
    }),
                gameObject());
  if (ctx.speedScale)
    ::Rx::AddTo(ctx.speedScale->Subscribe([this](const float& speed) {
      if (auto* label = _currentSpeed.Get()) label->SetText(Formatter::Format("x{0}", speed));
    }),
                gameObject());
  if (ctx.bonusScale)
    ::Rx::AddTo(ctx.bonusScale->Subscribe([this](const float& bonus) {
      if (auto* label = _currentBonus.Get()) label->SetText(Formatter::Format("x{0}", bonus));
    }),
                gameObject());
}

void NextPanelUIView::SetCtx(Ctx ctx) {
  if (!ctx.nextTetriminos) return;
  ::Rx::AddTo(ctx.nextTetriminos->Subscribe([this](const TetriminoQueue& queue) {
    // Stops at the shorter of queue and slots; a slot without a piece keeps its former icon.
    for (size_t i = 0; i < queue.size() && i < _nextFigures.size(); ++i)
      if (auto* figure = _nextFigures[i].Get(); figure && queue[i])
        figure->SetFigure(queue[i]->name, queue[i]->CurrentRotation());
  }),
              gameObject());
}

void HoldPanelUIView::SetCtx(Ctx ctx) {
  if (auto* button = _button.Get(); button && ctx.onHoldTetriminoCalled) {
    // Held weakly, so a click after the trigger is released does nothing.
    std::weak_ptr<Framework::Rx::ReactiveTrigger> trigger = ctx.onHoldTetriminoCalled;
    button->AddOnClick([trigger] {
      if (auto t = trigger.lock()) t->Notify();
    });
  }
  if (!ctx.holdedTetrimino) return;
  ::Rx::AddTo(ctx.holdedTetrimino->Subscribe([this](const TetriminoPtr& piece) {
    // A null piece leaves the previous icon in place.
    if (auto* figure = _figureUIView.Get(); figure && piece) figure->SetFigure(piece->name, piece->CurrentRotation());
  }),
              gameObject());
}

void PlayFieldView::SetCtx(Ctx ctx) {
  if (!ctx.currentLevel) return;
  ::Rx::AddTo(ctx.currentLevel->Subscribe([this](const int& level) {
    if (level < 0 || static_cast<size_t>(level) >= _levelBackgrounds.size()) return;  // the last one stays
    for (auto& background : _levelBackgrounds)
      if (auto* object = background.Get()) object->SetActive(false);
    if (auto* object = _levelBackgrounds[static_cast<size_t>(level)].Get()) object->SetActive(true);
  }),
              gameObject());
}

}  // namespace Vornek::Quintar::Tetris
