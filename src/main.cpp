// The quintar app: boots the root from the boot scene on the wall clock and runs until it
// is told to quit (--quit-after, SIGINT or SIGTERM, closing its window). It draws in a window
// when there is a display, else (or with --headless) off-screen, and only when a picture is
// asked for (--screenshot). Lines typed on standard input are developer console commands
// ("Language Test").
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/ui/boot/AppScenes.h"
#include "app/ui/boot/DevGame.h"
#include "app/ui/battle_city/BattleCityScene.h"
#include "app/ui/tetris/TetrisScene.h"
#include "backend/Fixtures.h"
#include "backend/Service.h"
#include "engine/Frame.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Timers.h"
#include "engine/render/AudioOutput.h"
#include "engine/render/Renderer.h"
#include "framework/console/ConsoleInputReader.h"
#include "framework/core/Debug.h"
#include "framework/http/InternetConnectionCheckerPm.h"
#include "framework/startup/ProcessSettings.h"
#include "framework/startup/Root.h"

namespace {

constexpr const char* USAGE =
    "Usage: quintar [--data-dir DIR] [--assets DIR] [--quit-after SECONDS] [--backend URL]\n"
    "               [--headless] [--screenshot FILE] [--launch-url URL] [--help]\n"
    "  --data-dir DIR        the persistent data folder (default: $XDG_DATA_HOME/quintar,\n"
    "                        else ~/.local/share/quintar)\n"
    "  --assets DIR          the settings, sounds and pictures the app reads at start-up\n"
    "                        (default: the assets folder next to the executable)\n"
    "  --backend URL         the backend's base address for every host (default: a backend\n"
    "                        stand-in started inside the app on loopback)\n"
    "  --quit-after SECONDS  run that long on the wall clock, then shut down cleanly\n"
    "  --headless            open no window (draw nothing unless --screenshot asks)\n"
    "  --screenshot FILE     at quit, write the last frame as a PNG\n"
    "  --launch-url URL      the link the app was opened with, as a platform hands it over\n"
    "                        (e.g. \"quintar://open?screen=main&tab=wallet\")\n"
    "  --help                show this text\n"
#ifdef DEBUG_ENABLE_LOG
    "  --dev-game GAME       development builds: start straight into a game of the backend\n"
    "                        stand-in's fixtures (by id: blocks), or tetris or battle_city,\n"
    "                        instead of the app\n"
    "  --dev-autoplay SECONDS  with --dev-game: the game plays itself, a move that often\n"
#endif
    "An option's value is the next argument or follows '=' (--quit-after=5).\n";

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::optional<double> quitAfter;
  std::string backendUrl;  // empty: the in-process stand-in
  bool headless = false;
  std::filesystem::path screenshot;
  std::string launchUrl;
  std::string devGame;  // development builds: a game id of the stand-in's fixtures
  double devAutoplay = 0;
};

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quintar";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quintar";
  return std::filesystem::current_path() / "quintar-data";
}

// The build puts the assets next to the executable; empty when the executable's own path
// cannot be read.
std::filesystem::path DefaultAssetsDir() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path() / "assets";
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "quintar: %s\n%s", message.c_str(), USAGE);
  return 2;
}

// A number of seconds: finite and not negative (1e309 and "inf" are refused, not "never").
std::optional<double> Seconds(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(seconds) || seconds < 0)
    return std::nullopt;
  return seconds;
}

// nullopt: exit with the returned code (help or a usage error).
std::optional<Options> Parse(int argc, char** argv, int& exitCode) {
  Options options;
  auto fail = [&](const std::string& message) {
    exitCode = UsageError(message);
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // "--name=value" or "--name value".
    std::optional<std::string> inlineValue;
    if (const size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string_view::npos) {
      inlineValue = std::string(arg.substr(equals + 1));
      arg = arg.substr(0, equals);
    }
    auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      return i + 1 < argc ? std::string(argv[++i]) : std::string();
    };
    const bool flag = arg == "--help" || arg == "-h" || arg == "--headless";
    if (flag && inlineValue) return fail(std::string(arg) + " takes no value");
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      exitCode = 0;
      return std::nullopt;
    } else if (arg == "--data-dir" || arg == "--assets") {
      const std::string dir = value();
      if (dir.empty()) return fail(std::string(arg) + " needs a folder");
      (arg == "--data-dir" ? options.dataDir : options.assetsDir) = dir;
    } else if (arg == "--quit-after") {
      const std::string text = value();
      options.quitAfter = Seconds(text);
      if (!options.quitAfter) return fail("--quit-after needs a finite number of seconds, not \"" + text + "\"");
    } else if (arg == "--backend") {
      const std::string text = value();
      if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0)
        return fail("--backend needs an http:// or https:// address");
      options.backendUrl = text;
      if (options.backendUrl.back() != '/') options.backendUrl += '/';
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--screenshot") {
      const std::string file = value();
      if (file.empty()) return fail("--screenshot needs a file");
      options.screenshot = file;
    } else if (arg == "--launch-url") {
      options.launchUrl = value();
      if (options.launchUrl.empty()) return fail("--launch-url needs a link");
#ifdef DEBUG_ENABLE_LOG
    } else if (arg == "--dev-game") {
      options.devGame = value();
      if (options.devGame.empty()) return fail("--dev-game needs a game id");
    } else if (arg == "--dev-autoplay") {
      const std::string text = value();
      const auto seconds = Seconds(text);
      if (!seconds || *seconds <= 0) return fail("--dev-autoplay needs a number of seconds above 0, not \"" + text + "\"");
      options.devAutoplay = *seconds;
#endif
    } else {
      return fail("unknown argument " + std::string(argv[i]));
    }
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir();
  return options;
}

