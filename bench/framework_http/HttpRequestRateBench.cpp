// Requests per second with 1 and 8 small GETs kept in flight on loopback (a keep-alive
// server), through the app's HttpClient and through its transport alone beside a plain
// libcurl multi loop, and the connections each opened ("connections": at most the requests
// in flight when they are reused). Compare items_per_second of the medians of interleaved
// runs:
//   framework_http_bench --benchmark_filter=Rate --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "engine/Runtime.h"
#include "framework/http/CurlTransport.h"
#include "framework/http/HttpClient.h"
#include "bench/framework_http/LoopbackServer.h"

namespace HttpBench {

using Vornek::Framework::Networking::HttpClient;
using Vornek::Framework::Networking::HttpClientOptions;
using Vornek::Framework::Networking::HttpRequestMessage;
using Vornek::Framework::Networking::HttpResponseMessage;

constexpr int REQUESTS_PER_ITERATION = 256;

LoopbackServer& Server() {
  static LoopbackServer server;
  return server;
}

void Report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * REQUESTS_PER_ITERATION);
  state.counters["connections"] = static_cast<double>(Server().ConnectionCount());
}

size_t IgnoreBody(char*, size_t size, size_t count, void*) { return size * count; }

// Baseline: one thread, one multi handle at its defaults, 8 easy handles re-added as they finish.
void RatePlainCurlMulti(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::string url = Server().Url("/small");
  Server().ResetConnections();
  CURLM* multi = curl_multi_init();
  // The same connection cache as the app's transport: at its default the cache shrinks as
  // finished handles leave, and the loop would measure connection set-ups instead.
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 32L);
  std::vector<CURL*> easies;
  for (int i = 0; i < inFlight; ++i) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &IgnoreBody);
    easies.push_back(easy);
  }
  for (auto _ : state) {
    int started = 0;
    int finished = 0;
    for (; started < inFlight; ++started) curl_multi_add_handle(multi, easies[static_cast<size_t>(started)]);
    while (finished < REQUESTS_PER_ITERATION) {
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      bool added = false;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        if (message->data.result != CURLE_OK) state.SkipWithError("a request failed");
        ++finished;
        CURL* easy = message->easy_handle;
        curl_multi_remove_handle(multi, easy);
        if (started < REQUESTS_PER_ITERATION) {
          curl_multi_add_handle(multi, easy);
          ++started;
          added = true;
        }
      }
      // A re-added handle is started at once, not after the next wait.
      if (!added && finished < REQUESTS_PER_ITERATION) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
  for (CURL* easy : easies) curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  Report(state);
}
BENCHMARK(RatePlainCurlMulti)->UseRealTime()->Arg(1)->Arg(8);


// The transport alone: each answer starts the next request from its completion, on the
// worker, so the difference to RateHttpClient is the hand-over to the main thread and back.
void RateTransportOnly(benchmark::State& state) {
  using Vornek::Framework::Networking::CurlTransport;
  using Vornek::Framework::Networking::TransferOptions;
  using Vornek::Framework::Networking::TransferResult;
  const int inFlight = static_cast<int>(state.range(0));
  auto transport = CurlTransport::Acquire();
  const std::string url = Server().Url("/small");
  Server().ResetConnections();
  TransferOptions options;
  options.useProxy = false;
  for (auto _ : state) {
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::atomic<bool> failed{false};
    std::promise<void> done;
    std::function<void()> startOne = [&] {
      HttpRequestMessage request;
      request.uri = url;
      transport->Start(std::move(request), options, {}, nullptr, [&](TransferResult result) {
        if (!result.error.empty()) failed = true;
        if (++finished == REQUESTS_PER_ITERATION) {
          done.set_value();
        } else if (started.fetch_add(1) < REQUESTS_PER_ITERATION) {
          startOne();
        }
      });
    };
    for (int i = 0; i < inFlight; ++i) {
      ++started;
      startOne();
    }
    done.get_future().wait();
    if (failed) state.SkipWithError("a request failed");
  }
  Report(state);
}
BENCHMARK(RateTransportOnly)->UseRealTime()->Arg(1)->Arg(8);

// The app's path: HttpClient::SendAsync from the main thread, answers delivered by frames
// run back to back (the layer's own limit, not a frame rate's).
void RateHttpClient(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / "quintar-bench-http";
  Engine::RuntimeOptions options;
  options.persistentDataPath = folder;
  Engine::Runtime runtime(options);
  HttpClientOptions clientOptions;
  clientOptions.useProxy = false;
  auto client = std::make_shared<HttpClient>(clientOptions);
  const std::string url = Server().Url("/small");
  Server().ResetConnections();
  auto send = [&] {
    HttpRequestMessage request;
    request.uri = url;
    return client->SendAsync(std::move(request));
  };
  for (auto _ : state) {
    std::vector<Vornek::Framework::Async::Task<HttpResponseMessage>> tasks;
    int started = 0;
    int finished = 0;
    for (; started < inFlight; ++started) tasks.push_back(send());
    while (finished < REQUESTS_PER_ITERATION) {
      runtime.StepFrame(0);
      for (auto& task : tasks) {
        if (!task || !task.IsCompleted()) continue;
        if (task.IsFaulted()) state.SkipWithError("a request failed");
        ++finished;
        task = started < REQUESTS_PER_ITERATION ? send() : decltype(send()){};
        started += task ? 1 : 0;
      }
    }
  }
  Report(state);
}
BENCHMARK(RateHttpClient)->UseRealTime()->Arg(1)->Arg(8);

}  // namespace HttpBench
