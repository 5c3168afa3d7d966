/*
 * Reads the rules that keep pairs of layers apart and falls back to a table without rules when
 * reading fails. A failure midway discards the rules read so far.
 */
#include "engine/physics/simulation/layer_table.h"

#include <string>
#include <utility>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/scene/asset.h"

namespace engine::physics {

LayerTable LayerTable::load() {
    try {
        return read();
    } catch (const Error& problem) {
        // Every world reads it twice, for its 3D and its 2D colliders.
        static std::string told;
        // The exchange stores the new message and yields the last one, so the same problem is
        // logged once and a different one is logged again.
        if (std::exchange(told, problem.what()) != problem.what()) {
            logError("{}; every layer meets every other", problem.what());
        }
        return {};
    }
}

LayerTable LayerTable::read() {
    LayerTable table;
    auto file = findAssetFile({"", ".yaml"}, "collisions");
    if (!file) throw Error("collisions.yaml is missing from the assets");
    Data data = Data::loadNonEmpty(*file);
    for (const Data& rule : data.list()) {
        rule.allowKeys({"layer", "passes"});
        int layer = readLayer(rule.at("layer"));
        LayerMask passed = LayerMask::fromData(rule.at("passes"));
        for (int other = 0; other < layerCount; ++other) {
            if (!passed.has(other)) continue;
            // Taken from both sides, so the order of a pair never matters: if layer 2 passes 5,
            // then 2 loses 5 and 5 loses 2.
            table.masks[layer] = table.masks[layer].without(other);
            table.masks[other] = table.masks[other].without(layer);
        }
    }
    return table;
}

}  // namespace engine::physics
