/*
 * Draws a bonus from its config and passes its drag on as events. SetCtx has to come before
 * SetBonusData, since UpdateBonus looks the config up in the context. An accepted placement comes
 * back through onPlaceBonusSuccess and deactivates the view until the next SetBonusData.
 */
#include "app/games/blocks/view/BonusView.h"

#include "engine/transform/Transform.h"
#include "framework/localization/LocalizationChange.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Blocks {

void BonusView::OnCreated() {
  PanelItemView::OnCreated();
  ReleaseOnDestroy(_ctx, _bonusData);
  // Owned by this object: `this` outlives it.
  ::Rx::AddTo(std::make_shared<Framework::Localization::LocalizationChange>([this] { UpdateBonus(); }), gameObject());
}

void BonusView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  SetInputCtx({_ctx.gamePaused, _ctx.gameState, _ctx.inputAllowed, _ctx.playSound, _ctx.camera,
               _ctx.soundsContent.figureSelect});
  if (!_ctx.onPlaceBonusSuccess) return;
  ::Rx::AddTo(_ctx.onPlaceBonusSuccess->Subscribe([this](const BonusViewHandle& view, const bool& accepted) {
    // The event carries the dropped view, so the identity check keeps the other bonus views
    // subscribed to it visible.
    if (accepted && view.Get() == this) gameObject().SetActive(false);
  }),
              gameObject());
}

void BonusView::SetBonusData(BonusDataPtr bonus) {
  _bonusData = std::move(bonus);
  UpdateBonus();
  gameObject().SetActive(true);
}

void BonusView::UpdateBonus() {
  // A change of language can arrive before the first bonus does.
  if (!_bonusData) return;
  // A type without a config gives null, and the sprite and the name are then cleared instead of
  // keeping the previous bonus's.
  const BonusConfig* config = FirstOfType(_ctx.bonusConfigs, _bonusData->type);
  if (auto* renderer = spriteRenderer.Get()) renderer->SetSprite(config ? config->sprite : std::string());
  if (auto* label = bonusName.Get())
    label->SetText(config ? Framework::Localization::TranslateForDisplay(config->bonusName) : std::string());
}

void BonusView::ShowName(bool shown) {
  if (auto* label = bonusName.Get()) label->SetEnabled(shown);
}

void BonusView::Lift() {
  ShowName(false);
  auto& t = Engine::Transform::Of(gameObject());
  t.SetLocalPosition(t.LocalPosition() - Engine::Vector3{0, 0, 1});
}

void BonusView::ReturnToSlot() {
  ShowName(true);
  // Resets the whole local position, which undoes both the z step of Lift and any drag offset; the
  // slot is therefore the parent's origin.
  Engine::Transform::Of(gameObject()).SetLocalPosition({});
}

void BonusView::RaiseTake(Engine::Vector3 position) {
  if (_ctx.onTakeBonus) _ctx.onTakeBonus->Notify(BonusViewHandle(this), position);
}
void BonusView::RaiseDrag(Engine::Vector3 position) {
  if (_ctx.onDragBonus) _ctx.onDragBonus->Notify(BonusViewHandle(this), position);
}
void BonusView::RaisePlace(Engine::Vector3 position) {
  if (_ctx.onPlaceBonus) _ctx.onPlaceBonus->Notify(BonusViewHandle(this), position);
}

}  // namespace Vornek::Quintar::Blocks
