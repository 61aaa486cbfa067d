#include "app/ui/boot/QuintarRootHandOver.h"

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/settings/ContentStorage.h"
#include "framework/console/ConsoleEntity.h"
#include "framework/console/StatsOverlayPm.h"
#include "framework/core/Debug.h"
#include "framework/startup/MainSceneView.h"

namespace Vornek::Quintar::UI {
namespace {
const Debug& Log() {
  static const Debug log("RootHandOver");
  return log;
}
}  // namespace

void QuintarRootHandOver::CreateBootObjects(Framework::Root& root, const Framework::RootMembers& members) {
  // The deep-link listener and URL parser are not part of the app yet: the launch URL stays
  // recorded in members.absoluteUrl for them.
  DEBUG_INFO(Log(), "boot objects: launch URL \"" + members.absoluteUrl->Value().url + "\"");
  CreateStatsOverlayPm(root, members);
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

void QuintarRootHandOver::CreateProfileEntity(Framework::Root&, const Framework::RootMembers&,
                                              Framework::MainSceneView&) {
  // Here the profile entity is built and registered with the root (root.AddUnsafe), with
  // appMetadata, startupSettings, the sprite store itself, the content storage, both UI
  // roots and the root's loading-screen, avatar and console members. Until the profile
  // module exists start-up stops here, with the loading screen showing.
  DEBUG_INFO(Log(), "profile entity: not part of the app yet, start-up stops at the loading screen");
}

}  // namespace Vornek::Quintar::UI
