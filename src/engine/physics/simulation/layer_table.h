#pragma once

#include <array>

#include "engine/scene/layer.h"

namespace engine::physics {

/// Which layers meet which, in contacts and in trigger volumes. All do, but for the pairs in assets/collisions.yaml.
class LayerTable {
public:
    static LayerTable load();

    LayerMask metBy(int layer) const { return masks[layer]; }

private:
    std::array<LayerMask, layerCount> masks;
};

}  // namespace engine::physics
