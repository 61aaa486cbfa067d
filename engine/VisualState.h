// A counter of changes to anything a renderer could show: objects coming and going, their
// place in the hierarchy, active and enabled flags, transforms, colours, sprites, texts, the
// screen. A renderer compares it with the value it last drew and skips frames in which it
// did not move. Setters mark a change only when the value really changes, so code that
// writes the same value every frame (a layout pass) costs no redraw. Main thread only.
#pragma once

#include <cstdint>

namespace Engine::VisualState {

namespace detail {
inline uint64_t version = 1;
}

inline uint64_t Version() { return detail::version; }
inline void MarkChanged() { ++detail::version; }

// field = value, marking a change when they differ.
template <class T>
void Set(T& field, const T& value) {
  if (field == value) return;
  field = value;
  MarkChanged();
}

}  // namespace Engine::VisualState
