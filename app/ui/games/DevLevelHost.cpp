#ifdef DEBUG_ENABLE_LOG

#include "app/ui/games/DevLevelHost.h"

#include <memory>
#include <vector>

#include "app/games/host/LevelView.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Timers.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI::DevLevelHost {
namespace {

// What a host of the LevelView contract would give the scene, kept for the app's lifetime.
struct DevSession {
  template <class T>
  using Event = Framework::Rx::ReactiveEvent<T>;
  std::string sceneName;
  std::string gameName;
  bool signalStart = false;
  // Filled by position, so the order must follow the fields of Ctx. Several entries share a type,
  // such as the three triggers, and swapping two of those would still compile.
  Games::LevelView::Ctx ctx{
      std::make_shared<Framework::Rx::ReactiveTrigger>(),
      std::make_shared<Event<GameOverExternalReason>>(),
      std::make_shared<Framework::Rx::ReactiveTrigger>(),
      std::make_shared<::Rx::ReactiveProperty<bool>>(false),
      std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0u),
      std::make_shared<Event<uint32_t>>(),
      std::make_shared<Event<uint32_t>>(),
      std::make_shared<Framework::Rx::ReactiveTrigger>(),
      std::make_shared<Event<Haptics::HapticTypes>>(),
      std::make_shared<Event<Sounds::PlaySoundData>>(),
      std::make_shared<Event<Sounds::StopSoundData>>(),
  };
  // Declared after `ctx`, so it is destroyed first and the subscriptions go before the session
  // lets go of the events they listen to.
  std::vector<::Rx::DisposablePtr> subscriptions;
};

// The completion listener holds the session strongly until the load is done. A scene without a
// LevelView gets no context and no start signal.
void Play(std::shared_ptr<DevSession> session) {
  session->ctx.gameScore->SetValue(0);
  auto load = Engine::SceneManager::LoadSceneAsync(session->sceneName);
  load->AddCompletedListener([session](Engine::AsyncOperation&) {
    auto* level = Engine::GameObject::FindObjectOfType<Games::LevelView>();
    if (!level) return;
    level->SetCtx(session->ctx);
    if (!session->signalStart) return;
    // Held weakly, so a pending timer does not prolong the trigger's life.
    std::weak_ptr<Framework::Rx::ReactiveTrigger> started = session->ctx.gameStartedTrigger;
    Engine::Timers::Start(Engine::TimeKind::Game, 0.3, 0, [started] {
      if (auto trigger = started.lock()) trigger->Notify();
    });
  });
}

}  // namespace

void Start(std::string sceneName, std::string gameName, bool signalStart) {
  auto session = std::make_shared<DevSession>();
  session->sceneName = std::move(sceneName);
  session->gameName = std::move(gameName);
  session->signalStart = signalStart;
  // A raw pointer is enough because the session owns this subscription; a shared one would make
  // the session own itself. Points add up: a score of 40 and an event of 8 give 48.
  auto* raw = session.get();
  session->subscriptions.push_back(session->ctx.addScoreEvent->Subscribe(
      [raw](const uint32_t& points) { raw->ctx.gameScore->SetValue(raw->ctx.gameScore->Value() + points); }));
  // Weak for the same reason, but locked here because Play needs shared ownership for its load.
  std::weak_ptr<DevSession> weak = session;
  session->subscriptions.push_back(session->ctx.gameFinishTrigger->Subscribe([weak] {
    auto self = weak.lock();
    if (!self) return;
    DEBUG_LOG(self->gameName + ": the game ended with " + std::to_string(self->ctx.gameScore->Value()) + " points");
    Play(self);
  }));
  // The session lives as long as the runtime: a timer that never fires holds it, and the
  // runtime's end drops it with the other timers.
  Engine::Timers::Start(Engine::TimeKind::Real, 1e9, 0, [session] {});
  Play(session);
}

}  // namespace Vornek::Quintar::UI::DevLevelHost

#endif
