/*
 * Runs one hosted game after another without the app's start-up. Start fills a session, begins
 * loading the main scene and, once that has loaded, launches Play, a coroutine that creates a
 * host, waits for its result, disposes it and begins again. The session carries the scene name,
 * the tuning and the event channels from one game to the next. Autoplay runs beside this on a
 * timer and knows nothing of the session: each tick looks up the game's objects in the scene and
 * makes one move. Stop reaches the session through a weak pointer and disposes it.
 */
#ifdef DEBUG_ENABLE_LOG

#include "app/ui/boot/DevGame.h"

#include <memory>

#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/game/BlocksGameEntity.h"
#include "app/games/game2048/game/Game2048AutoPlayer.h"
#include "app/games/game2048/game/PrepareScreenView.h"
#include "app/games/host/GameEntity.h"
#include "app/games/host/ui/GameStartScreenView.h"
#include "app/games/match3/game/Match3AutoPlayer.h"
#include "app/games/match3/game/Match3EntryPoint.h"
#include "app/games/ufo_rush/game/UfoRushGame.h"
#include "app/ui/boot/AppScenes.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/Debug.h"
#include "framework/localization/LocalizationPm.h"
#include "framework/startup/MainSceneView.h"
#include "rx/Timers.h"
#include "sdk/localization/Localization.h"

namespace Vornek::Quintar::UI::DevGame {
namespace {

// Owns the running host; its disposal at shutdown ends the waits of Play, which would
// otherwise keep the session, the host and its request alive through each other.
struct Session : Framework::BaseDisposable {
  std::string sceneName;
  std::string tuningJson;
  // The channels and flags a host is created with. They belong to the session rather than to a
  // game, so successive hosts share them and a flag keeps its value into the next game.
  std::shared_ptr<Framework::Rx::ReactiveTrigger> loadingStarted = std::make_shared<Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Framework::Rx::ReactiveTrigger> loadingFinished = std::make_shared<Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<Games::UI::CallHapticEvent> callHaptic = std::make_shared<Games::UI::CallHapticEvent>();
  std::shared_ptr<Games::UI::PlaySoundEvent> playSound = std::make_shared<Games::UI::PlaySoundEvent>();
  std::shared_ptr<Framework::Rx::ReactiveEvent<Sounds::StopSoundData>> stopSound =
      std::make_shared<Framework::Rx::ReactiveEvent<Sounds::StopSoundData>>();
  std::shared_ptr<Framework::Rx::ReactiveTrigger> stopAllSounds = std::make_shared<Framework::Rx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<Data::TutorialStep>> tutorialStep =
      std::make_shared<::Rx::ReactiveProperty<Data::TutorialStep>>(Data::TutorialStep::COMPLETED);
  // The game in progress, or null before the first one and between two games.
  std::shared_ptr<Games::GameEntity> host;

