// The Match3 sounds, each a one-shot through the level: a merge clip picked at random for
// every score, the no-merge clip for a failed swap, and one clip each for many matches, a
// new special, a rocket and a bomb.
#pragma once

#include <memory>

#include "app/games/host/LevelView.h"
#include "app/games/match3/game/Match3Types.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Match3 {

class Match3SoundsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<ScoreEvent> onAddScore;
    std::shared_ptr<PairEvent> onTilesSwapFail;
    std::shared_ptr<Event<int32_t>> onManyMatches;
    std::shared_ptr<Trigger> onSpawnSpecial;
    std::shared_ptr<Trigger> onRocketLaunch;
    std::shared_ptr<Trigger> onBombExplode;
    Engine::ComponentHandle<Games::LevelView> levelView;
    SoundsContent soundsContent;
  };

  static std::shared_ptr<Match3SoundsPm> Create(Ctx ctx);

 private:
  explicit Match3SoundsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Wire();
  void Play(const AudioClip& clip) const;

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Match3
