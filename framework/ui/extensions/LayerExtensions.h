#pragma once
// Layer masks: 32 layers, bit n for layer n.

#include <cstdint>
#include <functional>

namespace Vornek::Framework::Extensions::LayerExtensions {

// Whether two layers collide. The engine has no 3D physics and so no collision matrix of its
// own: by default every layer collides with every layer, as a fresh physics setup has it.
using LayerCollisionQuery = std::function<bool(int layerA, int layerB)>;

// Bit n set for every layer n (0 to 31) that `layer` collides with; 0 for a layer outside 0..31.
uint32_t ToLayerCollisionMask(int layer, const LayerCollisionQuery& collides = {});

// Whether bit `layer` is set; false for a layer outside 0..31.
bool ContainsLayer(uint32_t mask, int layer);
bool ContainsLayer(int32_t mask, int layer);

}  // namespace Vornek::Framework::Extensions::LayerExtensions
