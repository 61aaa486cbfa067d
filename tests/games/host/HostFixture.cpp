/*
 * Builds the world in which host tests run: a main scene with a UI root, a small configurable game
 * scene, screen templates, and the events a session gives to its host. SetUp registers the scenes,
 * loads the main one and subscribes counters and lists to the events, so tests can read what the
 * host did. Host then creates a request and a GameEntity over those shared events, and the scene
 * builder fills the probe with pointers into the scene once it loads. sceneOptions must be set
 * before that load. TearDown disposes the host before the subscriptions and the engine.
 */
#include "HostFixture.h"

#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rx/AddTo.h"

namespace HostTests {
namespace {

using Engine::GameObject;
using Engine::GameObjectHandle;

// Stands for the game side of the wiring and reports to the probe, which the scene builder has to
// set before the host calls SetCtx.
class TestEntryPoint : public GameEntryPoint {
 public:
  GameProbe* probe = nullptr;

  void SetCtx(Ctx ctx) override {
    // Counted before anything can fail, so a call that throws is counted too, while the probe's
    // context stays as it was.
    ++probe->setCtxCalls;
    // As a game that cannot read its tuning does.
    if (ctx.remoteConfigJson.text == UNREADABLE_TUNING) throw std::runtime_error("the tuning is not an object");
    probe->ctx = ctx;
    ::Rx::AddTo(ctx.onExitGame->Subscribe([p = probe, forceExit = ctx.isForceExit] {
      // Captures the probe and the property rather than the component, and AddTo ends the
      // subscription with the game object. It keeps the flag's value as it was during the exit
      // event.
      p->forceExitAtExit = forceExit->Value();
    }),
                gameObject());
    // The context is moved away here, so it has to come after every other use of ctx.
    GameEntryPoint::SetCtx(std::move(ctx));
  }
};

// Creates the object already parented and returns a plain reference, which is good only as long as
// the scene keeps the object.
GameObject& Child(std::string name, GameObject& parent) { return *GameObject::Create(std::move(name), &parent).Get(); }

Engine::UI::Text* AddText(std::string name, GameObject& parent) {
  return Child(std::move(name), parent).AddComponent<Engine::UI::Text>();
}

}  // namespace

// Makes the pause screen in code with every reference the view needs. The button names given here
// are the ones tests pass to Click.
Vornek::Framework::ViewTemplate HostFixture::PauseTemplate() {
  return ScreenTemplate<UI::GamePauseScreenView>(
      "GamePauseScreenView", [](UI::GamePauseScreenView& view, GameObject& root) {
        view.freePausesText = AddText("FreePauses", root);
        view.scorePenaltyText = AddText("NextPauseCost", root);
        view.scoreText = AddText("Score", root);
        view.continueButton = AddButton(root, "Continue");
        view.exitButton = AddButton(root, "Exit");
        view.switchSoundState = AddButton(root, "Sound");
        view.switchHapticsState = AddButton(root, "Haptics");
        view.soundEnabledState = &Child("SoundOn", root);
        view.soundDisabledState = &Child("SoundOff", root);
        view.hapticsEnabledState = &Child("HapticsOn", root);
        view.hapticsDisabledState = &Child("HapticsOff", root);
      });
}

// The two submit containers are plain objects; which of them is visible shows whether the host
// chose the ads or the paid variant.
Vornek::Framework::ViewTemplate HostFixture::GameOverTemplate() {
  return ScreenTemplate<UI::GameOverScreenView>(
      "GameOverScreenView", [](UI::GameOverScreenView& view, GameObject& root) {
        view.scoreText = AddText("Score", root);
        view.exitGameButton = AddButton(root, "Submit");
        view.paidSubmitContainer = &Child("Paid", root);
        view.adsSubmitContainer = &Child("Ads", root);
      });
}

void HostFixture::SetUp() {
  EngineFixture::SetUp();
  // The number replaces {0}, so one pause left reads "Free pauses left: 1".
  localization->AddLanguage("English", {{"GamePause.FreePauseCount", "Free pauses left: {0}"},
                                        {"GamePause.NextPauseCost", "Next pause costs {0} points"}});
  localization->SetCurrentLanguage("English");
  ContentStorage::Assets assets;
  assets.sounds = {{"click", 0.1}, {"tick1", 1}, {"tick2", 1}, {"tick3", 1}, {"game_over", 2}};
  assets.uiViews.gamePauseScreenView = PauseTemplate();
  assets.uiViews.gameOverScreenView = GameOverTemplate();
  content = std::make_shared<ContentStorage>(std::move(assets));

  // The app's main scene, which the game is loaded on top of; the host's screens open under its UI root.
  Engine::SceneManager::RegisterScene("HostMain", [this](Engine::Scene) { uiRoot = UiRootHandle(); });
  // Holds an object but no entry point, so the load succeeds and the wiring then has nothing to
  // find.
  Engine::SceneManager::RegisterScene(EMPTY_SCENE, [](Engine::Scene) { GameObject::Create("NothingToHost"); });
  // Runs again on each load and reads sceneOptions at that time, so one test can host differently
  // built games in turn. The probe then points into the newest scene.
  Engine::SceneManager::RegisterScene(TEST_GAME_SCENE, [this](Engine::Scene) {
    auto& root = *GameObject::Create("TestGame").Get();
    auto* entry = root.AddComponent<TestEntryPoint>();
    entry->probe = &probe;
    probe.entryPoint = entry;
    entry->targetOrientation = sceneOptions.orientation;
    entry->pauseScorePenaltySettings = sceneOptions.penalty;
    // Each optional part is left unset on the entry point when its option is off, and the host has
    // to cope with the empty reference.
    if (sceneOptions.hud) {
      auto& hudObject = Child("Hud", root);
      auto* hud = hudObject.AddComponent<UI::GameInfoScreenView>();
      hud->scoreText = AddText("Score", hudObject);
      hud->gameOverTimerText = AddText("TimeLeft", hudObject);
      hud->pauseButton = AddButton(hudObject, "Pause");
      entry->gameInfoScreenView = hud;
      probe.hud = hud;
    }
    if (sceneOptions.startScreen) {
      auto& startObject = Child("Start", root);
      auto* start = startObject.AddComponent<GameStartScreenView>();
      start->startButton = AddButton(startObject, "StartButton");
      entry->gameStartScreenView = start;
      probe.startScreen = start;
    }
    if (sceneOptions.pauseTimerScreen) {
      auto& timerObject = Child("ResumeCountdown", root);
      auto* countdown = timerObject.AddComponent<GamePauseTimerScreenView>();
      countdown->timerSeconds = AddText("Seconds", timerObject);
      countdown->loadingImage = &Child("Spinner", timerObject);
      entry->gamePauseTimerScreenView = countdown;
      probe.pauseTimer = countdown;
    }
    // Without a duration there is no timer view at all, which is how a game without a time limit
    // looks to the host.
    if (sceneOptions.gameDurationSeconds) {
      auto* timer = Child("Timer", root).AddComponent<GameOverTimerView>();
      timer->durationInSeconds = *sceneOptions.gameDurationSeconds;
      entry->gameOverTimerView = timer;
    }
  });
  Engine::SceneManager::LoadSceneAsync("HostMain");
  // The load needs a frame; without it uiRoot would still be empty when Host passes it on.
  Step();

  showLoading = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  hideLoading = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  stopAllSounds = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  callHaptic = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<HapticTypes>>();
  playSound = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<PlaySoundData>>();
  stopSound = std::make_shared<Vornek::Framework::Rx::ReactiveEvent<Sounds::StopSoundData>>();
  soundsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  hapticsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  tutorialStep = std::make_shared<::Rx::ReactiveProperty<Data::TutorialStep>>(Data::TutorialStep::COMPLETED);
  // Subscribed before any host exists, so the loading screen shown during its creation is counted.
  _subscriptions.push_back(showLoading->Subscribe([this] { ++shown; }));
  _subscriptions.push_back(hideLoading->Subscribe([this] { ++hidden; }));
  _subscriptions.push_back(stopAllSounds->Subscribe([this] { ++soundsStopped; }));
  _subscriptions.push_back(callHaptic->Subscribe([this](const HapticTypes& type) { haptics.push_back(type); }));
  _subscriptions.push_back(playSound->Subscribe([this](const PlaySoundData& data) { sounds.push_back(data.sound.name); }));
}

void HostFixture::TearDown() {
  // The host goes while the events it uses and the engine are still there. A test may have reset
  // it already, hence the check.
  if (host) host->Dispose();
  host.reset();
  for (auto& s : _subscriptions) s->Dispose();
  EngineFixture::TearDown();
  // Cleared last, because the entry point writes to the probe through a raw pointer for as long as
  // its scene lives.
  probe = {};
}

// Starts a new request and host and replaces the previous ones, so an earlier host should be
// disposed first. On return the scene is not loaded yet; Load or Step takes it further. The
// balance text is passed on as raw JSON.
std::shared_ptr<GameEntity> HostFixture::Host(std::string scene, std::string balance, bool withAds) {
  request = std::make_shared<GameExecutionContext>(std::move(scene), Vornek::Framework::Json::RawJson{std::move(balance)},
                                                   GameScreensContext{withAds});
  host = GameEntity::Create({content, uiRoot, request, showLoading, hideLoading, callHaptic, playSound, stopSound,
                             stopAllSounds, soundsDisabled, hapticsDisabled, tutorialStep, analytics});
  return host;
}

// Searches under the UI root on each call, so it gives null before the host has opened its screens
// and after they are gone, and the pointer should not be kept over an unload.
UI::GamePauseScreenView* HostFixture::PauseScreen() const {
  auto* root = uiRoot.Get();
  return root ? root->FindComponent<UI::GamePauseScreenView>() : nullptr;
}

UI::GameOverScreenView* HostFixture::GameOverScreen() const {
  auto* root = uiRoot.Get();
  return root ? root->FindComponent<UI::GameOverScreenView>() : nullptr;
}

// A dead or unset handle gives a marker text, so a comparison fails with a readable message
// instead of a crash.
std::string HostFixture::TextOf(const Engine::ComponentHandle<Engine::UI::Text>& text) const {
  auto* t = text.Get();
  return t ? t->GetText() : "<no text>";
}

// Looks at the whole chain of parents: an active object inside a hidden screen counts as not
// shown.
bool HostFixture::Shown(const Engine::GameObjectHandle& object) const {
  auto* o = object.Get();
  return o && o->ActiveInHierarchy();
}

std::optional<GameResultData> HostFixture::Result() const {
  // The order matters: completion is checked before the task is read, and a faulted or canceled
  // task has no result to take. All of these cases look the same to the caller, so a cancellation
  // has to be checked with Canceled.
  if (!request || !request->IsCompleted() || request->GetTask().IsFaulted() || request->GetTask().IsCanceled())
    return std::nullopt;
  return request->GetTask().GetResult();
}

}  // namespace HostTests
