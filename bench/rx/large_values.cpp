// A property holding a 1,000-row list: a set that moves a new list in, beside a plain move
// and notify of the same list, and a subscriber's first delivery, beside subscribing to a
// subject (the subscription alone). Neither should copy the list.
//   rx_bench --benchmark_filter=Large --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace {

struct Row {
  std::string name;
  int64_t score = 0;
  int place = 0;
  bool operator==(const Row&) const = default;
};
using Rows = std::vector<Row>;

// A fresh list each call, differing from the previous one in its last row only, so a
// change check compares it whole.
Rows MakeRows(int generation) {
  Rows rows(1000);
  for (int i = 0; i < 1000; ++i) rows[i] = {"player number " + std::to_string(i), 1000 - i, i + 1};
  rows.back().score = generation;
  return rows;
}

void LargePlainMoveAndNotify(benchmark::State& state) {
  Rows held;
  size_t sink = 0;
  std::function<void(const Rows&)> observer = [&sink](const Rows& rows) { sink += rows.size(); };
  int generation = 0;
  for (auto _ : state) {
    Rows next = MakeRows(++generation);
    held = std::move(next);
    observer(held);
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(LargePlainMoveAndNotify);

void LargePropertySetValue(benchmark::State& state) {
  Rx::ReactiveProperty<Rows> property;
  size_t sink = 0;
  auto subscription = property.Subscribe([&sink](const Rows& rows) { sink += rows.size(); });
  int generation = 0;
  for (auto _ : state) {
    Rows next = MakeRows(++generation);
    property.SetValue(std::move(next));
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(LargePropertySetValue);

void LargeSubjectSubscribe(benchmark::State& state) {
  Rx::Subject<Rows> subject;
  size_t sink = 0;
  const long before = Bench::AllocationCount();
  for (auto _ : state) subject.Subscribe([&sink](const Rows& rows) { sink += rows.size(); })->Dispose();
  Bench::ReportAllocations(state, before);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(LargeSubjectSubscribe);

void LargePropertySubscribe(benchmark::State& state) {
  Rx::ReactiveProperty<Rows> property(MakeRows(0));
  size_t sink = 0;
  const long before = Bench::AllocationCount();
  for (auto _ : state) property.Subscribe([&sink](const Rows& rows) { sink += rows.size(); })->Dispose();
  Bench::ReportAllocations(state, before);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(LargePropertySubscribe);

}  // namespace
