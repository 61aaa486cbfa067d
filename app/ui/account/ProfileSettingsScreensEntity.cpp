/*
 * Ties a settings view to its owner through shared triggers: the view and the sub-screens fire
 * them, and the entity reacts by opening, swapping or disposing. Properties and events from the
 * context are handed on unchanged, so the view works directly on the caller's state. The view
 * handle is also the source of the sub-screen templates, so nothing further opens without a view.
 */
#include "app/ui/account/ProfileSettingsScreensEntity.h"

#include "app/ui/account/AccountScreenEntity.h"
#include "app/ui/account/ProfileEditScreenEntity.h"

namespace Vornek::Quintar::UI {

// Runs in a fixed order: triggers, subscriptions, view. The lambdas hold a raw pointer because the
// entity keeps the subscriptions, and a shared pointer in them would make the entity keep itself
// alive.
std::shared_ptr<ProfileSettingsScreensEntity> ProfileSettingsScreensEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<ProfileSettingsScreensEntity>(new ProfileSettingsScreensEntity(std::move(ctx)));
  auto* self = entity.get();
  // Iterates over the members' addresses so the assignment fills the fields themselves; the
  // Subscribe calls below dereference them.
  for (Trigger* trigger : {&self->closScreenTrigger, &self->closeSubscreenTrigger, &self->showEditProfileScreenTrigger,
                           &self->showAccountScreenTrigger})
    *trigger = self->AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  self->AddUnsafe(self->showEditProfileScreenTrigger->Subscribe([self] { self->ShowProfileEdit(); }));
  self->AddUnsafe(self->showAccountScreenTrigger->Subscribe([self] { self->ShowAccount(); }));
  self->AddUnsafe(self->closScreenTrigger->Subscribe([self] { self->Dispose(); }));
  self->AddUnsafe(self->closeSubscreenTrigger->Subscribe([self] { self->CloseSubscreen(); }));
  // Comes last because the view's Ctx copies the trigger pointers, which would still be null any
  // earlier.
  self->CreateView();
  return entity;
}

// Takes a snapshot: the id is read once, so a later change of authData does not reach a property
// already handed out. Without auth data the id is an empty string.
std::shared_ptr<::Rx::ReactiveProperty<std::string>> ProfileSettingsScreensEntity::CurrentId() {
  auto data = _ctx.authData ? _ctx.authData->Value() : nullptr;
  return AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>(data ? data->userId : std::string()));
}

void ProfileSettingsScreensEntity::CreateView() {
  // Create still returns the entity in this case, but View() yields null and both sub-screen
  // methods return early.
  if (!_ctx.contentStorage) {
    ::Debug::LogError("ProfileSettingsScreensEntity: no content storage, the screen cannot open");
    return;
  }
  const auto& profile = _ctx.profileData;
  view = OpenScreen<ProfileSettingsScreenView>(
      _ctx.contentStorage->UIViews().profileSettingsScreenView, _ctx.uiRoot, [&](ProfileSettingsScreenView& opened) {
        if (auto* avatar = opened.AvatarPanelPanelView()) avatar->SetCtx({_ctx.spritesStorage, profile.avatarImage});
        return ProfileSettingsScreenView::Ctx{
            .soundsContent = _ctx.contentStorage->Sounds(),
            .nickname = profile.name,
            .id = CurrentId(),
            .emailValidated = profile.emailValidated,
            .closeScreen = closScreenTrigger,
            .showEditProfileScreenTrigger = showEditProfileScreenTrigger,
            .showSignUpScreenTrigger = _ctx.showSignUpScreenTrigger,
            .showAccountScreenTrigger = showAccountScreenTrigger,
            .showHelp = _ctx.showHelp,
            .showPrivacyPolicy = _ctx.showPrivacyPolicy,
            .showTerms = _ctx.showTerms,
            .showLegal = _ctx.showLegal,
            .callHaptic = _ctx.callHapticEvent,
            .playSound = _ctx.playSoundEvent,
            .soundsDisabled = _ctx.soundsDisabled,
            .hapticsDisabled = _ctx.hapticsDisabled,
            .notificationsDisabled = _ctx.notificationsDisabled,
            .notificationsSystemPromptShown = _ctx.notificationsSystemPromptShown,
            .promptUserForPushNotifications = _ctx.promptUserForPushNotifications,
        };
      });
  if (auto* opened = view.Get()) opened->gameObject().SetActive(true);
}

void ProfileSettingsScreensEntity::ShowProfileEdit() {
  auto* opened = view.Get();
  // The template is read from the open view, so without one there is nothing to build from.
  if (!opened || IsDisposed()) return;
  ShowSubscreen(ProfileEditScreenEntity::Create({
      .spritesStorage = _ctx.spritesStorage,
      .viewAsset = opened->ProfileEditScreenViewTemplate(),
      .uiRoot = _ctx.uiRoot,
      .closeSubscreenTrigger = closeSubscreenTrigger,
      .currentNickname = _ctx.profileData.name,
      .currentAvatarImage = _ctx.profileData.avatarImage,
      .avatarUrlsList = _ctx.avatarsList,
      .changeNicknameEvent = _ctx.changeNameEvent,
      .changeAvatarEvent = _ctx.changeAvatarEvent,
  }));
}

// The account screen's closeScreenTrigger receives closeSubscreenTrigger, so closing it returns to
// profile settings; passing closScreenTrigger would dispose the whole entity.
void ProfileSettingsScreensEntity::ShowAccount() {
  auto* opened = view.Get();
  if (!opened || IsDisposed()) return;
  ShowSubscreen(AccountScreenEntity::Create({
      .viewAsset = opened->AccountScreenViewTemplate(),
      .uiRoot = _ctx.uiRoot,
      .id = CurrentId(),
      .closeScreenTrigger = closeSubscreenTrigger,
      .changePasswordEvent = _ctx.changePasswordEvent,
      .deleteProfileEvent = _ctx.deleteProfileEvent,
      .signOutTrigger = _ctx.signOutTrigger,
      .showPrivacyPolicy = _ctx.showPrivacyPolicy,
      .showTerms = _ctx.showTerms,
      .showLegal = _ctx.showLegal,
  }));
}

}  // namespace Vornek::Quintar::UI
