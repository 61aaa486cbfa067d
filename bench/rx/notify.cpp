// Cost of one notification through the reactive layer, with 1 and 10 subscribers,
// and of a subscribe/dispose pair. Notifying must not allocate.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace {

// The observers hold sink by reference, so it must outlive them. Callers declare it before the
// vector that takes the returned handles, which means it is destroyed after them.
std::vector<Rx::DisposablePtr> SubscribeMany(Rx::IObservable<int>& source, int count, long& sink) {
  std::vector<Rx::DisposablePtr> subs;
  for (int i = 0; i < count; ++i) subs.push_back(source.Subscribe([&sink](int v) { sink += v; }));
  return subs;
}

void SubjectOnNext(benchmark::State& state) {
  Rx::Subject<int> subject;
  long sink = 0;
  auto subs = SubscribeMany(subject, static_cast<int>(state.range(0)), sink);
  int v = 0;
  // Read after the subscriptions are made, so their allocations stay out of the per-iteration
  // figure.
  const long before = Bench::AllocationCount();
  for (auto _ : state) subject.OnNext(++v);
  Bench::ReportAllocations(state, before);
  benchmark::DoNotOptimize(sink);
  // An item is one delivery: 1,000 iterations with 10 subscribers count as 10,000 items, which
  // makes the two runs comparable per subscriber.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubjectOnNext)->Arg(1)->Arg(10);

void PropertySetValue(benchmark::State& state) {
  Rx::ReactiveProperty<int> property;
  long sink = 0;
  auto subs = SubscribeMany(property, static_cast<int>(state.range(0)), sink);
  int v = 0;
  const long before = Bench::AllocationCount();
  // The value differs from the held one every time, so a change check in the property cannot
  // swallow the notification.
  for (auto _ : state) property.SetValue(++v);
  Bench::ReportAllocations(state, before);
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PropertySetValue)->Arg(1)->Arg(10);

void OperatorChainOnNext(benchmark::State& state) {
  Rx::Subject<int> subject;
  long sink = 0;
  std::vector<Rx::DisposablePtr> subs;
  // Each subscriber gets its own Where and Select chain, so with 10 of them the predicate runs 10
  // times per value. Odd values stop at Where, while 2 reaches the sink as 4; only every second
  // iteration delivers.
  for (int i = 0; i < state.range(0); ++i)
    subs.push_back(
        subject.Where([](int v) { return v % 2 == 0; })->Select([](int v) { return v * 2; })->Subscribe([&sink](int v) {
          sink += v;
        }));
  int v = 0;
  for (auto _ : state) subject.OnNext(++v);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(OperatorChainOnNext)->Arg(1)->Arg(10);

void SubscribeDispose(benchmark::State& state) {
  Rx::Subject<int> subject;
  long sink = 0;
  // These stay subscribed throughout, so each timed pair joins and leaves a subject that already
  // has 1 or 10 observers.
  auto others = SubscribeMany(subject, static_cast<int>(state.range(0)), sink);
  const long before = Bench::AllocationCount();
  for (auto _ : state) subject.Subscribe([&sink](int v) { sink += v; })->Dispose();
  Bench::ReportAllocations(state, before);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(SubscribeDispose)->Arg(1)->Arg(10);

}  // namespace
