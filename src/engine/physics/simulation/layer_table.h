#pragma once

#include <array>

#include "engine/scene/layer.h"

namespace engine::physics {

/// Which layers meet which, in contacts and in trigger volumes. All do, but for the pairs in assets/collisions.yaml.
class LayerTable {
public:
    /// When the file is missing or damaged, all meet, and one line a run in the log says why.
    static LayerTable load();

    LayerMask metBy(int layer) const { return masks[layer]; }

private:
    static LayerTable read();

    std::array<LayerMask, layerCount> masks;
};

}  // namespace engine::physics
