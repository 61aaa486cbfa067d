/*
 * Plays one kind of bonus from take to drop. A take remembers the view and arms the preview, a
 * game-time interval redraws the marker, and a drop uses the bonus and disarms the preview. The
 * field model changes at once, while sprites and debris may follow through delays, so for a moment
 * the picture lags behind the model. Points leave through ScoreAwards, and a use without points
 * raises the skip trigger instead.
 */
#include "app/games/blocks/game/BonusPm.h"

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/view/BonusView.h"
#include "engine/Timers.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tweens.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Blocks {
namespace {

// Made under the debris root at a world position; gone after `lifetime` of game time.
Engine::GameObject* MakeEffect(const DebrisSource& source, const Framework::ViewTemplate& asset,
                               Engine::Vector3 position) {
  // Gives null when the debris root is gone or the template is not set; callers then leave out the
  // effect and carry on.
  auto* root = source.root.Get();
  auto* effect = root && asset ? asset.InstantiateObject(*root) : nullptr;
  if (!effect) return nullptr;
  effect->SetActive(true);
  Engine::Transform::Of(*effect).SetPosition(position);
  return effect;
}

// Captures a handle, not the reference, because the object may already be gone when the timer
// fires. The timer is not registered with the Pm.
void DestroyAfter(Engine::GameObject& object, double seconds) {
  Engine::GameObjectHandle handle(&object);
  Engine::Timers::Start(Engine::TimeKind::Game, seconds, 0, [handle] { Engine::Destroy(handle); });
}

}  // namespace

// The config is looked up in the moved-to _ctx because _bonusConfig points into its vector;
// changing that vector later would leave the pointer dangling. Without a config for this kind it
// is null: no preview is drawn and the score uses the bonus's own multiplier.
BonusPm::BonusPm(Ctx ctx) : _ctx(std::move(ctx)) { _bonusConfig = FirstOfType(_ctx.bonusConfigs, _ctx.bonusType); }

std::shared_ptr<BonusPm> BonusPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<BonusPm>(new BonusPm(std::move(ctx)));
  pm->Wire();
  return pm;
}

// Overwrites whatever kind the caller left in the context, so one filled context can be copied for
// all three factories.
std::shared_ptr<BonusPm> RocketBonusPm::Create(BonusPm::Ctx ctx) {
  ctx.bonusType = BonusType::Rocket;
  return BonusPm::Create(std::move(ctx));
}
std::shared_ptr<BonusPm> UfoBonusPm::Create(BonusPm::Ctx ctx) {
  ctx.bonusType = BonusType::Ufo;
  return BonusPm::Create(std::move(ctx));
}
std::shared_ptr<BonusPm> BombBonusPm::Create(BonusPm::Ctx ctx) {
  ctx.bonusType = BonusType::Bomb;
  return BonusPm::Create(std::move(ctx));
}

void BonusPm::Wire() {
  // Both helpers are registered with the Pm and end with it. The delayed cell effects capture
  // `this` and rely on that.
  _delays = AddUnsafe(std::make_shared<Games::GameDelays>());
  _awards = AddUnsafe(
      ScoreAwards::Create({_ctx.addScoreEvent, _ctx.showAddScoreEvent, _ctx.onIncreaseCombo, _ctx.comboSeries}));
  // `this` in the Pm's own subscriptions and interval, which its disposal ends first.
  using Input = const BonusViewHandle&;
  if (auto& e = _ctx.onTakeBonus)
    AddUnsafe(e->Subscribe([this](Input view, const Engine::Vector3&) {
      // Models of the other kinds can listen to the same events, so each one drops views that
      // carry a different bonus.
      if (!Serves(view)) return;
      _updatePreviewActive = true;
      _previewBonusView = view;
    }));
  if (auto& e = _ctx.onPlaceBonus)
    AddUnsafe(e->Subscribe([this](Input view, const Engine::Vector3&) {
      if (!Serves(view)) return;
      // Runs before the preview is reset, and the lines after it run for a drop beside the field
      // too: the marker goes even though the bonus was not used.
      TryDestroyLine(view);
      _updatePreviewActive = false;
      _previewBonusView.Reset();
      ClearPreview();
    }));
  AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Game, PREVIEW_PERIOD)->Subscribe([this](const uint64_t&) {
    UpdatePreview();
  }));
}

