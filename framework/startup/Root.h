// The single, process-wide owner of everything the app builds. CreateRoot (called by the
// boot scene's EnterPoint) fixes the process settings, creates the shared reactive members,
// binds and shows the loading screen, and on the next frame loads the main scene, checks it
// and hands over to the app (IRootHandOver). A second CreateRoot changes nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Task.h"
#include "framework/startup/RootMembers.h"

namespace Vornek::Framework {

class LoadingScreenView;

class Root final : public BaseDisposable {
 public:
  struct Ctx {
    std::string mainSceneName;
    Engine::ComponentHandle<Engine::UI::RectTransform> undestructableUiRoot;
    Engine::ComponentHandle<LoadingScreenView> loadingScreen;
    // Null: nothing is handed over (the framework alone boots to the loading screen).
    std::shared_ptr<IRootHandOver> handOver;
  };

  static constexpr const char* ENVIRONMENT = "production";

  // Where start-up is: the process host watches it (quintar exits when start-up aborts).
  enum class StartupState { None, Booting, LoadingMainScene, HandedOver, Aborted };

  static void CreateRoot(Ctx ctx);
  // Of the current root (None without one); AbortReason says why it aborted.
  static StartupState State();
  static std::string AbortReason();
  // Disposes the root at process end (and between tests): the app itself never does.
  static void Shutdown();

  // For the hand-over, which registers what it creates with the root.
  using BaseDisposable::AddUnsafe;
  using BaseDisposable::AttachComponent;

  // The platform field of AppMetadata: "ios", "android", or the engine's name in lower case.
  static std::string MetadataPlatform(const std::string& enginePlatform);

 private:
  explicit Root(Ctx ctx);
  void Construct();
  void InitializeLoadingScreen();
  static Async::Task<> LoadMainSceneAsync(std::shared_ptr<Root> self);
  // Start-up stops there (the reason is already logged, or logged by AbortWithError).
  void Abort(std::string reason);
  void AbortWithError(std::string message);

  static std::shared_ptr<Root> _instance;

  Ctx _ctx;
  RootMembers _members;
  StartupState _state = StartupState::Booting;
  std::string _abortReason;
};

}  // namespace Vornek::Framework
