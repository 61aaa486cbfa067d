/*
 * Shows the main menu on real profile data in place of the full gaming state. The factory is
 * called with the context of the gaming state and returns a state that assembles the profile data,
 * starts ProfilePm to load it and waits for the loaded trigger. That trigger takes the loading
 * screen down and builds the screen hub on the same profile data. What the state creates is
 * registered with it, so disposing the state ends the loading and the menu together.
 */
#include "app/ui/boot/DevMenu.h"

#ifdef DEBUG_ENABLE_LOG

#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/operations/ProfilePm.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "framework/core/Debug.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Quintar::UI::DevMenu {
namespace {

class DevMenuState : public Framework::BaseDisposable {
 public:
  static std::shared_ptr<DevMenuState> Create(ProfileGamingState::Ctx ctx) {
    // The constructor is private, which rules out make_shared. Start runs only once the shared
    // pointer owns the object.
    auto state = std::shared_ptr<DevMenuState>(new DevMenuState(std::move(ctx)));
    state->Start();
    return state;
  }

 private:
  explicit DevMenuState(ProfileGamingState::Ctx ctx) : _ctx(std::move(ctx)) {}

  void Start() {
    auto& c = _ctx;
    // The profile data reuses five values of the context; the members passed to the callback are
    // registered here and so are disposed with the state.
    _profile = Data::ProfileData::Assemble(
        {c.profileAvatarImage, c.firstSessionProcessed, c.notificationsDisabled, c.hapticsDisabled, c.soundsDisabled},
        [this](::Rx::DisposablePtr member) { AddUnsafe(std::move(member)); });
    auto avatars = AddUnsafe(std::make_shared<::Rx::ReactiveCollection<std::string>>());
    // Only the keys of the images are listed, as avatar names.
    for (const auto& [key, sprite] : c.contentStorage->RemoteFakeImages().images) avatars->Add(key);
    auto loaded = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
    // Subscribed before ProfilePm is created, so a load that completes during its creation is not
    // missed.
    AddUnsafe(loaded->Subscribe([this] { ShowMenu(); }));
    // The events for signing up, passwords, name, avatar and tutorial steps are null, as this
    // state only needs the profile loaded.
    AddUnsafe(ProfilePm::Create({
        .authData = c.authData,
        .showNoInternetConnectionScreenEvent = c.showNoInternetConnectionScreenEvent,
        .avatarsList = avatars,
        .profileData = _profile,
        .repositoryInitialized = loaded,
        .repositoryInitializedState = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false)),
        .signUpEvent = nullptr,
        .sendEmailCodeEvent = nullptr,
        .forgotPasswordEvent = nullptr,
        .resetPasswordEvent = nullptr,
        .changePasswordEvent = nullptr,
        .changeNameEvent = nullptr,
        .changeAvatarEvent = nullptr,
        .completeTutorialStep = nullptr,
        .profileApiClient = std::make_shared<ProfileApiClient>(
            c.contentStorage->Settings().NetworkSettings().ProfileApiHost(), c.authData),
        .analytics = c.analytics,
        .lastStepFinishDateTime = c.lastStepFinishDateTime,
        .startLoadingDateTime = c.startLoadingDateTime,
        .appMetadata = c.appMetadata,
    }));
  }

  void ShowMenu() {
    // A repeated loaded notification must not build a second hub over the first.
    if (_hub) return;
    auto& c = _ctx;
    if (c.hideLoadingScreen) c.hideLoadingScreen->Notify();
    ApplicationScreensEntity::Ctx hub;
    hub.spritesStorage = c.spritesStorage;
    hub.contentStorage = c.contentStorage;
    hub.uiRoot = c.uiRoot;
    hub.startupSettings = c.startupSettings;
    hub.profileData = _profile;
    hub.commonConfiguration = c.commonConfiguration;
    hub.applicationScreensDisplayState = c.applicationUpdateState;
    hub.signInEvent = c.signInEvent;
    hub.analytics = c.analytics;
    hub.lastStepFinishDateTime = c.lastStepFinishDateTime;
    hub.startLoadingDateTime = c.startLoadingDateTime;
    hub.localKeyValueStorage = c.localKeyValueStorage;
    _hub = AddUnsafe(ApplicationScreensEntity::Create(std::move(hub)));
    DEBUG_LOG("DevMenu: the main menu is up");
  }

  // Drops the references held through the context, so a disposed state does not keep the storages
  // and events alive.
  void OnDispose() override { _ctx = {}; }

  ProfileGamingState::Ctx _ctx;
  // Set in Start before ProfilePm and the hub, which both receive it.
  Data::ProfileData _profile;
  std::shared_ptr<ApplicationScreensEntity> _hub;
};

}  // namespace

ProfileEntity::GamingStateFactory GamingStateFactory() {
  return [](ProfileGamingState::Ctx ctx) { return ::Rx::DisposablePtr(DevMenuState::Create(std::move(ctx))); };
}

}  // namespace Vornek::Quintar::UI::DevMenu

#endif