// A folder that must be there (the assets) or can be made (the data folder); a file in its
// place, or a folder that cannot be made, is said plainly.
bool CheckFolder(const std::filesystem::path& folder, const char* what, bool create) {
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    std::fprintf(stderr, "quintar: the %s %s is a file, not a folder\n", what, folder.c_str());
    return false;
  }
  if (std::filesystem::exists(status)) return true;
  if (!create) {
    std::fprintf(stderr, "quintar: the %s %s does not exist (give one with --assets DIR)\n", what, folder.c_str());
    return false;
  }
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "quintar: cannot create the %s %s: %s\n", what, folder.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

// The backend every host points at: the given address, or a stand-in started here on
// loopback with its database under the data folder. The connectivity probe goes to the
// same machine when its address is a literal IPv4 one.
struct BackendAddress {
  std::unique_ptr<Backend::Service> standIn;
  std::string url;
};

std::optional<std::array<uint8_t, 4>> Ipv4Of(const std::string& host) {
  std::array<uint8_t, 4> bytes{};
  int parts[4];
  char end = 0;
  if (std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &end) != 4)
    return std::nullopt;
  for (int i = 0; i < 4; ++i) {
    if (parts[i] < 0 || parts[i] > 255) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(parts[i]);
  }
  return bytes;
}

void PointProbeAt(const std::string& url) {
  using Vornek::Framework::Networking::Utilities::InternetConnectionCheckerPm;
  bool https = url.rfind("https://", 0) == 0;
  std::string rest = url.substr(https ? 8 : 7);
  std::string authority = rest.substr(0, rest.find('/'));
  size_t colon = authority.rfind(':');
  auto address = Ipv4Of(authority.substr(0, colon));
  if (!address) return;
  InternetConnectionCheckerPm::PING_ADDRESS = *address;
  InternetConnectionCheckerPm::PING_PORT = colon == std::string::npos ? (https ? 443 : 80)
                                                                      : std::atoi(authority.c_str() + colon + 1);
}

std::optional<BackendAddress> StartBackend(const Options& options) {
  BackendAddress backend;
  backend.url = options.backendUrl;
  if (backend.url.empty()) {
    Backend::ServiceOptions standIn;
    standIn.database = (options.dataDir / "backend" / "backend.sqlite").string();
    // Info lines only: the stand-in's troubles are not the app's errors (which become analytics).
    standIn.log = [](Backend::LogLevel, std::string_view line) { Engine::Log::Write(Engine::LogLevel::Info, line); };
    try {
      backend.standIn = std::make_unique<Backend::Service>(std::move(standIn));
      backend.standIn->Listen();
    } catch (const Backend::StartError& error) {
      std::fprintf(stderr, "quintar: the backend stand-in did not start: %s\n", error.what());
      return std::nullopt;
    }
    backend.url = backend.standIn->BaseUrl();
  }
  PointProbeAt(backend.url);
  DEBUG_LOG("quintar: backend " + backend.url + (backend.standIn ? " (in-process stand-in)" : ""));
  return backend;
}

// What a platform hands the app when a link opened it; the root records it at boot.
void HandOverLaunchUrl(const Options& options) {
  Vornek::Framework::ProcessSettings::SetLaunchUrl(options.launchUrl);
  // The link itself is not logged: a return link carries an order's token.
  if (!options.launchUrl.empty()) DEBUG_LOG("quintar: launched with a link");
}

// A window unless headless; off-screen only when a picture is wanted, so a headless run
// without --screenshot starts no SDL at all.
std::unique_ptr<Engine::Render::Renderer> StartRenderer(const Options& options) {
  if (options.headless && options.screenshot.empty()) return nullptr;
  Engine::Render::RendererOptions renderOptions;
  renderOptions.mode = options.headless ? Engine::Render::Mode::Offscreen : Engine::Render::Mode::Window;
  try {
    auto renderer = Engine::Render::Renderer::Create(renderOptions);
    if (renderer->GetMode() == Engine::Render::Mode::Offscreen && options.screenshot.empty()) return nullptr;
    return renderer;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quintar: cannot draw (%s); running without a picture\n", e.what());
    return nullptr;
  }
}

