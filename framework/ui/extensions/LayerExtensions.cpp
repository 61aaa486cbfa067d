/*
 * Builds and tests layer masks, with IsLayer checked before a layer number is used as a shift
 * count, since shifting by a negative count or by 32 is undefined.
 */
#include "framework/ui/extensions/LayerExtensions.h"

namespace Vornek::Framework::Extensions::LayerExtensions {

namespace {
constexpr int kLayerCount = 32;
bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

uint32_t ToLayerCollisionMask(int layer, const LayerCollisionQuery& collides) {
  if (!IsLayer(layer)) return 0;
  uint32_t mask = 0;
  // With an empty query all 32 bits are set, the layer's own included.
  for (int other = 0; other < kLayerCount; ++other)
    if (!collides || collides(layer, other)) mask |= 1u << other;
  return mask;
}

bool ContainsLayer(uint32_t mask, int layer) { return IsLayer(layer) && (mask & (1u << layer)) != 0; }

// The cast keeps the bit pattern, so a mask of -1 contains layers 0 to 31.
bool ContainsLayer(int32_t mask, int layer) { return ContainsLayer(static_cast<uint32_t>(mask), layer); }

}  // namespace Vornek::Framework::Extensions::LayerExtensions
