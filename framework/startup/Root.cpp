/*
 * Drives start-up through one process-wide instance. Construct fills the shared members, lets the
 * hand-over create its boot objects, then binds and shows the loading screen. One frame later the
 * LoadMainSceneAsync coroutine loads and checks the scene and calls the hand-over a second time.
 * _state records the progress and ends at HandedOver, or at Aborted with the text that AbortReason
 * returns.
 */
#include "framework/startup/Root.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <locale>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "framework/core/Debug.h"
#include "framework/core/EngineAsyncOperationExtensions.h"
#include "framework/startup/LoadingScreenView.h"
#include "framework/startup/MainSceneView.h"
#include "framework/startup/ProcessSettings.h"
#include "rx/Timers.h"

namespace Vornek::Framework {

namespace {
const Debug& Log() {
  static const Debug log("Root");
  return log;
}
}  // namespace

std::shared_ptr<Root> Root::_instance;

void Root::CreateRoot(Ctx ctx) {
  if (_instance) return;
  _instance = std::shared_ptr<Root>(new Root(std::move(ctx)));
  // Construct cannot run inside the constructor: it calls shared_from_this, which needs a
  // shared_ptr that already owns the object. With _instance set first, State() also reports
  // Booting while Construct runs.
  _instance->Construct();
}

void Root::Shutdown() {
  // The static pointer is emptied before Dispose, so code that runs during disposal sees State()
  // as None. The local pointer keeps the root alive until Dispose returns.
  auto root = std::move(_instance);
  _instance.reset();
  if (root) root->Dispose();
}

std::string Root::MetadataPlatform(const std::string& enginePlatform) {
  std::string lower = enginePlatform;
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "iphoneplayer" || lower == "ios") return "ios";
  if (lower == "android") return "android";
  // Other names pass through in lower case: "WindowsPlayer" gives "windowsplayer".
  return lower;
}

Root::Root(Ctx ctx) : _ctx(std::move(ctx)) {}

void Root::Construct() {
  // Number and date text must not depend on the device language.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  ProcessSettings::SetTargetFrameRate(60);
  ProcessSettings::SetScreenNeverSleeps();

  _members.showLoadingScreen = AddUnsafe(std::make_shared<Rx::ReactiveTrigger>());
  _members.hideLoadingScreen = AddUnsafe(std::make_shared<Rx::ReactiveTrigger>());
  _members.setLoadingScreenType = AddUnsafe(std::make_shared<Rx::ReactiveEvent<LoadingScreenType>>());
  _members.spritesStorage =
      AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::shared_ptr<Quintar::RemoteSpritesStorage>>>());
  _members.profileAvatarImage = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>());
  _members.absoluteUrl = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<AbsoluteUrlData>>());
  _members.startupSettings = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<StartupSettings>>());
  _members.consoleCommandEvent = AddUnsafe(std::make_shared<Rx::ReactiveEvent<std::string>>());
  _members.undestructableUiRoot = _ctx.undestructableUiRoot;

  _members.appMetadata = {MetadataPlatform(Engine::Application::Platform()), Engine::Application::Version(),
                          ENVIRONMENT};
  DEBUG_INFO(Log(), "app " + _members.appMetadata.platform + " " + _members.appMetadata.version + " " +
                        _members.appMetadata.environment);

  if (auto* uiRoot = _ctx.undestructableUiRoot.Get()) uiRoot->gameObject().DontDestroyOnLoad();

  // Set before CreateBootObjects, so the boot objects find the launch URL already in the property.
  _members.absoluteUrl->SetValue({ProcessSettings::LaunchUrl(), AbsoluteUrlSourceType::STARTUP});

  if (_ctx.handOver) _ctx.handOver->CreateBootObjects(*this, _members);

  // Binding comes before Notify: the view subscribes to the trigger in SetCtx and would otherwise
  // miss this first request.
  InitializeLoadingScreen();
  _members.showLoadingScreen->Notify();
  DEBUG_INFO(Log(), "loading screen shown");

  // The root owns this subscription, so capturing a shared_ptr would form a cycle and keep the
  // root alive. The weak pointer also lets the callback do nothing if the root is gone or disposed
  // by the next frame.
  std::weak_ptr<Root> weak = std::static_pointer_cast<Root>(shared_from_this());
  AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([weak](const ::Rx::Unit&) {
    if (auto self = weak.lock(); self && !self->IsDisposed()) LoadMainSceneAsync(self);
  }));
}

