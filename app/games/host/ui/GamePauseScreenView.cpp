/*
 * Ties the pause screen to the host's shared properties in both directions. Subscriptions carry
 * values in: they write the texts, swap the switch images and show or hide the whole object.
 * Clicks carry changes out by setting those same properties, so no click handler touches a text or
 * image itself. A null property leaves its part of the screen unbound.
 */
#include "app/games/host/ui/GamePauseScreenView.h"

#include "app/games/host/ui/ScoreText.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Games::UI {
namespace {

namespace Localized = Framework::Localization::TextLabelReactiveLocalizedTextExtension;

void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// The translation is the pattern and the value its argument: "Left: {0}" with 2 gives "Left: 2".
template <class T>
std::string WithValue(const std::string& translation, const T& value) {
  return Framework::Text::Formatter::Format(translation, value);
}

}  // namespace

// Everything bound here ends with this view's object, which `this` outlives.
void GamePauseScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  BindTexts();
  if (_ctx.score)
    ::Rx::AddTo(_ctx.score->Subscribe([this](const uint32_t& score) {
      if (auto* text = scoreText.Get()) text->SetText(ScoreText(score));
    }),
                gameObject());
  // Nothing else here hides or shows the screen; the paused value alone decides.
  if (_ctx.gamePaused)
    ::Rx::AddTo(_ctx.gamePaused->Subscribe([this](const bool& paused) { gameObject().SetActive(paused); }),
                gameObject());
  BindSwitch(switchSoundState, _ctx.soundsDisabled, soundEnabledState, soundDisabledState);
  BindSwitch(switchHapticsState, _ctx.hapticsDisabled, hapticsEnabledState, hapticsDisabledState);
  OnClick(continueButton, [this] {
    // Only the property changes; the subscription above then hides the screen.
    if (_ctx.gamePaused) _ctx.gamePaused->SetValue(false);
  });
  OnClick(exitButton, [this] {
    // Exiting from here leaves gamePaused as it is.
    if (auto exit = _ctx.exitGame) exit(true);  // a copy: exiting destroys this screen
  });
}

void GamePauseScreenView::BindTexts() {
  if (_ctx.freePausesLeft) {
    // Only the count's text depends on this check. The subscription below is made regardless,
    // because it also governs the cost text.
    if (freePausesText)
      ::Rx::AddTo(Localized::FromReactiveLocalizedText(freePausesText, FreePauseTerm, _ctx.freePausesLeft,
                                                       WithValue<uint16_t>),
                  gameObject());
    // While free pauses are left only their count shows, at 0 only the next pause's cost.
    ::Rx::AddTo(_ctx.freePausesLeft->Subscribe([this](const uint16_t& left) {
      if (auto* text = freePausesText.Get()) text->gameObject().SetActive(left > 0);
      if (auto* text = scorePenaltyText.Get()) text->gameObject().SetActive(left == 0);
    }),
                gameObject());
  }
  if (_ctx.scorePenalty && scorePenaltyText)
    ::Rx::AddTo(Localized::FromReactiveLocalizedText(scorePenaltyText, NextPauseCostTerm, _ctx.scorePenalty,
                                                     WithValue<uint32_t>),
                gameObject());
}

void GamePauseScreenView::BindSwitch(const Engine::ComponentHandle<Engine::UI::Button>& button,
                                     const std::shared_ptr<::Rx::ReactiveProperty<bool>>& disabled,
                                     const Engine::GameObjectHandle& enabledImage,
                                     const Engine::GameObjectHandle& disabledImage) {
  if (!disabled) return;
  ::Rx::AddTo(disabled->Subscribe([enabledImage, disabledImage](const bool& off) {
    // The flag means disabled, so false shows enabledImage and true shows disabledImage.
    SetActive(enabledImage, !off);
    SetActive(disabledImage, off);
  }),
              gameObject());
  // Weak, so the button's listener does not itself keep the setting alive; if the setting is gone,
  // a click gives only the feedback.
  std::weak_ptr<::Rx::ReactiveProperty<bool>> setting = disabled;
  OnClick(button, [setting] {
    // The images are not touched here: the new value reaches them through the subscription above.
    if (auto s = setting.lock()) s->SetValue(!s->Value());
  });
}

void GamePauseScreenView::OnClick(const Engine::ComponentHandle<Engine::UI::Button>& button,
                                  std::function<void()> action) {
  auto* b = button.Get();
  if (!b) return;
  // The button's listeners go with the button, part of this view's object.
  b->AddOnClick([this, action = std::move(action)] {
    // Must come before the action, since exit can destroy this screen and Feedback reads its _ctx.
    Feedback();
    action();
  });
}

}  // namespace Vornek::Quintar::Games::UI
