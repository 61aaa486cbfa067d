// Cost of one notification through the reactive layer, with 1 and 10 subscribers,
// and of a subscribe/dispose pair. Notifying must not allocate.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

// Counts heap allocations, reported as allocs_per_iter next to the timings. The
// replacement pair is malloc/free on purpose; g++ misreads it once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};
void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void ReportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs_per_iter"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

std::vector<Rx::DisposablePtr> SubscribeMany(Rx::IObservable<int>& source, int count, long& sink)
{
    std::vector<Rx::DisposablePtr> subs;
    for (int i = 0; i < count; ++i)
        subs.push_back(source.Subscribe([&sink](int v) { sink += v; }));
    return subs;
}

void SubjectOnNext(benchmark::State& state)
{
    Rx::Subject<int> subject;
    long sink = 0;
    auto subs = SubscribeMany(subject, static_cast<int>(state.range(0)), sink);
    int v = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
        subject.OnNext(++v);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubjectOnNext)->Arg(1)->Arg(10);

void PropertySetValue(benchmark::State& state)
{
    Rx::ReactiveProperty<int> property;
    long sink = 0;
    auto subs = SubscribeMany(property, static_cast<int>(state.range(0)), sink);
    int v = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
        property.SetValue(++v);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PropertySetValue)->Arg(1)->Arg(10);

void OperatorChainOnNext(benchmark::State& state)
{
    Rx::Subject<int> subject;
    long sink = 0;
    std::vector<Rx::DisposablePtr> subs;
    for (int i = 0; i < state.range(0); ++i)
        subs.push_back(subject.Where([](int v) { return v % 2 == 0; })->Select([](int v) { return v * 2; })->Subscribe(
            [&sink](int v) { sink += v; }));
    int v = 0;
    for (auto _ : state)
        subject.OnNext(++v);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(OperatorChainOnNext)->Arg(1)->Arg(10);

void SubscribeDispose(benchmark::State& state)
{
    Rx::Subject<int> subject;
    long sink = 0;
    auto others = SubscribeMany(subject, static_cast<int>(state.range(0)), sink);
    for (auto _ : state)
        subject.Subscribe([&sink](int v) { sink += v; })->Dispose();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(SubscribeDispose)->Arg(1)->Arg(10);

} // namespace
