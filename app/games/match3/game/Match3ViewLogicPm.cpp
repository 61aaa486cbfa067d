/*
 * Drives the cell views from the rules' events. Create first gives the cell views their input
 * events, then subscribes the handlers. Values go through SetTileValue, which picks the picture,
 * and most movement goes through SlideHome, which displaces a cell's moving root and tweens it
 * back to zero. A picture therefore belongs to its final cell before its slide begins. Size tweens
 * are keyed to the sprite's transform and slides to the root's, so killing one kind leaves the
 * other running as long as the two are separate objects.
 */
#include "app/games/match3/game/Match3ViewLogicPm.h"

#include <cmath>

#include "app/games/host/ListExtension.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vornek::Quintar::Match3 {
namespace {

using Engine::Tween::Ease;

void Play(const Engine::ComponentHandle<Engine::ParticleSystem>& fx) {
  if (auto* system = fx.Get()) system->Play();
}

// Gives from minus to in cells, so a root in cell `to` shifted by it appears over `from`: (2, 5)
// and (2, 3) give (0, 2). This works without a scale factor because the field places neighbouring
// cells one unit apart.
Engine::Vector3 Offset(Position from, Position to) {
  return {static_cast<float>(from.x - to.x), static_cast<float>(from.y - to.y), 0};
}

}  // namespace

std::shared_ptr<Match3ViewLogicPm> Match3ViewLogicPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<Match3ViewLogicPm>(new Match3ViewLogicPm(std::move(ctx)));
  pm->InitTiles();
  pm->Wire();
  return pm;
}

void Match3ViewLogicPm::InitTiles() {
  auto* field = _ctx.tileFieldView.Get();
  if (!field) return;
  // The field's own SetCtx and Create must have run by now, as TileViewAt indexes the list that
  // Create fills. The position given here is what a cell reports with its clicks and drags.
  for (int32_t x = 0; x < field->FieldSize().x; ++x)
    for (int32_t y = 0; y < field->FieldSize().y; ++y)
      if (auto* view = field->TileViewAt({x, y})) view->SetCtx({_ctx.onTileViewClick, _ctx.onTileViewDrag, {x, y}});
}

void Match3ViewLogicPm::Wire() {
  // `this` in the Pm's own subscriptions, which its disposal ends.
  AddUnsafe(_ctx.onTileValueChanged->Subscribe([this](const Position& p, const int32_t& v) { SetTileValue(p, v); }));
  AddUnsafe(_ctx.onTileDestroyed->Subscribe([this](const Position& p, const int32_t& v) { OnTileDestroyed(p, v); }));
  // The first position of this event is where the tile lands and the second is where it came from.
  AddUnsafe(_ctx.onTileMoveFrom->Subscribe(
      [this](const Position& to, const int32_t&, const Position& from, const int32_t&) { OnTileMoveFrom(to, from); }));
  AddUnsafe(_ctx.onTilesSwapSuccess->Subscribe([this](const Position& a, const int32_t& va, const Position& b,
                                                      const int32_t& vb) { OnTilesSwapSuccess(a, va, b, vb); }));
  AddUnsafe(_ctx.onTilesSwapFail->Subscribe(
      [this](const Position& a, const int32_t&, const Position& b, const int32_t&) { OnTilesSwapFail(a, b); }));
  AddUnsafe(_ctx.onRegeneration->Subscribe([this] { OnRegeneration(); }));
  AddUnsafe(_ctx.onTileExploded->Subscribe([this](const Position& p, const int32_t&) {
    if (auto* view = View(p)) Play(view->explosionFx);
  }));
  AddUnsafe(_ctx.onTileLaunchHorizontalRockets->Subscribe([this](const Position& p, const int32_t&) {
    if (auto* view = View(p))
      for (const auto& fx : view->horizontalRocketsFx) Play(fx);
  }));
  AddUnsafe(_ctx.onTileLaunchVerticalRockets->Subscribe([this](const Position& p, const int32_t&) {
    if (auto* view = View(p))
      for (const auto& fx : view->verticalRocketsFx) Play(fx);
  }));
}

