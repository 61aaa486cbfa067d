// Heap allocation counting for benchmarks. A benchmark that calls these also gets the
// counting global operator new (it sits in their object file), and reports what its loop
// allocated, or how high the heap went:
//   const long before = Bench::AllocationCount();
//   for (auto _ : state) subject.OnNext(++v);
//   Bench::ReportAllocations(state, before);  // counters["allocs_per_iter"]
//
//   Bench::ResetPeak();  ... download ...  Bench::PeakBytes() - before  // the heap's high mark
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace Bench {

// Allocations through operator new since the program started, on every thread.
long AllocationCount();

// Sets the "allocs_per_iter" counter: allocations since `before`, per iteration.
void ReportAllocations(benchmark::State& state, long before);

// Bytes allocated through operator new and not yet freed, on every thread (as the
// allocator sized the blocks), and the highest that reached since the last ResetPeak().
size_t LiveBytes();
size_t PeakBytes();
// The peak starts again from the bytes live now.
void ResetPeak();

}  // namespace Bench
