// quintar-backend: the backend stand-in on its own, for trying the app by hand against a
// service that can be told to fail (`quintar --backend URL`).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/Service.h"

namespace {

constexpr const char* USAGE =
    "Usage: quintar-backend [--data-dir DIR] [--host HOST] [--port PORT] [--fixtures DIR] [--fault RULE]...\n"
    "  --data-dir DIR   keep the database in DIR/backend.sqlite (default: in memory, gone at exit)\n"
    "  --host HOST      address to listen on (default 127.0.0.1)\n"
    "  --port PORT      port to listen on (default 8080; 0 picks a free one)\n"
    "  --fixtures DIR   the fixture files (default: the build's backend/fixtures)\n"
    "  --fault RULE     PATH:KIND[=VALUE][,calls=N][,seconds=S], KIND one of status (VALUE 500..599),\n"
    "                   delay (VALUE seconds), drop, malformed; PATH * for every path; repeatable\n"
    "Faults can also be changed while it runs: GET, POST or DELETE /_admin/faults (loopback only).\n";

// Written by the signal handler and polled by main, which is why it is atomic.
std::atomic<bool> quit{false};

// Only raises the flag, since little else is allowed inside a signal handler; stopping the service
// is left to main.
extern "C" void OnSignal(int) { quit = true; }

}  // namespace

int main(int argc, char** argv) {
  Backend::ServiceOptions options;
  std::string host = "127.0.0.1";
  int port = 8080;
  std::vector<std::string> faults;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the argument after the current option and moves i onto it, so the loop goes on with
    // the next option. When the option comes last there is nothing to take, and the program exits
    // with 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "quintar-backend: %s needs a value\n%s", argv[i], USAGE);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      return 0;
    } else if (arg == "--data-dir") {
      options.database = (std::filesystem::path(value()) / "backend.sqlite").string();
    } else if (arg == "--host") {
      host = value();
    } else if (arg == "--port") {
      std::string text = value();
      char* end = nullptr;
      long n = std::strtol(text.c_str(), &end, 10);
      // Rejects text with no number, a tail as in 80x, and values out of range. An overflowing
      // number is caught too, as strtol then returns the largest or smallest long.
      if (end == text.c_str() || *end || n < 0 || n > 65535) {
        std::fprintf(stderr, "quintar-backend: --port needs 0 to 65535\n%s", USAGE);
        return 2;
      }
      port = static_cast<int>(n);
    } else if (arg == "--fixtures") {
      options.fixturesDir = value();
    } else if (arg == "--fault") {
      // Kept as text for now: parsing a rule needs the service's clock, and the service is built
      // only once all options are known.
      faults.push_back(value());
    } else {
      std::fprintf(stderr, "quintar-backend: unknown argument %s\n%s", argv[i], USAGE);
      return 2;
    }
  }

  try {
    Backend::Service service(options);
    // The rules go in before Listen, so even the first request meets them. A rule that fails to
    // parse exits with 2 like other usage errors, while a StartError exits with 1.
    for (const auto& rule : faults) {
      try {
        service.Faults().Add(Backend::Fault::Parse(rule, service.Now()));
      } catch (const Backend::FaultError& error) {
        std::fprintf(stderr, "quintar-backend: --fault %s: %s\n", rule.c_str(), error.what());
        return 2;
      }
    }
    service.Listen(host, port);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!quit) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    service.StopListening();
  } catch (const Backend::StartError& error) {
    std::fprintf(stderr, "quintar-backend: %s\n", error.what());
    return 1;
  }
  return 0;
}
