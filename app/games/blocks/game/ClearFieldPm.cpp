/*
 * Runs field clears one at a time and guards input around them. The command starts a clear and
 * closes input; the done trigger or game over opens it again. The running animation is held in one
 * member, which StopAnimation empties.
 */
#include "app/games/blocks/game/ClearFieldPm.h"

#include "app/games/blocks/core/BlocksErrors.h"

namespace Vornek::Quintar::Blocks {

ClearFieldPm::ClearFieldPm(Ctx ctx) : _ctx(std::move(ctx)) {
  // Keeps every Simple config for the animation, but only the first Empty one.
  for (const auto& config : _ctx.blockConfigs)
    if (config.type == BlockType::Simple) _simpleBlockConfigs.push_back(config);
  const BlockConfig* empty = FirstOfType(_ctx.blockConfigs, BlockType::Empty);
  if (!empty) throw BlocksConfigError(NO_EMPTY_BLOCKS_MESSAGE);
  _emptyBlockConfig = *empty;
}

std::shared_ptr<ClearFieldPm> ClearFieldPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<ClearFieldPm>(new ClearFieldPm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscriptions
  if (auto& c = pm->_ctx.clearFieldWithAnimationCommand)
    pm->AddUnsafe(c->Subscribe([raw](const ClearFieldAnimationData& data) { raw->ClearFieldWithAnimation(data); }));
  if (auto& s = pm->_ctx.gameState)
    pm->AddUnsafe(s->Subscribe([raw](const GameState& state) { raw->OnGameStateChanged(state); }));
  if (auto& t = pm->_ctx.onClearFieldDoneTrigger)
    pm->AddUnsafe(t->Subscribe([raw] {
      // Only input changes here. The finished animation stays held until the next clear, game over
      // or disposal.
      if (raw->_ctx.inputAllowed) raw->_ctx.inputAllowed->SetValue(true);
    }));
  return pm;
}

void ClearFieldPm::ClearFieldWithAnimation(const ClearFieldAnimationData& data) {
  if (_ctx.inputAllowed) _ctx.inputAllowed->SetValue(false);
  if (_ctx.onResetCombo) _ctx.onResetCombo->Notify();
  // Ends the old animation before the new one is built, so two never work on the same field.
  StopAnimation();
  _clearFieldAnimation = CreateAnimationEntity(data);
  // Counts clears as they start, so one cut short by game over is included.
  ++_clearCount;
  if (_ctx.analytics) _ctx.analytics->GameBlocksClearField(_clearCount);
}

void ClearFieldPm::OnGameStateChanged(GameState state) {
  if (state != GameState::GameOver) return;
  StopAnimation();
  if (_ctx.inputAllowed) _ctx.inputAllowed->SetValue(true);
}

void ClearFieldPm::StopAnimation() {
  // Empties the member before Dispose runs, so a nested call finds nothing left to stop.
  if (auto running = std::exchange(_clearFieldAnimation, nullptr)) running->Dispose();
}

std::shared_ptr<ClearFieldAnimationViewEntity> ClearFieldPm::CreateAnimationEntity(const ClearFieldAnimationData& data) {
  return AddUnsafe(ClearFieldAnimationViewEntity::Create(
      {_ctx.remoteConfig, _ctx.popUpAnimationScreenViewTemplate, _ctx.clearFieldViewTemplate, _ctx.uiRoot, data,
       _simpleBlockConfigs, _emptyBlockConfig, _ctx.field, _ctx.fieldView, _ctx.onClearFieldDoneTrigger}));
}

}  // namespace Vornek::Quintar::Blocks