void SaveScreenshot(Engine::Render::Renderer* renderer, const std::filesystem::path& file) {
  if (file.empty()) return;
  if (!renderer) {
    std::fprintf(stderr, "quintar: no renderer, no screenshot written\n");
    return;
  }
  if (renderer->SavePng(file)) DEBUG_LOG("quintar: screenshot written to " + file.string());
}

// Development builds: the game's scene and tuning as the stand-in serves them, hosted at
// once. False (the app starts as usual) without --dev-game or for an unknown game.
bool StartDevGame(const Options& options) {
  if (options.devGame.empty()) return false;
#ifdef DEBUG_ENABLE_LOG
  if (options.devGame == "battle_city") {
    // Not a game the backend hosts either: played through its scene's own contract.
    Vornek::Quintar::UI::BattleCityScene::StartDev(options.devAutoplay);
    DEBUG_LOG("quintar: development game battle_city requested");
    return true;
  }
  if (options.devGame == "tetris") {
    // Not a game the backend hosts: it is played through its scene's own contract.
    Vornek::Quintar::UI::TetrisScene::StartDev(options.devAutoplay);
    DEBUG_LOG("quintar: development game tetris requested");
    return true;
  }
  try {
    for (const auto& game : Backend::Fixtures::Load(Backend::Fixtures::DefaultDir()).games) {
      if (game.value("id", "") != options.devGame) continue;
      Vornek::Quintar::UI::DevGame::Start(game.value("game_type", ""), game["gameplay"].dump(), options.devAutoplay);
      DEBUG_LOG("quintar: development game " + options.devGame + " requested");
      return true;
    }
    std::fprintf(stderr, "quintar: no game %s in the backend stand-in's fixtures\n", options.devGame.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quintar: cannot read the backend stand-in's fixtures: %s\n", e.what());
  }
#endif
  return false;
}

std::atomic<Engine::Runtime*> running{nullptr};

extern "C" void OnSignal(int) {
  if (auto* runtime = running.load()) runtime->Quit();
}

// Console commands from standard input, read on a thread of their own until stopped. A
// job sent to the background then gets an error instead of being stopped by the terminal.
std::unique_ptr<Vornek::Framework::Console::ConsoleInputReader> StartConsoleInput() {
  std::signal(SIGTTIN, SIG_IGN);
  return std::make_unique<Vornek::Framework::Console::ConsoleInputReader>(STDIN_FILENO);
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = Parse(argc, argv, exitCode);
  if (!options) return exitCode;

  if (!CheckFolder(options->dataDir, "data folder", true) || !CheckFolder(options->assetsDir, "assets folder", false))
    return 1;

  auto backend = StartBackend(*options);
  if (!backend) return 1;

  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.persistentDataPath = options->dataDir;
  runtimeOptions.clock = std::make_shared<Engine::SteadyClock>();
  runtimeOptions.randomSeed = std::random_device{}();
  {
    Engine::Runtime runtime(runtimeOptions);
    DEBUG_LOG("quintar: data folder " + options->dataDir.string());

    auto renderer = StartRenderer(*options);
    // Sound only with a window: a headless run or a picture makes no noise.
    auto audio = renderer && renderer->GetMode() == Engine::Render::Mode::Window ? Engine::Render::AudioOutput::Open()
                                                                                 : nullptr;
    Vornek::Quintar::UI::AppScenes::Register(options->assetsDir, nullptr,
                                             Vornek::Quintar::NetworkSettings::ApiHosts{backend->url, backend->url,
                                                                                        backend->url});
    if (!StartDevGame(*options)) {
      HandOverLaunchUrl(*options);
      Engine::SceneManager::LoadSceneAsync(Vornek::Quintar::UI::AppScenes::BOOT_SCENE);
      DEBUG_LOG("quintar: boot scene requested");
    }
    // A start-up that stopped (a bad asset, a missing view) would otherwise idle forever.
    Engine::Frame::AddHook(Engine::FramePhase::EndOfFrame, [&exitCode] {
      using Vornek::Framework::Root;
      if (exitCode != 0 || Root::State() != Root::StartupState::Aborted) return;
      std::fprintf(stderr, "quintar: start-up stopped: %s\n", Root::AbortReason().c_str());
      exitCode = 1;
      if (auto* runtime = running.load()) runtime->Quit();
    });
    if (options->quitAfter) {
      Engine::Timers::Start(Engine::TimeKind::Real, *options->quitAfter, 0, [] {
        DEBUG_LOG("quintar: time is up, quitting");
        if (auto* runtime = running.load()) runtime->Quit();
      });
    }

    running = &runtime;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto consoleInput = StartConsoleInput();
    runtime.Run();
    consoleInput.reset();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    running = nullptr;
    SaveScreenshot(renderer.get(), options->screenshot);
#ifdef DEBUG_ENABLE_LOG
    Vornek::Quintar::UI::DevGame::Stop();
#endif

    DEBUG_LOG("quintar: shutting down");
    Vornek::Framework::Root::Shutdown();
  }
  return exitCode;
}
