// The heap's peak while a 60 MB answer comes in through the stream route (GetAndReturnStream)
// and the text route (GetAndReturnString) of HttpIo, as a multiple of the body
// ("peak_per_body"; 1.0 is the body held once). Set QUINTAR_BENCH_BODY_URL to measure
// against another server (an nginx serving a 60 MB file, say) instead of the loopback one.
//   framework_http_bench --benchmark_filter=BodyPeak

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/Runtime.h"
#include "framework/http/HttpIo.h"
#include "framework/http/HttpRetriableSender.h"
#include "bench/framework_http/LoopbackServer.h"
#include "bench/support/AllocationCounter.h"

namespace HttpBench {

using namespace Vornek::Framework::Networking;

constexpr size_t BODY_BYTES = size_t{60} << 20;

std::string BodyUrl() {
  if (const char* url = std::getenv("QUINTAR_BENCH_BODY_URL"); url && *url) return url;
  static LoopbackServer server(BODY_BYTES);
  return server.Url("/big");
}

// Runs `start` (which returns a task) on a fresh runtime's main thread until it completes,
// then hands the task to `take`, which pulls the result out as awaiting code would.
template <class Start, class Take>
void MeasurePeak(benchmark::State& state, Start start, Take take) {
  const std::string url = BodyUrl();
  Engine::RuntimeOptions options;
  options.persistentDataPath = std::filesystem::temp_directory_path() / "quintar-bench-http";
  Engine::Runtime runtime(options);
  HttpClientOptions clientOptions;
  clientOptions.useProxy = false;
  auto io = std::make_shared<HttpIo>(std::make_shared<HttpClient>(clientOptions), [] {
    return std::make_shared<HttpRetriableSender>(std::make_shared<HttpSender>(), 3, 5);
  });
  double worst = 0;
  size_t bodyBytes = 0;
  for (auto _ : state) {
    const size_t before = Bench::LiveBytes();
    Bench::ResetPeak();
    auto task = start(*io, url);
    while (!task.IsCompleted()) {
      runtime.StepFrame(0);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (task.IsFaulted()) {
      state.SkipWithError("the download failed");
      break;
    }
    bodyBytes = take(task);
    worst = std::max(worst, static_cast<double>(Bench::PeakBytes() - before));
  }
  if (bodyBytes > 0) state.counters["peak_per_body"] = worst / static_cast<double>(bodyBytes);
  state.counters["body_mb"] = static_cast<double>(bodyBytes) / (1 << 20);
}

void BodyPeakStreamRoute(benchmark::State& state) {
  MeasurePeak(
      state, [](HttpIo& io, const std::string& url) { return io.GetAndReturnStream(url, nullptr, std::nullopt, nullptr); },
      [](auto& task) { return task.TakeResultIfLast()->Length(); });
}
BENCHMARK(BodyPeakStreamRoute)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BodyPeakTextRoute(benchmark::State& state) {
  MeasurePeak(
      state, [](HttpIo& io, const std::string& url) { return io.GetAndReturnString(url, nullptr, std::nullopt, nullptr); },
      [](auto& task) { return task.TakeResultIfLast().size(); });
}
BENCHMARK(BodyPeakTextRoute)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace HttpBench