bool BonusPm::Serves(const BonusViewHandle& view) const {
  auto* v = view.Get();
  return v && v->Bonus() && v->Bonus()->type == _ctx.bonusType;
}

void BonusPm::UpdatePreview() {
  if (!_updatePreviewActive) return;
  // Wipes first, because the bonus may have moved since the last tick and the old marker would
  // otherwise stay lit beside the new one.
  ClearPreview();
  DrawDestructibleLinesPreview();
}

void BonusPm::ClearPreview() {
  auto* fieldView = _ctx.fieldView.Get();
  if (!fieldView) return;
  // The marker's cell is not remembered, so the whole field is walked.
  for (int y = 0; y < FIELD_HEIGHT; ++y)
    for (int x = 0; x < FIELD_WIDTH; ++x)
      if (auto* cell = fieldView->BlockAt({x, y})) cell->HideBonusPreview();
}

// For a drop at {3, 5} the rocket marks {0, 5}, the ufo {3, FIELD_HEIGHT - 1} and the bomb {3, 5}
// itself.
CellPos BonusPm::PreviewMarker(CellPos drop) const {
  switch (_ctx.bonusType) {
    case BonusType::Rocket: return {0, drop.y};
    case BonusType::Ufo: return {drop.x, FIELD_HEIGHT - 1};
    case BonusType::Bomb: break;
  }
  return drop;
}

void BonusPm::DrawDestructibleLinesPreview() {
  auto* view = _previewBonusView.Get();
  auto* fieldView = _ctx.fieldView.Get();
  if (!view || !fieldView || !_bonusConfig) return;
  auto* drop = fieldView->GetBlockAtPosition(view->WorldPosition());
  if (!drop) return;
  if (auto* marker = fieldView->BlockAt(PreviewMarker(drop->MatrixPosition())))
    marker->ShowBonusPreview(_bonusConfig->previewSprite);
}

void BonusPm::TryDestroyLine(const BonusViewHandle& bonusView) {
  // Checked before anything else, so a missing config throws while the field, the slot and the
  // score are still untouched.
  const BlockConfig* empty = FirstOfType(_ctx.blockConfigs, BlockType::Empty);
  if (!empty) throw BlocksConfigError(NO_EMPTY_BLOCKS_MESSAGE);
  auto* view = bonusView.Get();
  auto* fieldView = _ctx.fieldView.Get();
  if (!view || !view->Bonus() || !fieldView || !_ctx.field) return;
  auto* dropView = fieldView->GetBlockAtPosition(view->WorldPosition());
  if (!dropView) return;
  const CellPos drop = dropView->MatrixPosition();
  const Engine::Vector3 dropPosition = dropView->WorldPosition();
  const BonusData bonus = *view->Bonus();  // the view may take another bonus while this one plays out

  // Before anything is cleared: the slot and the flow learn that the bonus is used.
  if (_ctx.onPlaceBonusSuccess) _ctx.onPlaceBonusSuccess->Notify(bonusView, true);

  // This changes the model. The list it returns drives everything below, since the field itself no
  // longer tells which cells were cleared.
  const auto used = UseBonus(*_ctx.field, bonus, drop);
  if (!used) return;
  for (const ClearedCell& cell : used->cells) {
    if (auto* cellView = fieldView->BlockAt(cell.position)) cellView->HideBonusPreview();
    // The cell's index along the sweep sets its delay: a rocket cell at x = 3 changes after 3 *
    // 0.05 = 0.15 s, a ufo cell at y = 3 likewise. Bomb cells all get 0 and change in this call.
    const int along = _ctx.bonusType == BonusType::Rocket ? cell.position.x
                      : _ctx.bonusType == BonusType::Ufo  ? cell.position.y
                                                          : 0;
    if (along == 0) {
      ShowClearedCell(cell.position, empty->sprite);
    } else {
      // Copies for the lambda, which runs after this method has returned and its locals are gone.
      const std::string sprite = empty->sprite;
      const CellPos position = cell.position;
      _delays->After(along * CELL_EFFECT_STEP, [this, position, sprite] { ShowClearedCell(position, sprite); });
    }
  }
  PlayEffect(used->cells);

  // The configured multiplier wins over the one carried by the bonus.
  const float multiplier = _bonusConfig ? _bonusConfig->scoreMultiplier : bonus.scoreMultiplier;
  uint32_t score = ScaleScore(multiplier, used->sum);
  // Zero is tested before the combo factor is applied. A use that clears only cells worth nothing
  // brings neither points nor time and raises the skip trigger.
  if (score != 0) {
    score = ComboScore(score, _ctx.comboActive && _ctx.comboActive->Value(),
                       _ctx.comboModificator ? _ctx.comboModificator->Value() : 0);
    if (_ctx.addTime) _ctx.addTime->Notify(static_cast<float>(_ctx.remoteConfig->useBonusBonusTime));
    AddScore(score, dropPosition);
  } else if (_ctx.onSkipCombo) {
    _ctx.onSkipCombo->Notify();
  }

  if (_ctx.callHaptic) _ctx.callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
  ShakeCamera();
  // Started straight after the first shake, not queued behind it.
  if (_ctx.bonusType == BonusType::Ufo && score != 0) ShakeCamera();
  if (_ctx.playSound) _ctx.playSound->Notify(OneShot(_ctx.activationSound));
}

