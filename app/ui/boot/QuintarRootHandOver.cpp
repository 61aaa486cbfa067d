/*
 * Builds the app's start-up objects in two passes: CreateBootObjects needs just the root's
 * members, while CreateSceneObjects also needs the main scene, whose content storage feeds the
 * sprite store, the console and the profile entity. The members bundle is the shared state: the
 * listener and the URL parser both receive absoluteUrl, and the overlay, console and profile all
 * receive consoleCommandEvent. Within the scene pass the sprite store must come first, because the
 * profile entity is given whatever value the spritesStorage property holds at that moment.
 */
#include "app/ui/boot/QuintarRootHandOver.h"

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/deeplinks/DeepLinkActivatedListener.h"
#include "app/profile/deeplinks/UrlParserPm.h"
#include "app/profile/settings/ContentStorage.h"
#include "framework/console/ConsoleEntity.h"
#include "framework/console/StatsOverlayPm.h"
#include "framework/core/Debug.h"
#include "framework/startup/MainSceneView.h"

namespace Vornek::Quintar::UI {
namespace {
// Built on the first call and reused after that, so no log object has to exist during static
// initialisation.
const Debug& Log() {
  static const Debug log("RootHandOver");
  return log;
}
}  // namespace

void QuintarRootHandOver::CreateBootObjects(Framework::Root& root, const Framework::RootMembers& members) {
  CreateDeepLinkActivatedListener(root, members);
  CreateUrlParserPm(root, members);
  CreateStatsOverlayPm(root, members);
}

void QuintarRootHandOver::CreateDeepLinkActivatedListener(Framework::Root& root,
                                                          const Framework::RootMembers& members) {
  auto object = Engine::GameObject::Create(DeepLinkActivatedListener::OBJECT_NAME);
  auto* listener = root.AttachComponent(object->AddComponent<DeepLinkActivatedListener>());
  // The pointer from AttachComponent is tested, so a null one leaves the context unset instead of
  // being dereferenced.
  if (listener) listener->SetCtx({members.absoluteUrl});
}

void QuintarRootHandOver::CreateUrlParserPm(Framework::Root& root, const Framework::RootMembers& members) {
  // The parser has to exist before the settings are read below: it is what fills startupSettings
  // from the launch URL.
  root.AddUnsafe(UrlParserPm::Create({members.absoluteUrl, members.startupSettings}));
  // Argument names only: a return link's values carry an order's token.
  const auto& settings = members.startupSettings->Value();
  if (settings.absoluteUrl.empty()) {
    DEBUG_INFO(Log(), "no launch link");
    return;
  }
  std::string names;
  // Joins the names with commas: arguments a=1 and b=2 are logged as {a, b}.
  for (const auto& [name, value] : settings.arguments) names += (names.empty() ? "" : ", ") + name;
  DEBUG_INFO(Log(), "launch link: path \"" + settings.targetPath + "\", arguments {" + names + "}");
}

void QuintarRootHandOver::CreateStatsOverlayPm(Framework::Root& root, const Framework::RootMembers& members) {
  root.AddUnsafe(Framework::StatsOverlay::StatsOverlayPm::Create({members.consoleCommandEvent}));
}

void QuintarRootHandOver::CreateConsoleEntity(Framework::Root& root, const Framework::RootMembers& members,
                                              Framework::MainSceneView& mainScene) {
  root.AddUnsafe(Framework::Console::ConsoleEntity::Create(
      {members.consoleCommandEvent, mainScene.ContentStorage()->CommandsDescriptionData()}));
}

void QuintarRootHandOver::CreateSceneObjects(Framework::Root& root, const Framework::RootMembers& members,
                                             Framework::MainSceneView& mainScene) {
  CreateSpritesStorage(members, mainScene);
  CreateConsoleEntity(root, members, mainScene);
  CreateProfileEntity(root, members, mainScene);
}

void QuintarRootHandOver::CreateSpritesStorage(const Framework::RootMembers& members,
                                               Framework::MainSceneView& mainScene) {
  // Not registered with the root: the property and the profile hold it.
  auto storage = std::make_shared<RemoteSpritesStorage>(mainScene.ContentStorage()->RemoteFakeImages());
  members.spritesStorage->SetValue(storage);
  DEBUG_INFO(Log(), "sprite store created with " +
                        std::to_string(storage->RemoteFakeImages().images.Count()) + " packaged avatars");
}

// The store itself, not the property: a later change of the property would not reach it.
void QuintarRootHandOver::CreateProfileEntity(Framework::Root& root, const Framework::RootMembers& members,
                                              Framework::MainSceneView& mainScene) {
  // Stays an empty handle when the root has no such UI object, so the profile entity must cope
  // with one.
  Engine::GameObjectHandle undestructableUiRoot;
  if (auto* uiRoot = members.undestructableUiRoot.Get()) undestructableUiRoot = &uiRoot->gameObject();
  // The context is filled by designated initialisers, which C++ requires in the declaration order
  // of the struct's fields; a new field has to be slotted in at its declared place.
  root.AddUnsafe(ProfileEntity::Create({
      .appMetadata = members.appMetadata,
      .startupSettings = members.startupSettings,
      .spritesStorage = members.spritesStorage->Value(),
      .contentStorage = mainScene.ContentStorage(),
      .undestructableUiRoot = undestructableUiRoot,
      .uiRoot = &mainScene.UiRoot()->gameObject(),
      .showLoadingScreen = members.showLoadingScreen,
      .hideLoadingScreen = members.hideLoadingScreen,
      .setLoadingScreenType = members.setLoadingScreenType,
      .profileAvatarImage = members.profileAvatarImage,
      .consoleCommandEvent = members.consoleCommandEvent,
      .createGamingState = _createGamingState,
  }));
  DEBUG_INFO(Log(), "profile entity created");
}

}  // namespace Vornek::Quintar::UI
