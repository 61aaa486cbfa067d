/*
 * Takes snapshots of the screen and canvas values and tells two of them apart.
 */
#include "framework/ui/safearea/SafeAreaMetrics.h"

#include "engine/ui/Screen.h"

namespace Vornek::Framework::UI {

SafeAreaMetrics SafeAreaMetrics::Current(const Engine::UI::Canvas* canvas) {
  return {Engine::UI::Screen::Size(), Engine::UI::Screen::SafeArea(), canvas ? canvas->ScaleFactor() : 1.0f};
}

// Compares the raw scale, so going from 0 to 1 counts as a change although SafeScale gives 1 for
// both.
bool SafeAreaMetrics::DiffersFrom(const SafeAreaMetrics& last) const {
  return Engine::Vector2::Distance(resolution, last.resolution) > 1e-5f || safeArea != last.safeArea ||
         scaleFactor != last.scaleFactor;
}

}  // namespace Vornek::Framework::UI
