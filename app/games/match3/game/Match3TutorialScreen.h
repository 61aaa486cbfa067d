// The hand that shows a possible move: it slides from one cell's screen point to the
// other's, over and over, until the next swap hides it. It shows at most MaxShowsCount
// times a calendar weekday on the device: the count and the moment it was last reset are
// kept in the engine's preferences (not per player).
#pragma once

#include <memory>

#include "app/games/match3/game/Match3Types.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Match3 {

class Match3TutorialScreen : public Framework::BaseComponent {
 public:
  static constexpr const char* SaveName = "Match3SpecialTutorialSave";
  static constexpr const char* ShowsSaveName = "Match3SpecialTutorialShowsSave";
  static constexpr double HandMoveTime = 1.2;
  static constexpr int MaxShowsCount = 2;

  struct Ctx {
    std::shared_ptr<Event<Engine::Vector3, Engine::Vector3>> onShowTutorial;  // two screen points
    std::shared_ptr<Trigger> onHideTutorial;
  };

  // Template-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> _tutorialHand;

  void SetCtx(Ctx ctx);
  void OnShowTutorial(Engine::Vector3 from, Engine::Vector3 to);
  void OnHideTutorial();

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx.onShowTutorial, _ctx.onHideTutorial); }

 private:
  Ctx _ctx;
  int _showsCount = 0;
};

}  // namespace Vornek::Quintar::Match3