// May run from a delay, so the field view is looked up again instead of being passed in.
void BonusPm::ShowClearedCell(CellPos cell, const std::string& emptySprite) {
  auto* cellView = _ctx.fieldView.Get() ? _ctx.fieldView->BlockAt(cell) : nullptr;
  if (!cellView) return;
  // The debris shows what the cell showed, filled or empty.
  ThrowDebris(_ctx.debris, cellView->WorldPosition(), cellView->Sprite());
  // Has to stay after the debris, which takes its sprite from the cell.
  cellView->SetSprite(emptySprite);
}

void BonusPm::PlayEffect(const std::vector<ClearedCell>& cells) {
  auto* fieldView = _ctx.fieldView.Get();
  if (!fieldView || cells.empty()) return;
  if (_ctx.bonusType == BonusType::Bomb) {
    for (const ClearedCell& cell : cells)
      if (auto* cellView = fieldView->BlockAt(cell.position))
        if (auto* explosion = MakeEffect(_ctx.debris, _ctx.effectAsset, cellView->WorldPosition()))
          DestroyAfter(*explosion, EXPLOSION_LIFETIME);
    return;
  }
  // The rocket flies along the row from its first cell, the ufo down the column from its last.
  auto* first = fieldView->BlockAt(cells.front().position);
  // The path is read from the list's two ends, so the cells must come in order along the line.
  auto* last = fieldView->BlockAt(cells.back().position);
  if (!first || !last) return;
  const bool rocket = _ctx.bonusType == BonusType::Rocket;
  const Engine::Vector3 from = rocket ? first->WorldPosition() : last->WorldPosition();
  const Engine::Vector3 to = rocket ? last->WorldPosition() : first->WorldPosition();
  auto* flyer = MakeEffect(_ctx.debris, _ctx.effectAsset, from);
  if (!flyer) return;
  Engine::GameObjectHandle handle(flyer);
  // The flight takes 0.4 s whatever the line's length, while the cells change at their own pace of
  // 0.05 s each.
  Engine::Tween::Move(Engine::Transform::Of(*flyer), to, FLIGHT_DURATION)
      .SetEase(Engine::Tween::Ease::Linear)
      .OnComplete([handle] { Engine::Destroy(handle); });
}

void BonusPm::ShakeCamera() {
  if (auto* camera = _ctx.camera.Get())
    Engine::Tween::ShakePosition(Engine::Transform::Of(camera->gameObject()), SHAKE_DURATION, SHAKE_STRENGTH,
                                 SHAKE_VIBRATO, SHAKE_RANDOMNESS, false, true);
}

// The score event is not raised in this class; ScoreAwards holds it, together with the pop-up and
// the combo trigger.
void BonusPm::AddScore(uint32_t score, Engine::Vector3 position) { _awards->Schedule(score, "", position); }

}  // namespace Vornek::Quintar::Blocks
