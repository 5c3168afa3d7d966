#include "engine/physics/simulation/layer_table.h"

#include "engine/core/data.h"
#include "engine/scene/asset.h"

namespace engine::physics {

LayerTable LayerTable::load() {
    LayerTable table;
    auto file = findAssetFile({"", ".yaml"}, "collisions");
    if (!file) return table;
    Data data = Data::load(*file);
    for (const Data& rule : data.list()) {
        rule.allowKeys({"layer", "passes"});
        int layer = readLayer(rule.at("layer"));
        LayerMask passed = LayerMask::fromData(rule.at("passes"));
        for (int other = 0; other < layerCount; ++other) {
            if (!passed.has(other)) continue;
            table.masks[layer] = table.masks[layer].without(other);
            table.masks[other] = table.masks[other].without(layer);
        }
    }
    return table;
}

}  // namespace engine::physics
