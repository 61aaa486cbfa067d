// The app's half of start-up: what the root hands over to once its own work is done. At
// boot it builds the statistics overlay's Pm (the deep-link listener and URL parser are to
// come); after the main scene passed its checks it builds the sprite store, then the
// console and last the profile entity, which drives the app from there.
#pragma once

#include "framework/startup/Root.h"

namespace Vornek::Quintar::UI {

class QuintarRootHandOver : public Framework::IRootHandOver {
 public:
  void CreateBootObjects(Framework::Root& root, const Framework::RootMembers& members) override;
  void CreateSceneObjects(Framework::Root& root, const Framework::RootMembers& members,
                          Framework::MainSceneView& mainScene) override;

 private:
  void CreateStatsOverlayPm(Framework::Root& root, const Framework::RootMembers& members);
  void CreateConsoleEntity(Framework::Root& root, const Framework::RootMembers& members,
                           Framework::MainSceneView& mainScene);
  void CreateSpritesStorage(const Framework::RootMembers& members, Framework::MainSceneView& mainScene);
  void CreateProfileEntity(Framework::Root& root, const Framework::RootMembers& members,
                           Framework::MainSceneView& mainScene);
};

}  // namespace Vornek::Quintar::UI
