// A clear's points as the line and bonus rules hand them out: 0.5 s of game time after the
// drop the combo steps up; the points and their pop-up follow at once, or 1.2 s later while
// a series runs (after the combo pop-up). Points still waiting when the owner goes (the
// tutorial's rules giving way to the normal ones) are added then, without their pop-up, so
// no award is lost.
//
//   _awards = AddUnsafe(ScoreAwards::Create({addScoreEvent, showAddScoreEvent, onIncreaseCombo, comboSeries}));
//   _awards->Schedule(score, "Blocks/Message.Good" translated, figurePosition);
#pragma once

#include <list>
#include <memory>
#include <string>

#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/host/GameDelays.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class ScoreAwards : public Framework::BaseDisposable {
 public:
  static constexpr double COMBO_STEP_DELAY = 0.5;
  static constexpr double SERIES_SCORE_DELAY = 1.2;

  struct Ctx {
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<ShowScoreEvent> showAddScoreEvent;
    std::shared_ptr<Trigger> onIncreaseCombo;
    std::shared_ptr<ReadOnlyProperty<uint32_t>> comboSeries;
  };

  static std::shared_ptr<ScoreAwards> Create(Ctx ctx);

  // `message` is the pop-up's second line (empty: the plain score pop-up).
  void Schedule(uint32_t score, std::string message, Engine::Vector3 position);
  size_t Pending() const { return _pending.size(); }

 protected:
  void OnDispose() override;

 private:
  struct Award {
    uint32_t score;
    std::string message;
    Engine::Vector3 position;
  };

  explicit ScoreAwards(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Grant(std::list<Award>::iterator award);

  Ctx _ctx;
  std::shared_ptr<Games::GameDelays> _delays;
  std::list<Award> _pending;
};

}  // namespace Vornek::Quintar::Blocks