TileView* Match3ViewLogicPm::View(Position p) const {
  auto* field = _ctx.tileFieldView.Get();
  return field ? field->TileViewAt(p) : nullptr;
}

void Match3ViewLogicPm::SetTileValue(Position p, int32_t v) {
  auto* view = View(p);
  if (!view) return;
  // Stored even when there is no sprite to change, because the reshuffle and the end of a destroy
  // animation read it back.
  view->value = v;
  const auto& tiles = _ctx.tilesConfig;
  const bool locked = v == tiles.lockedTileData.value;
  if (auto* background = view->backgroundSpriteRenderer.Get()) background->SetEnabled(!locked);
  auto* sprite = view->tileSpriteRenderer.Get();
  if (!sprite) return;
  // A locked cell loses both background and tile, while an empty one keeps its background.
  if (locked || v == tiles.emptyTileData.value) {
    sprite->SetEnabled(false);
    return;
  }
  // The sprite object outlives the values it shows, so visibility and angle are set anew each
  // time; otherwise a tile following a vertical rocket would stay turned.
  sprite->SetEnabled(true);
  // One rocket picture serves both: the vertical one stands upright.
  Engine::Transform::Of(sprite->gameObject())
      .SetLocalEulerAngles({0, 0, v == tiles.verticalRocketTileData.value ? 90.0f : 0.0f});
  const TileData* special = v == tiles.bombData.value                   ? &tiles.bombData
                            : v == tiles.horizontalRocketTileData.value ? &tiles.horizontalRocketTileData
                            : v == tiles.verticalRocketTileData.value   ? &tiles.verticalRocketTileData
                                                                        : nullptr;
  if (special) {
    sprite->SetSprite(special->sprite);
    auto& transform = Engine::Transform::Of(sprite->gameObject());
    Engine::Tween::Kill(&transform, true);
    // One loop out and one back, so the pulse ends at the size it began with.
    Engine::Tween::Scale(transform, GrowScale, SpecialPulseTime).SetLoops(2, Engine::Tween::LoopType::Yoyo);
    return;
  }
  // Ordinary values count from 1: value 3 shows tilesData[2]. A value beyond the table leaves the
  // previous picture in place.
  if (v >= 1 && v <= static_cast<int32_t>(tiles.tilesData.size()))
    sprite->SetSprite(tiles.tilesData[static_cast<size_t>(v - 1)].sprite);
}

void Match3ViewLogicPm::OnTileDestroyed(Position p, int32_t v) {
  auto* view = View(p);
  auto* sprite = view ? view->tileSpriteRenderer.Get() : nullptr;
  // With no sprite there is nothing to grow, so the value is applied at once.
  if (!sprite) {
    SetTileValue(p, v);
    return;
  }
  view->value = v;  // the picture stays while it grows
  auto& transform = Engine::Transform::Of(sprite->gameObject());
  Engine::Tween::Kill(&transform, true);
  // The tween holds only a weak reference, so it does not keep this object alive. The effect and
  // the sprite handle are captured separately, which lets the effect play and the size return to
  // normal even after this object is gone.
  std::weak_ptr<Match3ViewLogicPm> weak = std::static_pointer_cast<Match3ViewLogicPm>(shared_from_this());
  Engine::Tween::Scale(transform, GrowScale, DestroyGrowTime)
      .SetEase(Ease::Flash)
      .OnComplete([weak, p, v, sprite = Engine::ComponentHandle<Engine::SpriteRenderer>(sprite), fx = view->destroyFx] {
        Play(fx);
        if (auto* s = sprite.Get()) Engine::Transform::Of(s->gameObject()).SetLocalScale({1, 1, 1});
        auto self = weak.lock();
        // A later value (a fall or a spawn) may have come meanwhile: only an emptied cell is cleared.
        if (self && !self->IsDisposed())
          if (auto* cell = self->View(p); cell && cell->value == v) self->SetTileValue(p, v);
      });
}

