// The app's half of start-up: what the root hands over to once its own work is done. At
// boot it builds the deep-link listener (on an engine object of its own, kept over scene
// loads), the URL parser (which parses the launch URL at once) and the statistics
// overlay's Pm; after the main scene passed its checks it builds the sprite store, then
// the console and last the profile entity, which drives the app from there. Everything is
// registered with the root, except the sprite store, which the root's property and the
// profile hold.
#pragma once

#include "app/profile/states/ProfileEntity.h"
#include "framework/startup/Root.h"

namespace Vornek::Quintar::UI {

class QuintarRootHandOver : public Framework::IRootHandOver {
 public:
  // Null: the app's own gaming state (ProfileGamingState::Create).
  explicit QuintarRootHandOver(ProfileEntity::GamingStateFactory createGamingState = nullptr)
      : _createGamingState(std::move(createGamingState)) {}

  void CreateBootObjects(Framework::Root& root, const Framework::RootMembers& members) override;
  void CreateSceneObjects(Framework::Root& root, const Framework::RootMembers& members,
                          Framework::MainSceneView& mainScene) override;

 protected:
  virtual void CreateProfileEntity(Framework::Root& root, const Framework::RootMembers& members,
                                   Framework::MainSceneView& mainScene);

 private:
  void CreateDeepLinkActivatedListener(Framework::Root& root, const Framework::RootMembers& members);
  void CreateUrlParserPm(Framework::Root& root, const Framework::RootMembers& members);
  void CreateStatsOverlayPm(Framework::Root& root, const Framework::RootMembers& members);
  void CreateConsoleEntity(Framework::Root& root, const Framework::RootMembers& members,
                           Framework::MainSceneView& mainScene);
  void CreateSpritesStorage(const Framework::RootMembers& members, Framework::MainSceneView& mainScene);

  ProfileEntity::GamingStateFactory _createGamingState;
};

}  // namespace Vornek::Quintar::UI
