/*
 * Opens the create-profile screen on draft copies of the nickname and avatar. The current values
 * flow into the drafts, the view and the avatar buttons share them, and the view sends the result
 * through the change events. The screen's subscriptions and components are handed to the entity,
 * which also owns the token that keeps the terms links working.
 */
#include "app/ui/onboarding/TutorialCreateProfileScreenEntity.h"

#include "app/ui/account/SelectAvatarButtonView.h"
#include "app/ui/onboarding/TermsLinks.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<TutorialCreateProfileScreenEntity> TutorialCreateProfileScreenEntity::Create(Ctx ctx) {
  auto entity =
      std::shared_ptr<TutorialCreateProfileScreenEntity>(new TutorialCreateProfileScreenEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void TutorialCreateProfileScreenEntity::Build() {
  newNickname = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>());
  newAvatarImage = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>());
  saveButtonPressed = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  // Each value published by the current nickname replaces the draft, also while the screen is
  // open.
  if (_ctx.currentNickname)
    AddUnsafe(_ctx.currentNickname->Subscribe([this](const std::string& name) { newNickname->SetValue(name); }));
  if (_ctx.currentAvatarImage)
    AddUnsafe(_ctx.currentAvatarImage->Subscribe([this](const std::string& key) { newAvatarImage->SetValue(key); }));
  AddUnsafe(saveButtonPressed->Subscribe([this] {
    if (_ctx.analytics) _ctx.analytics->TutorialStep(CREATE_PROFILE_STEP);
  }));

  auto* root = _ctx.uiRoot.Get();
  auto* view = root ? AttachComponent(_ctx.viewAsset.Instantiate<TutorialCreateProfileScreenView>(*root)) : nullptr;
  if (!view) return;
  _view = view;
  const auto& buttonTemplate = view->SelectAvatarButtonTemplate();
  auto* buttonsRoot = view->SelectAvatarButtonsRoot();
  if (buttonTemplate && buttonsRoot && _ctx.avatarUrlsList) {
    _ctx.avatarUrlsList->ForEach([&](const std::string& key) {
      auto* button = AttachComponent(buttonTemplate.Instantiate<SelectAvatarButtonView>(buttonsRoot->gameObject()));
      if (!button) return;
      // The buttons get the same avatar property that the view reads when it saves.
      button->SetCtx({_ctx.spritesStorage, key, newAvatarImage});
      button->gameObject().SetActive(true);
    });
  }
  view->SetCtx({_ctx.closeSubscreenTrigger, newNickname, newAvatarImage, saveButtonPressed, _ctx.changeNicknameEvent,
                _ctx.changeAvatarEvent});
  TermsLinks::Bind(view->TermsHyperlinks(), _ctx.externalLinksSettings, _alive);
  // Shown last, once the buttons, the context and the links are in place.
  view->gameObject().SetActive(true);
}

void TutorialCreateProfileScreenEntity::OnDispose() { _alive.reset(); }

}  // namespace Vornek::Quintar::UI
