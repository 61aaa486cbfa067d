/*
 * Binds the score property to the panel's text, rewriting the number at each value it emits;
 * without a property the text stays as the scene set it.
 */
#include "app/games/host/ui/GameScoreScreenView.h"

#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Games::UI {

void GameScoreScreenView::SetCtx(std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score) {
  if (!score) return;
  // Ends with this view's object, which `this` outlives.
  ::Rx::AddTo(score->Subscribe([this](const uint32_t& value) {
    if (auto* text = scoreText.Get()) text->SetText(Framework::Text::Formatter::Format("{0}", value));
  }),
              gameObject());
}

}  // namespace Vornek::Quintar::Games::UI
