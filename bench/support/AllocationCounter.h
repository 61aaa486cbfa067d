// Heap allocation counting for benchmarks. A benchmark that calls these also gets the
// counting global operator new (it sits in their object file), and reports what its loop
// allocated:
//   const long before = Bench::AllocationCount();
//   for (auto _ : state) subject.OnNext(++v);
//   Bench::ReportAllocations(state, before);  // counters["allocs_per_iter"]
#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

// Allocations through operator new since the program started, on every thread.
long AllocationCount();

// Sets the "allocs_per_iter" counter: allocations since `before`, per iteration.
void ReportAllocations(benchmark::State& state, long before);

}  // namespace Bench
