/*
 * Builds the profile-edit screen: seeds the two editable values, opens the view on them, then adds
 * the avatar buttons. The view and the buttons are handed the same newAvatarImage property, which
 * is how a choice can reach the save.
 */
#include "app/ui/account/ProfileEditScreenEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<ProfileEditScreenEntity> ProfileEditScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<ProfileEditScreenEntity>(new ProfileEditScreenEntity(std::move(ctx)));
  auto& c = entity->_ctx;
  // A missing profile property makes the editable value start as an empty string.
  auto current = [](const auto& property) { return property ? property->Value() : std::string(); };
  // Both properties must exist before OpenScreen, whose context copies these pointers.
  entity->newNickname =
      entity->AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>(current(c.currentNickname)));
  entity->newAvatarImage =
      entity->AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>(current(c.currentAvatarImage)));
  entity->view = entity->OpenScreen<ProfileEditScreenView>(
      c.viewAsset, c.uiRoot,
      ProfileEditScreenView::Ctx{c.closeSubscreenTrigger, entity->newNickname, entity->newAvatarImage,
                                 c.changeNicknameEvent, c.changeAvatarEvent});
  if (auto* opened = entity->view.Get()) {
    opened->gameObject().SetActive(true);
    entity->CreateAvatarButtons();
  }
  return entity;
}

// Does nothing if the view did not open, its button root is unset or there is no avatar list. A
// key listed twice gets two buttons.
void ProfileEditScreenEntity::CreateAvatarButtons() {
  auto* opened = view.Get();
  auto* root = opened ? opened->SelectAvatarButtonsRoot().Get() : nullptr;
  if (!root || !_ctx.avatarUrlsList) return;
  Engine::GameObjectHandle rootObject = root->gameObject().Handle();
  const auto& buttonTemplate = opened->SelectAvatarButtonTemplate();
  _ctx.avatarUrlsList->ForEach([&](const std::string& key) {
    if (auto* button = OpenScreen<SelectAvatarButtonView>(
            buttonTemplate, rootObject, SelectAvatarButtonView::Ctx{_ctx.spritesStorage, key, newAvatarImage}))
      button->gameObject().SetActive(true);
  });
}

}  // namespace Vornek::Quintar::UI
