/*
 * Writes the score and the time left into the HUD texts as they change, and sends a pause press
 * back only by setting the shared gamePaused property.
 */
#include "app/games/host/ui/GameInfoScreenView.h"

#include "app/games/host/ui/ScoreText.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Games::UI {

std::string GameInfoScreenView::TimeLeftText(Framework::TimeSpan timeLeft) {
  // 59 minutes 59 seconds gives "59:59"; one second more gives "1:00:00".
  const bool withHours = Framework::SplitTimeSpan(timeLeft).hours > 0;
  return Framework::Text::Formatter::ToString(timeLeft, withHours ? "h\\:mm\\:ss" : "m\\:ss");
}

void GameInfoScreenView::SetCtx(Ctx ctx) {
  // Stored first, since the click handler reads _ctx when the button is pressed, not when it is
  // bound.
  _ctx = std::move(ctx);
  // Subscriptions end with this view's object; `this` lives as long.
  if (_ctx.score)
    ::Rx::AddTo(_ctx.score->Subscribe([this](const uint32_t& score) {
      if (auto* text = scoreText.Get()) text->SetText(ScoreText(score));
    }),
                gameObject());
  if (_ctx.gameOverTimeLeft)
    ::Rx::AddTo(_ctx.gameOverTimeLeft->Subscribe([this](const TimeLeft& timeLeft) {
      auto* text = gameOverTimerText.Get();
      if (!text) return;
      // An empty value hides the text and leaves its old content, which is rewritten when a time
      // arrives.
      text->gameObject().SetActive(timeLeft.has_value());
      if (timeLeft) text->SetText(TimeLeftText(*timeLeft));
    }),
                gameObject());
  if (auto* button = pauseButton.Get())
    button->AddOnClick([this] {
      GiveButtonFeedback(_ctx.soundsContent, _ctx.callHaptic, _ctx.playSound);
      if (_ctx.gamePaused) _ctx.gamePaused->SetValue(true);
    });
}

}  // namespace Vornek::Quintar::Games::UI