 protected:
  void OnDispose() override {
    if (host) host->Dispose();
    host.reset();
  }
};

// Weak, so that this global does not prolong the session's life; it refers to the session of the
// latest Start.
std::weak_ptr<Session> g_session;

// Takes the session by value, so the coroutine keeps it alive across its waits.
Framework::Async::Task<> Play(std::shared_ptr<Session> session) {
  for (;;) {
    auto* mainView = Engine::GameObject::FindObjectOfType<Framework::MainSceneView>();
    if (!mainView || !mainView->ContentStorage()) {
      ::Debug::LogError("DevGame: the main scene has no content storage");
      co_return;
    }
    // A new request for each round, since the request's task delivers the result of one game. The
    // scene name and tuning stay the same, so the same game starts again.
    auto request = std::make_shared<Games::GameExecutionContext>(
        session->sceneName, Framework::Json::RawJson{session->tuningJson}, Games::GameScreensContext{});
    // The handle is made from null when the view has no UI root, instead of dereferencing it.
    Engine::GameObjectHandle uiRoot(mainView->UiRoot() ? &mainView->UiRoot()->gameObject() : nullptr);
    session->host = Games::GameEntity::Create({mainView->ContentStorage(), uiRoot, request, session->loadingStarted,
                                               session->loadingFinished, session->callHaptic, session->playSound,
                                               session->stopSound, session->stopAllSounds, session->soundsDisabled,
                                               session->hapticsDisabled, session->tutorialStep, nullptr});
    auto task = request->GetTask();
    Games::GameResultData result = co_await task;
    DEBUG_LOG("DevGame: the game ended with " + std::to_string(result.score) + " points");
    // Checked again after the wait, because disposing the session meanwhile has already disposed
    // the host and cleared the pointer.
    if (session->host) session->host->Dispose();
    session->host.reset();
  }
}

}  // namespace

// The host's start screen, when the game shows one, is pressed first.
bool PressStart() {
  auto* start = Engine::GameObject::FindObjectOfType<Games::GameStartScreenView>();
  auto* button = start ? start->startButton.Get() : nullptr;
  // True only when the click went through. With no start screen, no button or an inactive one, the
  // result is false and the tick goes on to the game's own move.
  return button && button->gameObject().ActiveInHierarchy() && Engine::UI::EventSystem::Click(button->gameObject());
}

// Runs `play` on the game behind the given entry point type. False means there is no such entry
// point or its game does not exist yet, so the caller tries the next kind. True means the game was
// found, even if the player had no move to make.
template <class EntryPoint, class Player>
bool PlayOne(Player play) {
  auto* entry = Engine::GameObject::FindObjectOfType<EntryPoint>();
  auto game = entry ? entry->Game() : nullptr;
  if (!game) return false;
  play(*game);
  return true;
}

// One autoplay tick. The checks run in order and the first that applies ends the tick, so a tick
// that presses a start button makes no move as well.
void AutoplayMove() {
  if (PressStart()) return;
  // The side-scroller: a tap whenever the UFO sinks below the middle.
  if (auto* ufo = Engine::GameObject::FindObjectOfType<UfoRush::EntryPoint>(); ufo && ufo->Game()) {
    // At a height of -0.8 the tick taps; at -0.5 or 0.2 it does nothing and lets the UFO sink.
    // Either way the tick ends here, as the running game has been found.
    auto* view = ufo->sceneContext.ufoView.Get();
    if (view && Engine::Transform::Of(view->gameObject()).Position().y < -0.5f) ufo->Game()->OnTap()->Notify();
    return;
  }
  if (PlayOne<Blocks::BlocksEntryPoint>([](const Blocks::BlocksGameEntity& game) {
        if (auto move = Blocks::BlocksAutoPlayer::ChooseMove(game)) Blocks::BlocksAutoPlayer::Play(game, *move);
      }))
    return;
  if (PlayOne<Match3::Match3EntryPoint>([](const Match3::Match3GameEntity& game) {
        if (auto swap = Match3::Match3AutoPlayer::ChooseMove(game)) Match3::Match3AutoPlayer::Play(game, *swap);
      }))
    return;
  // 2048's own start: a tap, then its countdown.
  if (auto* prepare = Engine::GameObject::FindObjectOfType<Game2048::PrepareScreenView>();
      prepare && !prepare->IsCountingDown() && Engine::UI::EventSystem::Click(prepare->gameObject()))
    return;
  // Also reached during the countdown, when the prepare screen is not clicked again; nothing is
  // played unless a direction is chosen.
  if (auto* manager = Engine::GameObject::FindObjectOfType<Game2048::GameManager>())
    if (auto direction = Game2048::Game2048AutoPlayer::ChooseMove(*manager))
      Game2048::Game2048AutoPlayer::Play(*manager, *direction);
}

// Does nothing if Start was never called or the session is already gone.
void Stop() {
  if (auto session = g_session.lock()) session->Dispose();
}

void Start(std::string sceneName, std::string tuningJson, double autoplaySeconds) {
  // No profile picks the language here: the games' texts show in English, as at a first start.
  Sdk::Localization::Current().SetCurrentLanguage(::LocalizationPm::ENGLISH);
  // An interval of 0.5 gives two moves per second of game time. Ticks that come before the game's
  // objects exist find nothing to act on.
  if (autoplaySeconds > 0) {
    // For the app's lifetime: the runtime's end stops it.
    auto ticks = ::Rx::Observable::Interval(Engine::TimeKind::Game, autoplaySeconds)->Subscribe([](const uint64_t&) {
      AutoplayMove();
    });
    (void)ticks;
  }
  auto session = std::make_shared<Session>();
  g_session = session;
  // Filled before the load begins, because Play reads both strings as soon as the scene is ready.
  session->sceneName = std::move(sceneName);
  session->tuningJson = std::move(tuningJson);
  auto load = Engine::SceneManager::LoadSceneAsync(AppScenes::MAIN_SCENE);
  // The session lives as long as the load's listener and then its task: the app's lifetime.
  load->AddCompletedListener([session](Engine::AsyncOperation&) {
    auto task = Play(session);
    (void)task;
  });
}

}  // namespace Vornek::Quintar::UI::DevGame

#endif
