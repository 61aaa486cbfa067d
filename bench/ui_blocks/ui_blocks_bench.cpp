// One frame of a Blocks game running in the host (the real scene and content, the host's
// timer, HUD and pause rules), with the scripted player dropping a figure every 0.5 s, as
// the frame loop runs it at 60 frames a second. No renderer: what the game itself costs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/games/blocks/game/BlocksAutoPlayer.h"
#include "app/games/blocks/game/BlocksEntryPoint.h"
#include "app/games/blocks/game/BlocksGameEntity.h"
#include "app/ui/blocks/BlocksScene.h"
#include "app/games/host/GameEntity.h"
#include "app/games/host/ui/GameOverScreenView.h"
#include "app/games/host/ui/GamePauseScreenView.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

using namespace Vornek::Quintar;

namespace {

// At 60 frames a second, 100,000 seconds are 6,000,000 frames, which keeps the time limit far away
// from the timed loop. Each figure lists a single weight, for wave 0, so the table itself brings
// no change of mix as the waves go by.
constexpr const char* TUNING = R"({"gameDurationSeconds": 100000, "wavesBeforeDiamondSpawns": 2,
  "wavesBeforeBonusSpawns": 1000, "destroyLineBonusTime": 2, "comboModeActivationSeries": 2,
  "comboModeShutdownSeries": 2, "comboMultiplier": 10, "fieldClearEnabled": true, "fieldClearDuration": 1.5,
  "figuresSpawnWeightData": {"Dot": [{"waveNumber": 0, "weight": 4}], "Line2": [{"waveNumber": 0, "weight": 6}],
  "Line3": [{"waveNumber": 0, "weight": 6}], "Line4": [{"waveNumber": 0, "weight": 3}],
  "Corner": [{"waveNumber": 0, "weight": 4}], "Square2": [{"waveNumber": 0, "weight": 5}],
  "L": [{"waveNumber": 0, "weight": 3}], "Square3": [{"waveNumber": 0, "weight": 1}]}})";

// The in-game screens as bare hierarchies: the host needs their views to wire a game.
template <class TView>
Vornek::Framework::ViewTemplate Bare(const char* name) {
  // The factory keeps the bare pointer, not a copy of the text, so name must stay valid as long as
  // the template does; both callers pass string literals.
  return {name, [name](Engine::GameObject& parent) {
            auto object = Engine::GameObject::Create(name, &parent);
            object->AddComponent<TView>();
            return object;
          }};
}

// The benchmark library may call this several times with different iteration counts, so every call
// builds its own runtime, scene and host and takes them down again. Only the frames inside the
// state loop are timed.
void BM_RunningGameFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "quintar-blocks-bench";
  Engine::RuntimeOptions options;
  options.persistentDataPath = data;
  // A fixed seed starts each run from the same random sequence, so that results can be compared.
  options.randomSeed = 7;
  Engine::Runtime runtime(options);
  UI::BlocksScene::Register(QUINTAR_ASSETS_DIR);
  Engine::GameObjectHandle uiRoot;
  // The callback fills uiRoot by reference when the scene loads. The load is asynchronous, so a
  // frame is stepped after the request and before uiRoot is handed to the host.
  Engine::SceneManager::RegisterScene("BenchMain", [&uiRoot](Engine::Scene) { uiRoot = Engine::GameObject::Create("UiRoot"); });
  Engine::SceneManager::LoadSceneAsync("BenchMain");
  runtime.StepFrame(1.0 / 60);

  ContentStorage::Assets assets;
  assets.uiViews.gamePauseScreenView = Bare<Games::UI::GamePauseScreenView>("GamePauseScreenView");
  assets.uiViews.gameOverScreenView = Bare<Games::UI::GameOverScreenView>("GameOverScreenView");
  auto request = std::make_shared<Games::GameExecutionContext>(UI::BlocksScene::SCENE_NAME,
                                                               Vornek::Framework::Json::RawJson{TUNING},
                                                               Games::GameScreensContext{});
  auto step = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  auto host = Games::GameEntity::Create(
      {std::make_shared<const ContentStorage>(std::move(assets)), uiRoot, request, step, step,
       std::make_shared<Games::UI::CallHapticEvent>(), std::make_shared<Games::UI::PlaySoundEvent>(),
       std::make_shared<Vornek::Framework::Rx::ReactiveEvent<Sounds::StopSoundData>>(),
       std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>(), std::make_shared<::Rx::ReactiveProperty<bool>>(false),
       std::make_shared<::Rx::ReactiveProperty<bool>>(false),
       std::make_shared<::Rx::ReactiveProperty<Data::TutorialStep>>(Data::TutorialStep::COMPLETED), nullptr});
  // Starting the game takes frames too; these five run before the entry point is looked up and
  // outside the timing.
  for (int i = 0; i < 5; ++i) runtime.StepFrame(1.0 / 60);
  auto* entry = Engine::GameObject::FindObjectOfType<Blocks::BlocksEntryPoint>();
  // The loop uses entry without checking it again, so a game that did not start has to end the run
  // here.
  if (!entry || !entry->Game()) {
    state.SkipWithError("the Blocks game did not start");
    return;
  }

  int frame = 0;
  int64_t moves = 0;
  for (auto _ : state) {
    // Frames 30, 60, 90 and so on try a move. The search and the drop are timed along with the
    // frame, so the mean per frame carries about a thirtieth of their cost. The game is fetched
    // anew each time because it may be gone by then.
    if (++frame % 30 == 0)
      if (auto game = entry->Game())
        if (auto move = Blocks::BlocksAutoPlayer::ChooseMove(*game)) moves += Blocks::BlocksAutoPlayer::Play(*game, *move);
    runtime.StepFrame(1.0 / 60);
  }
  // A total for the run, not a rate: 3,000 frames allow at most 100 tries. A count near zero means
  // the timed game was hardly being played.
  state.counters["moves"] = static_cast<double>(moves);
  // Disposed while the runtime still exists; the frames after it let work that was put off to a
  // later frame run before the runtime is destroyed.
  host->Dispose();
  for (int i = 0; i < 5; ++i) runtime.StepFrame(1.0 / 60);
  std::error_code ec;
  // With the error code a failed removal is ignored instead of throwing out of the benchmark.
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_RunningGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
