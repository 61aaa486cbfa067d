/*
 * Keeps two on/off image pairs in step with two shared flags and lets buttons flip those flags. A
 * press never touches the images: Toggle changes the flag, and the flag's subscription calls Show
 * for both images of the pair.
 */
#include "app/ui/extras/SettingsTogglesView.h"

#include "engine/GameObject.h"

namespace Vornek::Quintar::UI {

namespace {

void Show(const Engine::ComponentHandle<Engine::UI::Image>& image, bool shown) {
  if (auto* target = image.Get()) target->gameObject().SetActive(shown);
}

}  // namespace

void SettingsTogglesView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  // A null flag leaves its button unbound and its images as they were built.
  if (_ctx.soundsDisabled) {
    ::Rx::AddTo(_ctx.soundsDisabled->Subscribe([this](const bool& disabled) {
      Show(soundEnabledState, !disabled);
      Show(soundDisabledState, disabled);
    }),
                *this);
    if (auto* button = switchSoundState.Get()) button->AddOnClick([this] { Toggle(*_ctx.soundsDisabled); });
  }
  if (_ctx.hapticsDisabled) {
    ::Rx::AddTo(_ctx.hapticsDisabled->Subscribe([this](const bool& disabled) {
      Show(hapticsEnabledState, !disabled);
      Show(hapticsDisabledState, disabled);
    }),
                *this);
    if (auto* button = switchHapticsState.Get()) button->AddOnClick([this] { Toggle(*_ctx.hapticsDisabled); });
  }
}

void SettingsTogglesView::Toggle(::Rx::ReactiveProperty<bool>& flag) {
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(Haptics::HapticTypes::LIGHT_IMPACT);
  if (_ctx.playSound)
    _ctx.playSound->Notify(Sounds::PlaySoundData{_ctx.soundsContent.OnButtonClickSound, true, {}, false, 1});
  // Flipped last, so the click that turns sounds off is requested while they are still on.
  flag.SetValue(!flag.Value());
}

void SettingsTogglesView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
