#include "bench/support/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pair is malloc/free on purpose; g++ misreads it once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

// Usable size on both sides, so a block is counted out exactly as it was counted in.
void CountIn(void* p) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const size_t size = malloc_usable_size(p);
  const size_t now = g_live.fetch_add(size, std::memory_order_relaxed) + size;
  size_t high = g_peak.load(std::memory_order_relaxed);
  while (now > high && !g_peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) {
    CountIn(p);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  if (p) g_live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace Bench {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_iter"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

size_t LiveBytes() { return g_live.load(std::memory_order_relaxed); }
size_t PeakBytes() { return g_peak.load(std::memory_order_relaxed); }
void ResetPeak() { g_peak.store(g_live.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace Bench
