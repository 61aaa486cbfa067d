/*
 * Shows and hides the tutorial hand within a limit on shows. SetCtx ties the two events to the
 * handlers. A show request first brings the stored day and count up to date, then either returns
 * at the limit or activates the object, restarts the hand's slide and saves the raised count.
 */
#include "app/games/match3/game/Match3TutorialScreen.h"

#include <charconv>
#include <string>

#include "engine/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Debug.h"
#include "framework/text/DateTime.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Match3 {

void Match3TutorialScreen::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  // The subscriptions end with this object; `this` lives as long.
  if (_ctx.onShowTutorial)
    ::Rx::AddTo(_ctx.onShowTutorial->Subscribe(
                    [this](const Engine::Vector3& from, const Engine::Vector3& to) { OnShowTutorial(from, to); }),
                gameObject());
  if (_ctx.onHideTutorial) ::Rx::AddTo(_ctx.onHideTutorial->Subscribe([this] { OnHideTutorial(); }), gameObject());
}

void Match3TutorialScreen::OnShowTutorial(Engine::Vector3 from, Engine::Vector3 to) {
  const int64_t nowTicks = Framework::ToTicks(Framework::LocalNow());
  const std::string stored = Engine::Preferences::GetString(SaveName, std::to_string(nowTicks));
  int64_t savedTicks = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), savedTicks);
  // Parsing must also reach the end of the text: for "12x" from_chars reports no error and stops
  // at the x, so only the comparison of end catches it.
  if (error != std::errc() || end != stored.data() + stored.size()) {
    // Nothing else writes the key: a value that is no number is replaced as if a new day began.
    Debug::LogError(std::string("Match3TutorialScreen: ") + SaveName + " is not a whole number, it is reset");
    savedTicks = 0;
  }
  const int savedDay = Framework::ToCivil(Framework::DateTimeFromTicks(savedTicks)).dayOfWeek;
  if (error != std::errc() || savedDay != Framework::ToCivil(Framework::DateTimeFromTicks(nowTicks)).dayOfWeek) {
    Engine::Preferences::SetString(SaveName, std::to_string(nowTicks));
    Engine::Preferences::SetInt(ShowsSaveName, 0);
  }
  _showsCount = Engine::Preferences::GetInt(ShowsSaveName, 0);
  // With a limit of 2, stored counts 0 and 1 let the hand show and 2 returns before anything is
  // activated.
  if (_showsCount >= MaxShowsCount) return;
  ++_showsCount;
  gameObject().SetActive(true);
  if (auto* hand = _tutorialHand.Get()) {
    const float scale = Engine::UI::Canvas::ScaleFactorOf(gameObject());
    // The slide loops without end, so the one from an earlier show must be killed or both would
    // move the hand.
    Engine::Tween::Kill(hand);
    // Screen points are divided by the canvas scale to get anchored units: at scale 2, a screen x
    // of 300 becomes 150.
    hand->SetAnchoredPosition({from.x / scale, from.y / scale});
    Engine::Tween::MoveAnchored(*hand, {to.x / scale, to.y / scale}, HandMoveTime).SetLoops(-1);
  }
  Engine::Preferences::SetInt(ShowsSaveName, _showsCount);
}

// The slide is not killed here; the next show does that before it starts its own.
void Match3TutorialScreen::OnHideTutorial() { gameObject().SetActive(false); }

}  // namespace Vornek::Quintar::Match3
