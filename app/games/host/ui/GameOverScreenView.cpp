/*
 * Prepares the screen once and leaves it waiting: the score text follows its property even while
 * hidden, the finish trigger reveals the object, and the exit button reports back through the
 * context.
 */
#include "app/games/host/ui/GameOverScreenView.h"

#include "app/games/host/ui/ScoreText.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Games::UI {

// Everything bound here ends with this view's object, which `this` outlives.
void GameOverScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (_ctx.score)
    ::Rx::AddTo(_ctx.score->Subscribe([this](const uint32_t& score) {
      if (auto* text = scoreText.Get()) text->SetText(ScoreText(score));
    }),
                gameObject());
  if (auto* paid = paidSubmitContainer.Get()) paid->SetActive(!_ctx.entryByAds);
  if (auto* ads = adsSubmitContainer.Get()) ads->SetActive(_ctx.entryByAds);
  // Hidden before the finish subscription is made, so nothing that subscription shows can be
  // undone here.
  gameObject().SetActive(false);
  if (_ctx.gameFinishedTrigger)
    ::Rx::AddTo(_ctx.gameFinishedTrigger->Subscribe([this] { gameObject().SetActive(true); }), gameObject());
  if (auto* button = exitGameButton.Get())
    button->AddOnClick([this] {
      GiveButtonFeedback(_ctx.soundsContent, _ctx.callHaptic, _ctx.playSound);
      // Raised before exiting, because _ctx goes away with the screen.
      if (_ctx.onButtonPressedTrigger) _ctx.onButtonPressedTrigger->Notify();
      if (auto exit = _ctx.exitGame) exit(false);  // a copy: exiting destroys this screen
    });
}

}  // namespace Vornek::Quintar::Games::UI
