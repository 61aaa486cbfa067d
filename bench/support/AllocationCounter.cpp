#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pair is malloc/free on purpose; g++ misreads it once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Bench {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_iter"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

}  // namespace Bench