void Match3ViewLogicPm::SlideHome(Position p, Engine::Vector3 offset, double seconds, Ease ease) {
  auto* view = View(p);
  auto* root = view ? view->dynamicRoot.Get() : nullptr;
  if (!root) return;
  auto& transform = Engine::Transform::Of(*root);
  // An earlier slide has to go first, or it would keep writing the position that is set next.
  Engine::Tween::Kill(&transform, true);
  transform.SetLocalPosition(offset);
  Engine::Tween::MoveLocal(transform, {0, 0, 0}, seconds).SetEase(ease);
}

void Match3ViewLogicPm::OnTileMoveFrom(Position to, Position from) {
  const Engine::Vector3 offset = Offset(from, to);
  // Longer falls take longer, but less time per cell: one cell takes 0.13 + 0.015 = 0.145 seconds,
  // three take 0.13 + 0.045 = 0.175.
  const double distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  SlideHome(to, offset, MoveLineDownBaseTime + MoveLineDownBonusTime * distance, Ease::OutFlash);
}

// Both cells take their new values at once, then each root starts over the other cell. For a = (1,
// 1) and b = (2, 1), a's root starts at (1, 0) and slides to zero.
void Match3ViewLogicPm::OnTilesSwapSuccess(Position a, int32_t va, Position b, int32_t vb) {
  SetTileValue(a, va);
  SlideHome(a, Offset(b, a), TilesSwapDuration, Ease::Flash);
  SetTileValue(b, vb);
  SlideHome(b, Offset(a, b), TilesSwapDuration, Ease::Flash);
}

void Match3ViewLogicPm::OnTilesSwapFail(Position a, Position b) {
  // No value changes, as both tiles stay in their cells. Each root moves out to the other cell,
  // and the second Yoyo loop brings it back.
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    auto* view = View(from);
    auto* root = view ? view->dynamicRoot.Get() : nullptr;
    if (!root) continue;
    auto& transform = Engine::Transform::Of(*root);
    Engine::Tween::Kill(&transform, true);
    Engine::Tween::MoveLocal(transform, Offset(to, from), TilesSwapDuration)
        .SetEase(Ease::Flash)
        .SetLoops(2, Engine::Tween::LoopType::Yoyo);
  }
}

// Only slides the pictures and sets no values. Tiles that are neither empty nor locked are dealt
// alternately into two lists, and random partners from the two then slide in from each other's
// cells. With five tiles the lists hold three and two, so two pairs move and one tile stays still.
void Match3ViewLogicPm::OnRegeneration() {
  auto* field = _ctx.tileFieldView.Get();
  if (!field) return;
  std::vector<Position> a, b;
  for (int32_t x = 0; x < field->FieldSize().x; ++x)
    for (int32_t y = 0; y < field->FieldSize().y; ++y) {
      auto* view = field->TileViewAt({x, y});
      if (!view || view->value == _ctx.tilesConfig.emptyTileData.value ||
          view->value == _ctx.tilesConfig.lockedTileData.value)
        continue;
      ((a.size() + b.size()) % 2 == 0 ? a : b).push_back({x, y});
    }
  auto& random = Engine::Random::Current();
  while (!a.empty() && !b.empty()) {
    // Removes what it picks, so no cell is in two pairs. The index is valid only because Range is
    // relied on to leave out its upper bound.
    auto take = [&random](std::vector<Position>& list) {
      const size_t i = static_cast<size_t>(random.Range(0, static_cast<int>(list.size())));
      const Position p = list[i];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return p;
    };
    const Position pa = take(a), pb = take(b);
    SlideHome(pa, Offset(pb, pa), RegenerationSlideTime, Ease::OutQuad);
    SlideHome(pb, Offset(pa, pb), RegenerationSlideTime, Ease::OutQuad);
  }
}

}  // namespace Vornek::Quintar::Match3
