/*
 * Four small rules that replay a scripted opening, linked only by the shared wave number and the
 * figure events. A wave number makes the field rule fill cells after a short delay, while the wave
 * rule hands out the figure when asked. A drop goes to the placement rule, whose answer on
 * onPlaceFigureSuccess also tells the hand whether to come back.
 */
#include "app/games/blocks/game/TutorialPms.h"

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/Tutorial.h"
#include "app/games/blocks/game/FieldPresentation.h"
#include "app/games/blocks/game/FigurePlacePm.h"
#include "app/games/blocks/view/FigureView.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<TutorialFieldPm> TutorialFieldPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<TutorialFieldPm>(new TutorialFieldPm(std::move(ctx)));
  // Created before the subscription, which may deliver the current wave at once and then needs the
  // delays.
  pm->_delays = pm->AddUnsafe(std::make_shared<Games::GameDelays>());
  // Capturing the shared_ptr instead would let the Pm keep itself alive through its own
  // subscription.
  auto* raw = pm.get();  // the Pm's own subscription and delays
  if (auto& w = pm->_ctx.currentWave)
    pm->AddUnsafe(w->Subscribe(
        [raw](const int32_t& wave) { raw->_delays->After(SET_DELAY, [raw, wave] { raw->SetWaveBlocks(wave); }); }));
  return pm;
}

// The model changes first and the sprites are then read back from it. Without a field view the
// model is still filled.
void TutorialFieldPm::SetWaveBlocks(int wave) {
  if (!_ctx.field || !_ctx.gameConfig) return;
  const auto& configs = _ctx.gameConfig->blockConfigs;
  auto* fieldView = _ctx.fieldView.Get();
  for (CellPos cell : Tutorial::ApplyWaveCells(*_ctx.field, wave, configs))
    if (auto* view = fieldView ? fieldView->BlockAt(cell) : nullptr)
      view->SetSprite(SpriteOfBlock(configs, _ctx.field->Block(cell).id));
}

std::shared_ptr<TutorialWavesPm> TutorialWavesPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<TutorialWavesPm>(new TutorialWavesPm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscription
  if (auto& t = pm->_ctx.onSpawnNewWaveCalled) pm->AddUnsafe(t->Subscribe([raw] { raw->SpawnFigures(); }));
  pm->SpawnFigures();
  return pm;
}

void TutorialWavesPm::SpawnFigures() {
  if (IsDisposed() || !_ctx.gameConfig || !_ctx.remoteConfig || !_ctx.random) return;
  // Read when the request arrives, so the wave number has to be advanced before
  // onSpawnNewWaveCalled is raised, or the old wave's figure comes again.
  const int wave = _ctx.currentWave ? _ctx.currentWave->Value() : 0;
  std::shared_ptr<const FigureData> figure;
  try {
    figure = std::make_shared<const FigureData>(
        Tutorial::WaveFigure(*_ctx.gameConfig, *_ctx.remoteConfig, wave, *_ctx.random));
  } catch (const BlocksConfigError& e) {
    ::Debug::LogError("Blocks: tutorial wave " + std::to_string(wave) + " not spawned: " + e.what());
    return;
  }
  // Kept outside the try block, so an error thrown by a listener is not logged as bad content.
  if (_ctx.onSpawnNewFigure) _ctx.onSpawnNewFigure->Notify(figure, Tutorial::FIGURE_SLOT);
}

std::shared_ptr<TutorialFigurePlacePm> TutorialFigurePlacePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<TutorialFigurePlacePm>(new TutorialFigurePlacePm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscription
  if (auto& e = pm->_ctx.onPlaceFigure)
    pm->AddUnsafe(
        e->Subscribe([raw](const FigureViewHandle& view, const Engine::Vector3&) { raw->OnPlaceFigure(view); }));
  return pm;
}

// The success event goes last: its listeners find the blocks already in the field and the place
// points already announced. A refused drop raises only the false answer.
void TutorialFigurePlacePm::OnPlaceFigure(const FigureViewHandle& figureView) {
  auto* view = figureView.Get();
  auto* fieldView = _ctx.fieldView.Get();
  if (!view || !fieldView || !_ctx.field) return;
  const int wave = _ctx.currentWave ? _ctx.currentWave->Value() : 0;
  const auto placed =
      PlaceFigureOnField(*_ctx.field, *fieldView, *view, _ctx.blockConfigs, Tutorial::RequiredOrigin(wave));
  if (!placed) {
    if (_ctx.onPlaceFigureSuccess) _ctx.onPlaceFigureSuccess->Notify(figureView, false);
    return;
  }
  if (_ctx.addScoreEvent) _ctx.addScoreEvent->Notify(placed->placePoints);
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
  if (_ctx.onPlaceFigureSuccess) _ctx.onPlaceFigureSuccess->Notify(figureView, true);
}

std::shared_ptr<TutorialHandPm> TutorialHandPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<TutorialHandPm>(new TutorialHandPm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscriptions
  pm->Show(true);
  if (auto& e = pm->_ctx.onTakeFigure)
    pm->AddUnsafe(e->Subscribe([raw](const FigureViewHandle&, const Engine::Vector3&) {
      // Taking a figure in wave 2 also passes this test with a limit of 2; the hand is already
      // hidden by then.
      if (raw->Wave() <= raw->_ctx.wavesWithTutorialHand) raw->Show(false);
    }));
  // The wave number still reads the old wave when its figure lands.
  if (auto& e = pm->_ctx.onPlaceFigureSuccess)
    pm->AddUnsafe(e->Subscribe([raw](const FigureViewHandle&, const bool& accepted) {
      const int hand = raw->_ctx.wavesWithTutorialHand;
      // With a limit of 2, an accepted drop shows the hand only in wave 0 (0 < 1), ready for wave
      // 1. A refused one shows it in waves 0 and 1, but not in wave 2.
      if (accepted ? raw->Wave() < hand - 1 : raw->Wave() <= hand - 1) raw->Show(true);
    }));
  return pm;
}

void TutorialHandPm::Show(bool shown) {
  if (auto* hand = _ctx.tutorialHandView.Get()) hand->SetActive(shown);
}

// Covers an end at any moment, even while the hand is up.
void TutorialHandPm::OnDispose() { Show(false); }

}  // namespace Vornek::Quintar::Blocks
