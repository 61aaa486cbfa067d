// Cost of the engine's frame loop per component and per waiting timer, beside plain
// baselines in the same program: a loop of virtual calls over the same number of objects,
// and a frame with nothing in it. A component without update hooks should cost nothing
// per frame, an updating one little more than a virtual call at any depth, and idle timers
// nothing but a look at the earliest one. Compare medians of interleaved runs:
//   engine_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Timers.h"

namespace {

constexpr double kFrame = 1.0 / 60;
long g_sink = 0;

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};
// Two kinds, so the calls stay virtual.
struct PlainCounter : Plain {
  void Update() override { ++g_sink; }
};
struct PlainOtherCounter : Plain {
  void Update() override { g_sink += 2; }
};

class Idle final : public Engine::Component {};

class Counter final : public Engine::Component {
  void Update() override { ++g_sink; }
};

// The baseline: one virtual call per object, objects allocated one by one.
void PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> objects;
  for (int i = 0; i < state.range(0); ++i)
    objects.push_back(i % 100 ? std::unique_ptr<Plain>(new PlainCounter) : std::make_unique<PlainOtherCounter>());
  for (auto _ : state)
    for (auto& o : objects) {
      Plain* p = o.get();
      benchmark::DoNotOptimize(p);
      p->Update();
    }
  benchmark::DoNotOptimize(g_sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainVirtualLoop)->Arg(1000);

void EmptyFrame(benchmark::State& state) {
  Engine::Runtime runtime;
  runtime.StepFrame(kFrame);
  for (auto _ : state) runtime.StepFrame(kFrame);
}
BENCHMARK(EmptyFrame);

// range(0) components, each on an object at depth range(1) (1: a root).
template <class C>
void Frame(benchmark::State& state) {
  Engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) {
    Engine::GameObject* object = Engine::GameObject::Create("Root").Get();
    for (int d = 1; d < state.range(1); ++d) object = Engine::GameObject::Create("Child", object).Get();
    object->AddComponent<C>();
  }
  for (int i = 0; i < 3; ++i) runtime.StepFrame(kFrame);
  for (auto _ : state) runtime.StepFrame(kFrame);
  benchmark::DoNotOptimize(g_sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void FrameIdleComponents(benchmark::State& state) { Frame<Idle>(state); }
void FrameUpdatingComponents(benchmark::State& state) { Frame<Counter>(state); }
BENCHMARK(FrameIdleComponents)->Args({1000, 1})->Args({1000, 6});
BENCHMARK(FrameUpdatingComponents)->Args({1000, 1})->Args({1000, 6});

// range(0) timers waiting far in the future, of both kinds; none fires.
void FrameIdleTimers(benchmark::State& state) {
  Engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i)
    Engine::Timers::Start(i % 2 ? Engine::TimeKind::Game : Engine::TimeKind::Real, 1e6 + i, 0, [] { ++g_sink; });
  runtime.StepFrame(kFrame);
  for (auto _ : state) runtime.StepFrame(kFrame);
  benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(FrameIdleTimers)->Arg(10000);

// The baseline for firing timers: a plain heap of 10,000 waiting entries and range(0)
// due every frame, each popped, called and pushed back with its next due time.
void PlainHeapFiring(benchmark::State& state) {
  struct Entry {
    double due;
    uint64_t id;
    std::function<void()>* callback;
  };
  auto later = [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.id > b.id; };
  std::function<void()> callback = [] { ++g_sink; };
  std::vector<Entry> heap, again;
  for (int i = 0; i < 10000; ++i) heap.push_back({1e6 + i, static_cast<uint64_t>(i), &callback});
  for (int i = 0; i < state.range(0); ++i) heap.push_back({0, static_cast<uint64_t>(10000 + i), &callback});
  std::make_heap(heap.begin(), heap.end(), later);
  double clock = 0;
  for (auto _ : state) {
    clock += kFrame;
    while (heap.front().due <= clock) {
      std::pop_heap(heap.begin(), heap.end(), later);
      Entry e = heap.back();
      heap.pop_back();
      (*e.callback)();
      e.due = clock + kFrame / 2;
      again.push_back(e);
    }
    for (auto& e : again) {
      heap.push_back(e);
      std::push_heap(heap.begin(), heap.end(), later);
    }
    again.clear();
  }
  benchmark::DoNotOptimize(g_sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainHeapFiring)->Arg(100);

// 10,000 waiting timers and range(0) periodic ones due every frame.
void FrameFiringTimers(benchmark::State& state) {
  Engine::Runtime runtime;
  for (int i = 0; i < 10000; ++i) Engine::Timers::Start(Engine::TimeKind::Game, 1e6 + i, 0, [] { ++g_sink; });
  for (int i = 0; i < state.range(0); ++i)
    Engine::Timers::Start(Engine::TimeKind::Game, 0, kFrame / 2, [] { ++g_sink; });
  runtime.StepFrame(kFrame);
  for (auto _ : state) runtime.StepFrame(kFrame);
  benchmark::DoNotOptimize(g_sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameFiringTimers)->Arg(100);

}  // namespace
