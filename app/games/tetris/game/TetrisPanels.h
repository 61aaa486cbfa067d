// The panels beside the field: level, speed and bonus; the next three pieces; the held
// piece with its button; the level backgrounds and title colours.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/games/tetris/core/Tetrimino.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/AddTo.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tetris {

using TetrisEngine::TetriminosPiece::TetriminoPtr;
using TetriminoQueue = std::deque<TetriminoPtr>;

}  // namespace Vornek::Quintar::Tetris

namespace Vornek::Quintar::Game {

// One piece's icon: the named icon shown, turned by the piece's rotation.
class FigureUIView : public Engine::Component {
 public:
  // Degrees per rotation step, so four steps make a full turn.
  static constexpr float ROTATION_STEP = 90;
  // Icons by piece name; a key must equal the piece's name for SetFigure to find it.
  std::map<std::string, Engine::GameObjectHandle> _figuresDict;
  // Looked up by the same name as _figuresDict, and left alone while _isOutlineActive is false.
  std::map<std::string, Engine::GameObjectHandle> _figuresOutlines;
  bool _isOutlineActive = false;

  void SetFigure(const std::string& name, int rotation);
  // The icon shown, or "" (tests and the look check read it).
  const std::string& Shown() const { return _shown; }

 private:
  std::string _shown;
};

// Tints a set of labels with the colour of the current level.
class UiElement : public Framework::BaseComponent {
 public:
  std::vector<Engine::ComponentHandle<Engine::UI::Text>> _texts;
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<int>> currentLevel;
    // Indexed by level from 0; a level without an entry changes nothing.
    std::vector<Engine::Color> levelColors;
  };
  void SetCtx(Ctx ctx);
};

}  // namespace Vornek::Quintar::Game

namespace Vornek::Quintar::Tetris {

// The three sources in Ctx are optional and bound separately, so a null one leaves its label as
// the scene set it.
class LevelPanelUIView : public Framework::BaseComponent {
 public:
  Engine::ComponentHandle<Engine::UI::Text> _currentLevel;
  Engine::ComponentHandle<Engine::UI::Text> _currentSpeed;
  Engine::ComponentHandle<Engine::UI::Text> _currentBonus;
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<int>> currentLevel;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<float>> speedScale;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<float>> bonusScale;
  };
  void SetCtx(Ctx ctx);
};

// Shows the upcoming pieces, with the front of the queue in the first slot.
class NextPanelUIView : public Framework::BaseComponent {
 public:
  // Slot i shows queue entry i; the two sizes may differ.
  std::vector<Engine::ComponentHandle<Game::FigureUIView>> _nextFigures;
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TetriminoQueue>> nextTetriminos;
  };
  void SetCtx(Ctx ctx);
};

// Shows the held piece and turns button clicks into hold requests.
class HoldPanelUIView : public Framework::BaseComponent {
 public:
  Engine::ComponentHandle<Game::FigureUIView> _figureUIView;
  Engine::ComponentHandle<Engine::UI::Button> _button;
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TetriminoPtr>> holdedTetrimino;
    // Its owner must keep it alive, since the button's click handler holds it only weakly.
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onHoldTetriminoCalled;
  };
  void SetCtx(Ctx ctx);
};

// Groups the handles to the titles and the three panels; it binds nothing itself.
class LevelUIView : public Engine::Component {
 public:
  std::vector<Engine::ComponentHandle<Engine::UI::Text>> titles;
  Engine::ComponentHandle<LevelPanelUIView> levelPanelUIView;
  Engine::ComponentHandle<NextPanelUIView> nextPanelUIView;
  Engine::ComponentHandle<HoldPanelUIView> holdPanelUIView;
};

// Shows one background at a time, chosen by level.
class PlayFieldView : public Framework::BaseComponent {
 public:
  // Entry 0 belongs to level 0. A level outside the list leaves the current background on.
  std::vector<Engine::GameObjectHandle> _levelBackgrounds;
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<int>> currentLevel;
  };
  void SetCtx(Ctx ctx);
};

}  // namespace Vornek::Quintar::Tetris
