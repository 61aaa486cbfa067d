/*
 * Turns the rules' events into one-shot sounds on the level. Create builds the object and
 * subscribes it in one step, and from then on each handler hands a clip to Play. The single clips
 * are copied into their handlers when they are wired, while the merge list is read from the
 * context at each score.
 */
#include "app/games/match3/game/Match3SoundsPm.h"

#include "app/games/host/ListExtension.h"

namespace Vornek::Quintar::Match3 {

std::shared_ptr<Match3SoundsPm> Match3SoundsPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<Match3SoundsPm>(new Match3SoundsPm(std::move(ctx)));
  pm->Wire();
  return pm;
}

void Match3SoundsPm::Play(const AudioClip& clip) const {
  // The level is looked up for each sound; when the handle yields none, the sound is dropped.
  if (auto* level = _ctx.levelView.Get()) level->PlaySound(OneShot(clip));
}

void Match3SoundsPm::Wire() {
  // `this` in the Pm's own subscriptions, which its disposal ends.
  const auto& sounds = _ctx.soundsContent;
  AddUnsafe(_ctx.onAddScore->Subscribe([this](const Position&, const int32_t&) {
    // A random pick needs at least one clip, so an empty merge list leaves scores silent.
    if (!_ctx.soundsContent.mergeSounds.empty())
      Play(Games::Common::ListExtension::GetRandom(_ctx.soundsContent.mergeSounds));
  }));
  AddUnsafe(_ctx.onTilesSwapFail->Subscribe([this, clip = sounds.noMergeSound](const Position&, const int32_t&,
                                                                               const Position&,
                                                                               const int32_t&) { Play(clip); }));
  AddUnsafe(_ctx.onManyMatches->Subscribe([this, clip = sounds.mergeTerrifics](const int32_t&) { Play(clip); }));
  AddUnsafe(_ctx.onSpawnSpecial->Subscribe([this, clip = sounds.mergeSpawnSpecial] { Play(clip); }));
  AddUnsafe(_ctx.onRocketLaunch->Subscribe([this, clip = sounds.rocketSound] { Play(clip); }));
  AddUnsafe(_ctx.onBombExplode->Subscribe([this, clip = sounds.bombSound] { Play(clip); }));
}

}  // namespace Vornek::Quintar::Match3
