/*
 * Reads the standard steady clock as fractional seconds and sleeps until a given reading,
 * returning at once if it has passed.
 */
#include "engine/Clock.h"

#include <chrono>
#include <thread>

namespace Engine {

double SteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::SleepUntil(double seconds) {
  double wait = seconds - Now();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace Engine