void Root::InitializeLoadingScreen() {
  auto* view = _ctx.loadingScreen.Get();
  if (!view) {
    Debug::LogError("LoadingScreenView is missed in the boot scene, the loading screen will not show.");
    return;
  }
  view->SetCtx({_members.profileAvatarImage, _members.spritesStorage, _members.showLoadingScreen,
                _members.hideLoadingScreen, _members.setLoadingScreenType});
}

Root::StartupState Root::State() { return _instance ? _instance->_state : StartupState::None; }

std::string Root::AbortReason() { return _instance ? _instance->_abortReason : std::string(); }

void Root::Abort(std::string reason) {
  _state = StartupState::Aborted;
  _abortReason = std::move(reason);
}

void Root::AbortWithError(std::string message) {
  Debug::LogError(message);
  Abort(std::move(message));
}

// Static, with self taken by value: the coroutine frame then holds its own reference, and the root
// stays valid across the co_await even if Shutdown drops _instance meanwhile.
Async::Task<> Root::LoadMainSceneAsync(std::shared_ptr<Root> self) {
  const std::string sceneName = self->_ctx.mainSceneName;
  self->_state = StartupState::LoadingMainScene;
  DEBUG_INFO(Log(), "loading main scene \"" + sceneName + "\"");
  std::shared_ptr<Engine::AsyncOperation> operation;
  // A load can fail in two ways: an exception right here when it is started, or an error text on
  // the operation once the wait is over. Both are logged and end in Aborted.
  try {
    operation = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
  } catch (const std::exception& ex) {
    Debug::LogException(ex);
    self->Abort(Debug::ExceptionText(ex));
    co_return;
  }
  // Kept: a root disposed at shutdown abandons the wait instead of leaking it.
  auto loaded = self->KeepOperation(Async::EngineAsyncOperationExtensions::GetAwaiter(operation));
  co_await loaded;
  if (!operation->Error().empty()) {
    // Wrapped in an exception so that it is logged the same way as a thrown failure; what() then
    // serves as the abort reason.
    std::runtime_error failure("Main scene \"" + sceneName + "\" failed to load: " + operation->Error());
    Debug::LogException(failure);
    self->Abort(failure.what());
    co_return;
  }
  DEBUG_INFO(Log(), "main scene loaded");

  auto* mainSceneView = Engine::SceneManager::GetSceneByName(sceneName).FindComponent<MainSceneView>();
  if (!mainSceneView || mainSceneView->IsDestroyed()) {
    self->AbortWithError("MainSceneView is missed in the loaded scene Main, initialization will be aborted.");
    co_return;
  }
  // These checks come before the hand-over, so CreateSceneObjects gets a view whose content
  // storage and UI root are present.
  if (!mainSceneView->ContentStorage()) {
    self->AbortWithError("ContentStorage is missed in the MainSceneView, initialization will be aborted.");
    co_return;
  }
  auto* uiRoot = mainSceneView->UiRoot();
  if (!uiRoot || uiRoot->IsDestroyed()) {
    self->AbortWithError("UiRoot is missed in the MainSceneView, initialization will be aborted.");
    co_return;
  }
  DEBUG_INFO(Log(), "main scene checked, handing over");
  if (self->_ctx.handOver) {
    try {
      self->_ctx.handOver->CreateSceneObjects(*self, self->_members, *mainSceneView);
    } catch (const std::exception& ex) {
      // Not handled here: the failure still ends the routine and reaches the log unobserved.
      self->Abort(Debug::ExceptionText(ex));
      throw;
    }
  }
  // Set only after CreateSceneObjects has returned. With a null handOver it is reached as well,
  // and then means just that the scene passed its checks.
  self->_state = StartupState::HandedOver;
}

}  // namespace Vornek::Framework
