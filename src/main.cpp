// The quintar app: boots the root from the boot scene on the wall clock and runs until it
// is told to quit (--quit-after, SIGINT or SIGTERM).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/ui/boot/AppScenes.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Timers.h"
#include "framework/core/Debug.h"
#include "framework/startup/Root.h"

namespace {

constexpr const char* USAGE =
    "Usage: quintar [--data-dir DIR] [--quit-after SECONDS] [--help]\n"
    "  --data-dir DIR        the persistent data folder (default: $XDG_DATA_HOME/quintar,\n"
    "                        else ~/.local/share/quintar)\n"
    "  --quit-after SECONDS  run that long on the wall clock, then shut down cleanly\n"
    "  --help                show this text\n";

struct Options {
  std::filesystem::path dataDir;
  std::optional<double> quitAfter;
};

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quintar";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quintar";
  return std::filesystem::current_path() / "quintar-data";
}

// nullopt: exit with the returned code (help or a usage error).
std::optional<Options> Parse(int argc, char** argv, int& exitCode) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      exitCode = 0;
      return std::nullopt;
    } else if (arg == "--data-dir") {
      const char* dir = value();
      if (!dir || !*dir) {
        std::fprintf(stderr, "quintar: --data-dir needs a folder\n%s", USAGE);
        exitCode = 2;
        return std::nullopt;
      }
      options.dataDir = dir;
    } else if (arg == "--quit-after") {
      const char* text = value();
      char* end = nullptr;
      double seconds = text ? std::strtod(text, &end) : -1;
      if (!text || end == text || *end != '\0' || !(seconds >= 0)) {
        std::fprintf(stderr, "quintar: --quit-after needs a number of seconds\n%s", USAGE);
        exitCode = 2;
        return std::nullopt;
      }
      options.quitAfter = seconds;
    } else {
      std::fprintf(stderr, "quintar: unknown argument %s\n%s", argv[i], USAGE);
      exitCode = 2;
      return std::nullopt;
    }
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return options;
}

std::atomic<Engine::Runtime*> running{nullptr};

extern "C" void OnSignal(int) {
  if (auto* runtime = running.load()) runtime->Quit();
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = Parse(argc, argv, exitCode);
  if (!options) return exitCode;

  std::error_code error;
  std::filesystem::create_directories(options->dataDir, error);
  if (error) {
    std::fprintf(stderr, "quintar: cannot create the data folder %s: %s\n", options->dataDir.c_str(),
                 error.message().c_str());
    return 1;
  }

  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.persistentDataPath = options->dataDir;
  runtimeOptions.clock = std::make_shared<Engine::SteadyClock>();
  runtimeOptions.randomSeed = std::random_device{}();
  {
    Engine::Runtime runtime(runtimeOptions);
    DEBUG_LOG("quintar: data folder " + options->dataDir.string());

    Vornek::Quintar::UI::AppScenes::Register(Vornek::Quintar::UI::AppScenes::DefaultAssetsDir());
    Engine::SceneManager::LoadSceneAsync(Vornek::Quintar::UI::AppScenes::BOOT_SCENE);
    DEBUG_LOG("quintar: boot scene requested");
    if (options->quitAfter) {
      Engine::Timers::Start(Engine::TimeKind::Real, *options->quitAfter, 0, [] {
        DEBUG_LOG("quintar: time is up, quitting");
        if (auto* runtime = running.load()) runtime->Quit();
      });
    }

    running = &runtime;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    runtime.Run();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    running = nullptr;

    DEBUG_LOG("quintar: shutting down");
    Vornek::Framework::Root::Shutdown();
  }
  return 0;
}
